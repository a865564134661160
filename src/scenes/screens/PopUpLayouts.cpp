// The small pop-ups shown over any screen: not enough coins, not enough gems.

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"

namespace scenes {
namespace {

using namespace kit;

// A card that names what is missing, with a big picture of it and a way to close.
template <class PopUp>
PopUp& ShortfallPopUp(ui::Canvas& canvas, MenuTopBar* topBar, std::string name,
                      std::string_view title, std::string_view picture) {
    PopUp& popUp = parts::Holder<PopUp>(canvas, topBar, std::move(name), parts::kPopUpDepth);
    popUp.showTopBar = true;
    popUp.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Parent panel{*popUp.Panel};
    parts::Shade(panel);
    ui::RectTransform& content = ui::Element(panel, "Content", {0, 0}, Anchor::Fill);
    popUp.contentPanel = &content.Owner();
    ui::Sprite& card = Card(content, "ScaleParent", {9.6f, 7.2f}, Anchor::Center, {0, 0.5f});
    popUp.ScaleParent = &card.Owner();
    Ribbon(card, "pink", title, 8.4f, Anchor::Top, {0, 0.6f});
    Art(card, "Picture", picture, {2.6f, 2.6f}, Anchor::Center, {0, 0.5f});
    popUp.needAmountTxt =
        &Count(card, "NeedAmount", "", {8.4f, 1.1f}, 0.75f, Anchor::Bottom, {0, 0.9f});
    popUp.ButtonClose = &RoundButton(card, "ButtonClose", "red", "icon_close", 1.6f,
                                     Anchor::TopRight, {0.45f, 0.45f});
    return popUp;
}

}  // namespace

MenuNotEnoughCoins& BuildNotEnoughCoins(ui::Canvas& canvas, MenuTopBar* topBar) {
    MenuNotEnoughCoins& popUp = ShortfallPopUp<MenuNotEnoughCoins>(
        canvas, topBar, "NotEnoughCoins", "Not Enough Coins", "reward_coins3");
    parts::AdvertPlace(popUp);
    return popUp;
}

MenuNotEnoughGems& BuildNotEnoughGems(ui::Canvas& canvas, MenuTopBar* topBar) {
    return ShortfallPopUp<MenuNotEnoughGems>(canvas, topBar, "NotEnoughGems", "Not Enough Gems",
                                             "prize_gems");
}

}  // namespace scenes
