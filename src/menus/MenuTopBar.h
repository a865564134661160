#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class IMenu;

// The one coin and gem bar above the screens. The screen shown last binds it: that screen's
// settings say whether the bar and its plus buttons show, and its coin and gem buttons go to that
// screen's CoinClick and GemClick.
class MenuTopBar final : public engine::Component {
public:
    // Above a million coins the count shrinks a little to stay inside its box.
    static constexpr int kLargeCoinCount = 1'000'000;
    static constexpr float kLargeCoinScale = 0.9f;

    // Scene-set.
    engine::Handle<engine::GameObject> panel;
    engine::Handle<engine::ui::Text> coinsTxt;
    engine::Handle<engine::ui::Text> gemsTxt;
    engine::Handle<engine::ui::Button> GemBtn;
    engine::Handle<engine::ui::Button> CoinBtn;
    std::vector<engine::Handle<engine::GameObject>> plusBtns;

    void SetShouldShow(bool showTopBar, bool showPlusBtns);
    void SetMenu(IMenu* menu) { m_Menu = menu; }
    IMenu* Menu() const { return m_Menu.Get(); }

    void GemClick();
    void CoinClick();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<IMenu> m_Menu;
};
