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

    // Keeps the counts shown as they stand now, whatever the balance does, until released: a
    // prize paid at once but still to be revealed must not show in the bar before its time.
    void HoldCounts();
    void ReleaseCounts();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowCounts(int coins, int gems);

    engine::Handle<IMenu> m_Menu;
    bool m_Held = false;
    int m_HeldCoins = 0;
    int m_HeldGems = 0;
};
