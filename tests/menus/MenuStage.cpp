/*
 * Builds the scene the menu tests run in and turns what happens there into lists they can compare.
 * The MenuStage constructor registers a builder for the scene, loads it and runs the frames in
 * which its components start. The builder makes the canvas, top bar, screens, message box, sound
 * objects and manager, and joins them through their fields. It also stores pointers to the main
 * ones, through which tests act, and a second load replaces those pointers.
 */
#include "menus/MenuStage.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "menus/UIPanel.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "platform/PreferenceStore.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "services/AgeVerificationMenu.h"
#include "services/ZQConsentForm.h"
#include "support/SoundProbe.h"

namespace stage {

using engine::GameObject;
using engine::Vec2;
namespace ui = engine::ui;

// ---- the tests' screens

void TestScreen::Start() {
    // Notes where the panels rest, which is the place a finished slide-in brings them back to and
    // RestOf reports.
    RecordRest({mainPanel.Get(), bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
    action->OnClick.Subscribe(*this, [this] {
        // A press that lands while the panels slide is dropped, so the counter holds only presses
        // on a screen at rest.
        if (!m_Animating) ++actions;
    });
    close->OnClick.Subscribe(*this, [this] { Close(); });
}

void TestScreen::Show() {
    IMenu::Show();
    SlideInStandard(mainPanel.Get(), bottomPanel.Get());
}

void TestScreen::OnBackButtonPressed() {
    // The base's handler pops the screen too, but logs a warning that no close path was written.
    if (closesOnBack)
        Close();
    else
        IMenu::OnBackButtonPressed();
}

void TestScreen::Close() {
    // A second press during the slide would otherwise start another slide with its own pop, and
    // that pop would take the screen underneath.
    if (m_Animating) return;
    // The pop waits for the end of the slide, so the screen stays on the stack while it moves out.
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), [] { Menus().PopMenu(); });
}

void QuitPromptScreen::OnBackButtonPressed() {
    if (ZQMsgBox::IsShowingDialog() || ZQConsentForm::showing) return;
    // Counts the boxes asked for and not the key presses, since a press while a box is up has
    // already returned.
    ++prompts;
    ZQMsgBox::Show("Are You Sure?", "Are you sure you want to quit?", ZQMsgBoxType::YES_NO,
                   [](ZQMsgBoxResponse answer) {
                       // When the title is the only screen stacked, this pop is also what makes
                       // the game quit.
                       if (answer == ZQMsgBoxResponse::YES) Menus().PopMenu();
                   });
}

// Needs a loaded scene whose manager has set the static pointer, which is dereferenced as it is.
NMenuManager& Menus() { return *NMenuManager::Manager; }

// ---- building the scene

namespace {

constexpr Vec2 kButtonSize{3, 1.6f};

// The clips share the same samples and differ only by name, which is enough because tests
// recognise a sound by its clip's name.
std::shared_ptr<engine::AudioClip> Tone(std::string name) {
    return std::make_shared<engine::AudioClip>(std::move(name), rig::Tone(440, 0.2));
}

ui::TextStyle BodyText() {
    ui::TextStyle style;
    style.Typeface = ui::Font::Load("Fonts/Body");
    style.Size = 0.6f;
    return style;
}

ui::Button& AddButton(ui::Parent parent, std::string name, ui::Anchor anchor, Vec2 offset) {
    ui::Sprite& face = ui::Image(parent, std::move(name), "", kButtonSize, anchor, offset);
    // The button shares its face's object, so the rectangle TapOn aims at is the one the player
    // sees.
    return face.Owner().AddComponent<ui::Button>();
}

// A screen's object under the canvas, with its panel: built showing, and hidden when the scene
// wakes.
template <class Screen>
Screen& AddScreen(ui::Canvas& canvas, MenuTopBar& topBar, std::string name) {
    GameObject& holder = GameObject::Create(std::move(name), &canvas.GetTransform());
    Screen& screen = holder.AddComponent<Screen>();
    ui::Sprite& panel = ui::Image(holder, "Panel", "", {12, 20}, ui::Anchor::Center);
    panel.Owner().AddComponent<UIPanel>();
    // The component stays on the holder and only points at the panel, a child object. Hiding the
    // panel therefore leaves the screen's own object switched on.
    screen.Panel = &panel.Owner();
    screen.topBar = &topBar;
    return screen;
}

TestScreen& AddTestScreen(ui::Canvas& canvas, MenuTopBar& topBar, std::string name) {
    TestScreen& screen = AddScreen<TestScreen>(canvas, topBar, std::move(name));
    ui::RectTransform& main = ui::Element(*screen.Panel, "MainPanel", {10, 12});
    ui::RectTransform& bottom =
        ui::Element(*screen.Panel, "BottomPanel", {12, 3}, ui::Anchor::Bottom, {0, 0.5f});
    screen.mainPanel = &main.Owner();
    screen.bottomPanel = &bottom.Owner();
    // Each button is a child of the panel it belongs to, so it slides along with it.
    screen.action = &AddButton(main, "Action", ui::Anchor::Center, {0, 2});
    screen.close = &AddButton(bottom, "Close", ui::Anchor::Left, {0.5f, 0});
    // The marker keeps to the screen's true bottom, as the game's do, whatever the shape.
    ui::Sprite& marker =
        ui::Image(*screen.Panel, "AdIcon", "", {1, 0.5f}, ui::Anchor::BottomRight, {-0.5f, 0.5f});
    marker.GetComponent<ui::RectTransform>()->SetFrame(ui::Frame::Screen);
    screen.AdIcon = &marker.Owner();
    screen.Banner = &ui::Element(*screen.Panel, "Banner", {12, 1}, ui::Anchor::Bottom);
    screen.showTopBar = true;
    return screen;
}

MenuTopBar& AddTopBar(ui::Canvas& canvas) {
    ui::RectTransform& bar = ui::Element(canvas, "TopBar", {12, 2}, ui::Anchor::Top);
    MenuTopBar& topBar = bar.Owner().AddComponent<MenuTopBar>();
    GameObject& panel = ui::Image(bar, "Panel", "", {12, 2}).Owner();
    topBar.panel = &panel;
    topBar.coinsTxt = &ui::Label(panel, "Coins", "", BodyText(), {3, 1}, ui::Anchor::Left);
    topBar.gemsTxt = &ui::Label(panel, "Gems", "", BodyText(), {3, 1}, ui::Anchor::Right);
    // The offsets point inwards, positive from the left edge and negative from the right, and 3.2
    // is a little more than the labels' width of 3.
    topBar.CoinBtn = &AddButton(panel, "CoinButton", ui::Anchor::Left, {3.2f, 0});
    topBar.GemBtn = &AddButton(panel, "GemButton", ui::Anchor::Right, {-3.2f, 0});
    for (const char* plus : {"CoinPlus", "GemPlus"})
        topBar.plusBtns.emplace_back(&ui::Image(panel, plus, "", {0.5f, 0.5f}).Owner());
    return topBar;
}

// The box in front of everything, with a blocker over the whole screen behind its card.
ZQMsgBox& AddMessageBox(ui::Canvas& canvas) {
    GameObject& holder = GameObject::Create("MessageBox", &canvas.GetTransform());
    ZQMsgBox& box = holder.AddComponent<ZQMsgBox>();
    GameObject& panel = GameObject::Create("PanelParent", &holder.GetTransform());
    panel.GetTransform().SetLocalPosition({0, 0, -5});
    // The blocker hangs on the panel and not on the card, so scaling the card leaves the blocked
    // area as it is.
    ui::ScreenBlocker(panel);
    ui::RectTransform& card = ui::Element(panel, "ScaleParent", {10, 6});
    ui::Image(card, "Card", "", {10, 6});
    box.PanelParent = &panel;
    box.ScaleParent = &card.Owner();
    box.MainTextLabel = &ui::Label(card, "Message", "", BodyText(), {9, 3}, ui::Anchor::Top);
    box.ButtonYes = &AddButton(card, "Yes", ui::Anchor::BottomLeft, {0.5f, 0.5f});
    box.ButtonNo = &AddButton(card, "No", ui::Anchor::BottomRight, {-0.5f, 0.5f});
    box.ButtonOk = &AddButton(card, "Ok", ui::Anchor::Bottom, {0, 0.5f});
    return box;
}

void AddSound(NMenuManager& menus) {
    GameObject& camera = GameObject::Create("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::AudioSource>();
    // The manager switches the low-pass filter on this listener, and tests read it back from here.
    menus.lowPassFilter = &camera.AddComponent<engine::AudioListener>();

    GameObject& sound = GameObject::Create("Sound");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<AudioManager>();
    GameAudioController& board = sound.AddComponent<GameAudioController>();
    // These names are what Sounds returns, so tests depend on the exact strings. The clip for
    // StandardUIClick is called just Click.
    board.MenuForward = Tone("MenuForward");
    board.MenuBack = Tone("MenuBack");
    board.StandardUIClick = Tone("Click");
    board.ShopUpgrade = Tone("ShopUpgrade");
}

}  // namespace

MenuStage::MenuStage(Setup setup) : game(setup.rig) {
    if (!setup.keys.empty()) game.WriteResource("Keys.json", setup.keys);
    // Has to be stored before the scene loads, because the opening screen depends on it: the main
    // menu when it is set, the age gate when it is not.
    if (setup.ageSet) platform::PreferenceStore::Shared().SetInt(AgeVerificationMenu::kAgeSet, 1);
    // The builder can run again after the constructor has returned, so it holds its own copy of
    // the setup. It also holds this, so the stage must stay where it is for as long as the scene
    // can be loaded.
    engine::SceneManager::Register(
        "main", {.Build = [this, setup] {
            const Order order = setup.order;
            menus = nullptr;  // a second load of the scene builds everything anew
            canvas = &ui::MakeCanvas("Canvas");
            // The object is made here in both orders; only the moment its manager component is
            // added changes.
            GameObject& managerObject = GameObject::Create("Menus");
            const auto addManager = [&] {
                menus = &managerObject.AddComponent<NMenuManager>();
                if (setup.besideManager) setup.besideManager();
            };
            if (order == Order::ManagerFirst) addManager();
            topBar = &AddTopBar(*canvas);
            shop = &AddTestScreen(*canvas, *topBar, "Shop");
            options = &AddTestScreen(*canvas, *topBar, "Options");
            options->closesOnBack = true;
            title = &AddScreen<QuitPromptScreen>(*canvas, *topBar, "Title");
            // The references to these screens are dropped, since tests reach them through the
            // manager's own handles. Only the age gate and the consent form are handed to the
            // manager below.
            AddScreen<MenuMain2>(*canvas, *topBar, "MainMenu");
            AddScreen<MenuPause>(*canvas, *topBar, "Pause");
            AddScreen<MenuPlay>(*canvas, *topBar, "HeadsUp");
            AddScreen<MenuResurrection>(*canvas, *topBar, "Revive");
            AddScreen<MenuDeath>(*canvas, *topBar, "EndOfRun");
            AddScreen<MenuGiftBox>(*canvas, *topBar, "GiftBox");
            AddScreen<MenuHighScore>(*canvas, *topBar, "NewBest");
            AddScreen<MenuNotEnoughCoins>(*canvas, *topBar, "NotEnoughCoins");
            AddScreen<MenuNotEnoughGems>(*canvas, *topBar, "NotEnoughGems");
            auto& ageGate = AddScreen<AgeVerificationMenu>(*canvas, *topBar, "AgeGate");
            auto& consent = AddScreen<ZQConsentForm>(*canvas, *topBar, "Consent");
            box = &AddMessageBox(*canvas);
            // With ManagerFirst the pointer is set by now; with BoxFirst it is still null and the
            // manager is added here. This relies on the reset at the top: without it a second load
            // would keep the old scene's manager and add none.
            if (!menus) addManager();
            menus->m_ageVerificationMenu = &ageGate;
            menus->m_ConsentForm = &consent;
            menus->ShadowBackgroundObject = &ui::Image(*canvas, "Shadow", "", {12, 20}).Owner();
            menus->ResurrectionWhiteBack = &ui::Image(*canvas, "WhiteFlash", "", {12, 20}).Owner();
            menus->ResurrectionWhiteBack->SetActive(false);
            AddSound(*menus);
            if (setup.extra) setup.extra();
        }});
    engine::World::Instance().LoadNow("main");
    // Lets the components start, so a test begins with the opening screen already up.
    game.Frames();
}

void MenuStage::TapOn(const GameObject& object) {
    const std::optional<ui::Rect> area = ui::LocalRectOf(object);
    // An object without a rectangle is tapped at its own origin.
    const Vec2 middle = area ? area->Center() : Vec2{0};
    // Goes from the object's space to the world, then to the canvas and last to screen
    // coordinates. The transforms are read at the moment of the tap, so nested, scaled or moved
    // objects are hit where they are now.
    const engine::Vec3 point = canvas->GetTransform().InverseTransformPoint(
        object.GetTransform().TransformPoint({middle, 0}));
    game.Tap(canvas->CanvasToScreen(Vec2{point}));
}

std::vector<std::string> MenuStage::Sounds() {
    std::vector<std::string> names;
    // The index keeps its place between calls. With five sounds logged and three already handed
    // out, this returns the fourth and fifth and moves the index to 5.
    for (; m_Heard < game.Sounds().size(); ++m_Heard) names.push_back(game.Sounds()[m_Heard].Clip);
    return names;
}

std::vector<std::string> MenuStage::Stack() const {
    std::vector<std::string> names;
    for (const auto& screen : menus->MenuStack)
        names.push_back(screen ? screen->Owner().Name() : "(gone)");
    return names;
}

}  // namespace stage
