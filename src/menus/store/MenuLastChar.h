#pragma once

#include "engine/core/Object.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The last-pet offer, a pop-up the menu manager shows beside its stack from the revive offer:
// Sweetie for gems, whatever the country. While it shows, the revive's clock waits.
class MenuLastChar final : public IMenu {
public:
    static constexpr int kSweetie = 7;
    static constexpr int kPrice = 500;  // gems
    static constexpr engine::Vec3 kPurchasedPlace{0, 0, -0.1f};
    static constexpr engine::Vec3 kPricePlace{-0.6f, 0, -0.1f};
    static constexpr engine::Vec3 kGemPlace{0.6f, 0, -0.1f};

    // Scene-set.
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::ui::Button> ButtonBuy, ButtonClose;
    engine::Handle<engine::ui::Text> costText;
    engine::Handle<engine::GameObject> Gem;

    void Show() override;
    void OnBackButtonPressed() override;
    void BuyOnClick();
    void CloseOnClick() { OnBackButtonPressed(); }

protected:
    void Start() override;
    void Update() override;

private:
    void ShowPurchased();
};
