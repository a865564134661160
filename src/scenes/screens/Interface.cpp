/*
 * Builds the interface once: a canvas, the shared top bar, the screens, the message box and the
 * menu manager, then ties together those that need each other. The bar comes first because almost
 * every screen builder takes a pointer to it. Links between screens are set once both ends exist,
 * so the order of calls in BuildInterface matters. Overlays that must wait for their moment are
 * built whole and switched off, and the caller gets back an Interface that refers to the canvas,
 * bar, message box and manager.
 */
#include "scenes/screens/Interface.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "scenes/InterfaceKit.h"
#include "scenes/screens/ScreenLayouts.h"
#include "scenes/screens/ScreenParts.h"
#include "scenes/services/ServiceScreens.h"
#include "scenes/store/StoreScreens.h"
#include "screens/run/MenuPause.h"
#include "screens/title/MenuOptions.h"
#include "services/ZQConsentForm.h"
#include "services/rating/Rate1.h"

namespace scenes {

using namespace kit;
using engine::GameObject;

namespace {

// In front of the screens and behind the pop-ups, which show the bar over their shade.
constexpr float kTopBarDepth = -3;
// Smaller z is nearer the viewer: the message box at -8 covers the top bar at -3, the flash at -9
// covers both, and the shadow at 1 lies behind the canvas plane. Keep that order when a depth
// changes.
constexpr float kMessageBoxDepth = -8;
constexpr float kFlashDepth = -9;
constexpr float kShadowDepth = 1;

// `side` is 1 for a counter at the left edge and -1 at the right, so the 0.1 offset points inward
// at both. `count` and `plus` are outputs, overwritten with the new text and plus picture; the
// returned button sits on the outer box.
ui::Button& Counter(ui::Parent bar, std::string name, std::string_view icon, Anchor anchor,
                    float side, ui::Text*& count, GameObject*& plus) {
    // The whole counter is the button, in a box a finger can find; its plus alone is too small.
    ui::RectTransform& box =
        ui::Element(bar, std::move(name), {5.4f, kFingerSize}, anchor, {side * 0.1f, -0.15f});
    ui::Sprite& counter = Art(box, "Counter", "counter", {5.0f, 1.15f});
    Art(counter, icon, {1.2f, 1.2f}, Anchor::Left, {-0.2f, 0.04f});
    count = &Count(counter, "Count", "0", {3.0f, 0.85f}, 0.66f, Anchor::Center, {-0.05f, 0.02f});
    plus = &Art(counter, "Plus", "plus_btn", {0.9f, 0.9f}, Anchor::Right, {0.15f, 0.04f}).Owner();
    return box.Owner().AddComponent<ui::Button>();
}

}  // namespace

MenuTopBar& BuildTopBar(ui::Canvas& canvas) {
    ui::RectTransform& holder = ui::Element(canvas, "TopBar", {0, 0}, Anchor::Fill);
    holder.SetFrame(ui::Frame::Screen);
    holder.GetTransform().SetLocalPosition({0, 0, kTopBarDepth});
    MenuTopBar& bar = holder.Owner().AddComponent<MenuTopBar>();
    // The bar's visible part is a child of its own, so hiding it leaves the object that carries
    // MenuTopBar active.
    ui::RectTransform& panel = ui::Element(holder, "Panel", {0, 1.9f}, Anchor::StretchTop);
    bar.panel = &panel.Owner();
    ui::Text* coins = nullptr;
    ui::Text* gems = nullptr;
    GameObject* coinPlus = nullptr;
    GameObject* gemPlus = nullptr;
    bar.CoinBtn = &Counter(panel, "Coins", "coin", Anchor::TopLeft, 1, coins, coinPlus);
    bar.GemBtn = &Counter(panel, "Gems", "gem", Anchor::TopRight, -1, gems, gemPlus);
    bar.coinsTxt = coins;
    bar.gemsTxt = gems;
    bar.plusBtns = {coinPlus, gemPlus};
    return bar;
}

ZQMsgBox& BuildMessageBox(ui::Canvas& canvas) {
    // ZQMsgBox sits on this outer object, which stays active; only the panel beneath is switched
    // off at the end.
    GameObject& holder = GameObject::Create("MessageBox", &canvas.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0, kMessageBoxDepth});
    ZQMsgBox& box = holder.AddComponent<ZQMsgBox>();
    ui::RectTransform& panel = ui::Element(holder, "PanelParent", {0, 0}, Anchor::Fill);
    panel.SetFrame(ui::Frame::Screen);
    parts::Shade(panel);
    ui::Sprite& card = Card(panel, "ScaleParent", {9.6f, 6.8f}, Anchor::Center, {0, 0.4f});
    box.PanelParent = &panel.Owner();
    box.ScaleParent = &card.Owner();
    ui::Text& message = ui::Label(card, "Message", "", DisplayStyle(0.75f, kPlum, 0), {8.2f, 3.2f},
                                  Anchor::Top, {0, -0.6f});
    // Wrapping keeps a long message within its 8.2 units, inside the card's 9.6.
    ui::TextStyle style = message.Style();
    style.Wrap = true;
    message.SetStyle(style);
    message.SetColor(kPlum);
    box.MainTextLabel = &message;
    box.ButtonYes = &PillButton(card, "Yes", {.Colour = "green", .Label = "Yes"}, {3.8f, 1.6f},
                                Anchor::Bottom, {-2.1f, 0.6f});
    box.ButtonNo = &PillButton(card, "No", {.Colour = "red", .Label = "No"}, {3.8f, 1.6f},
                               Anchor::Bottom, {2.1f, 0.6f});
    // OK shares the bottom row with the other two: it spans -2.2 to 2.2, while Yes covers -4.0 to
    // -0.2 and No 0.2 to 4.0. Showing all three would overlap them, so a message needs either the
    // pair or OK alone.
    box.ButtonOk = &PillButton(card, "Ok", {.Colour = "green", .Label = "OK"}, {4.4f, 1.6f},
                               Anchor::Bottom, {0, 0.6f});
    panel.Owner().SetActive(false);
    return box;
}

