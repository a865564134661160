// The pause screen: a card with the missions and the daily word, and under it the way home, the
// big resume button and the options.

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "save/MissionPanel.h"
#include "scenes/screens/PanelLayouts.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "screens/run/MenuPause.h"

namespace scenes {

using namespace kit;

// Builds the pause screen from the back forward: the holder with its panel, the wash that takes
// touches, the card with its two shared blocks, then the button row. Each part is stored on the
// MenuPause as it is made, and the holder comes first because everything else hangs from the Panel
// it sets.
MenuPause& BuildPause(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuPause& pause = parts::Holder<MenuPause>(canvas, topBar, "Pause", parts::kCoverDepth);
    pause.showTopBar = true;
    pause.showPlusButtons = false;
    ui::Parent panel{*pause.Panel};
    parts::Shade(panel);

    // Used for both the card's place and origMainPanelPos, so the two can't drift apart.
    constexpr Vec2 kMainAt{0, 1.3f};
    ui::Sprite& card = Card(panel, "MainPanel", {11.2f, 12.6f}, Anchor::Center, kMainAt);
    pause.mainPanel = &card.Owner();
    pause.origMainPanelPos = {kMainAt, 0};
    Ribbon(card, "purple", "Paused", 7.2f, Anchor::Top, {0, 0.7f});
    pause.missionPanel = &MissionsBlock(card, {0, -1.1f});
    // The missions end 1.1 + 8.6 = 9.7 below the card's top and this line starts at 12.6 - 0.45 -
    // 1.9 = 10.25, leaving 0.55 between.
    const WordStrip word = DailyWordLine(card, {0, 0.45f});
    pause.wordBack = word.Whole;
    pause.wordFront = word.Collected;
    pause.wordComplete = word.Done;

    ui::RectTransform& bottom =
        ui::Element(panel, "BottomPanel", {11, 2.8f}, Anchor::Bottom, {0, 0.7f});
    pause.bottomPanel = &bottom.Owner();
    pause.HomeButton =
        &RoundButton(bottom, "HomeButton", "blue", "icon_home", 2.0f, Anchor::Left, {0.6f, 0});
    pause.ResumeButton = &RoundButton(bottom, "ResumeButton", "green", "icon_play", 2.8f);
    pause.SettingsButton = &RoundButton(bottom, "SettingsButton", "purple", "icon_options", 2.0f,
                                        Anchor::Right, {-0.6f, 0});
    parts::AdvertPlace(pause);
    return pause;
}

}  // namespace scenes