Interface BuildInterface() {
    Interface built;
    ui::Canvas& canvas = ui::MakeCanvas("Interface");
    built.Canvas = &canvas;
    built.TopBar = &BuildTopBar(canvas);
    MenuTopBar* topBar = built.TopBar;
    BuildMainMenu(canvas, topBar);
    MenuOptions& options = BuildOptions(canvas, topBar);
    BuildHeadsUp(canvas, topBar);
    MenuPause& pause = BuildPause(canvas, topBar);
    BuildRevive(canvas, topBar);
    BuildNewBest(canvas, topBar);
    BuildEndOfRun(canvas, topBar);
    MenuNotEnoughCoins& noCoins = BuildNotEnoughCoins(canvas, topBar);
    // Pause is built before the not-enough-coins screen, so its link to that panel has to be
    // filled in here.
    pause.notEnoughCoinsMenu = noCoins.Panel;
    BuildNotEnoughGems(canvas, topBar);
    store::BuildStoreAndRewards(canvas, topBar);
    built.MessageBox = &BuildMessageBox(canvas);

    GameObject& menusObject = GameObject::Create("Menus");
    NMenuManager& menus = menusObject.AddComponent<NMenuManager>();
    built.Menus = &menus;
    // Both full-screen washes start inactive, and the manager holds them so they can be switched
    // on later.
    ui::Sprite& shadow = ScreenWash(canvas, "ShadowBackground", kDim);
    shadow.GetTransform().SetLocalPosition({0, 0, kShadowDepth});
    shadow.Owner().SetActive(false);
    menus.ShadowBackgroundObject = &shadow.Owner();
    ui::Sprite& flash = ScreenWash(canvas, "ResurrectionWhiteBack", kWhite);
    flash.GetTransform().SetLocalPosition({0, 0, kFlashDepth});
    flash.Owner().SetActive(false);
    menus.ResurrectionWhiteBack = &flash.Owner();
    // The manager goes in with its washes already set. Its m_ConsentForm is read only after this
    // call, and an empty handle just skips the wiring.
    BuildServiceScreens(canvas, topBar, menus);
    // The consent form opened over the options gives the options' banner back when it closes.
    if (ZQConsentForm* form = menus.m_ConsentForm.Get()) {
        form->settingsMenu = options.Panel;
        form->Banner = options.Banner;
        form->AdIcon = options.AdIcon;
    }
    // The pet selection offers the rating prompt once a pet is bought.
    auto* prompt = engine::FindObjectOfType<Rate1>(true);
    // Neither object was kept from a builder above, so both are looked up, after the last builder
    // has run. If either is missing, the pet selection is left without its prompt and the build
    // still completes.
    auto* pets = engine::FindObjectOfType<MenuCharacterSelect>(true);
    if (prompt && pets) {
        pets->Rate1 = &prompt->Owner();
        pets->Rate2 = prompt->rate2;
    }
    return built;
}

}  // namespace scenes
