// Journeys from the title through the real game scene, by touches at the buttons' places.

#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuShop.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/title/MenuMain2.h"
#include "screens/title/MenuOptions.h"
#include "services/AgeVerificationMenu.h"
#include "services/ZQConsentForm.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"

namespace scenes {
namespace {

namespace ui = engine::ui;

// The screen and the input device each hold a size of their own, so both change together: taps are
// sent in screen pixels, and with only one of them changed the layout and the touches would
// disagree.
void UseScreen(glm::ivec2 size) {
    engine::Screen::Set({size.x, size.y, 0, platform::ScreenOrientation::Portrait, "test"});
    engine::Input::Device().SetScreenSize(size);
}

// An item's rectangle on the canvas, from its corners.
ui::Rect CanvasPlace(const ui::Canvas& canvas, const ui::Interactive& item) {
    // An item without a rectangle of its own gets a default one instead of failing here.
    const ui::Rect local = ui::LocalRectOf(item.Owner()).value_or(ui::Rect{});
    // Each corner goes from the item's space to the world and from there into the canvas's, so the
    // scale and place of every parent in between count.
    const engine::Vec2 a{canvas.GetTransform().InverseTransformPoint(
        item.GetTransform().TransformPoint({local.Min, 0}))};
    const engine::Vec2 b{canvas.GetTransform().InverseTransformPoint(
        item.GetTransform().TransformPoint({local.Max, 0}))};
    // Sorted again per axis, since a mirrored parent would swap the corners and leave Min above
    // Max.
    return {glm::min(a, b), glm::max(a, b)};
}

// The game scene as the game opens it for a player past the age gate, on a data folder that a
// restart finds again.
struct Game {
    // Built before the constructor's body runs, so the preferences and the save written there
    // already belong to the given data folder.
    rig::GameRig rig;

    explicit Game(const std::filesystem::path& save, bool tutorialDone = true)
        : rig({.DataRoot = save}) {
        // Both flags are set before the scene loads, so its first frames find them. They are
        // written at every start, also after a restart; coins, shields and sound settings are not
        // touched here, so a second Game on the same folder shows what was really stored.
        platform::PreferenceStore::Shared().SetInt(AgeVerificationMenu::kAgeSet, 1);
        SaveData::SetCompletedTutorial(tutorialDone);
        RegisterAll();
        engine::World::Instance().LoadNow(kMainScene);
        // Long enough for the title to be on top when the constructor returns: the tests look at
        // it and tap it straight away.
        rig.Run(0.6);
    }

    // Valid only once the scene has loaded, as the manager is followed without a check. The
    // screens are looked up anew at each call, so no test holds on to an old one.
    NMenuManager& Menus() const { return *NMenuManager::Manager; }
    MenuMain2& Title() const { return *Menus().m_MenuMain2; }
    MenuOptions& Options() const { return *Menus().m_MenuSettings; }
    MenuPause& Pause() const { return *Menus().m_MenuPause; }

    // A finger on the middle of the item, which must be the one that takes the touch there.
    void Tap(const ui::Interactive& item) {
        ui::Canvas& canvas = *engine::FindObjectOfType<ui::Canvas>();
        const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
        // Without a rectangle the touch goes to the item's own origin.
        const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
        const engine::Vec2 point{canvas.GetTransform().InverseTransformPoint(
            item.GetTransform().TransformPoint({middle, 0}))};
        // A failed ASSERT leaves only this function: no touch is sent, the failure is recorded and
        // the test carries on with its next step. So a tap must wait until a sliding screen has
        // uncovered its button, which is why Settle stands between most taps.
        ASSERT_EQ(canvas.ItemAt(point), &item) << item.Owner().Name() << " is covered";
        rig.Tap(canvas.CanvasToScreen(point));
    }
    // A screen's leave and the next one's slide-in, and a little more.
    void Settle() { rig.Run(1.0); }
};

TEST(TitleJourney, TheSoundSwitchAndAShieldBoughtAtTheTitleAreThereAfterQuittingFromIt) {
    const rig::TempFolder save;
    // Each half runs in a process of its own, so no static outlives the first; the two share only
    // the folder.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        Game game{save.Path()};
        ASSERT_EQ(game.Menus().TopMenu(), &game.Title());
        EXPECT_TRUE(game.Title().m_PetObject) << "the pet stands at the start line";
        // The second process expects 700 coins and one shield, so the purchase must take 300 of
        // these 1000 exactly once.
        SaveData::SetCoins(1000);
        game.Tap(*game.Title().ShieldButton);
        game.Settle();
        game.Tap(*game.Title().BuyShield);

        game.Tap(*game.Title().Settings);
        game.Settle();
        ASSERT_EQ(game.Menus().TopMenu(), &game.Options());
        // One tap on this switch must silence both music and effects; the second half checks the
        // two flags apart.
        game.Tap(*game.Options().SoundToggle);
        game.Tap(*game.Options().CloseButton);
        game.Settle();
        ASSERT_EQ(game.Menus().TopMenu(), &game.Title());
        EXPECT_TRUE(game.Title().m_PetObject) << "built again for the new showing";

        game.rig.PressKey(platform::Key::Escape);
        // A frame for the quit prompt to come up before its button is tapped.
        game.rig.Frames();
        game.Tap(*ZQMsgBox::_Instance->ButtonYes);
        game.rig.Frames();
        EXPECT_TRUE(engine::World::Instance().QuitRequested());
        // Killed here: only what the quit prompt flushed is on the disk.
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        Game game{save.Path()};
        EXPECT_EQ(SaveData::Coins(), 700);
        EXPECT_EQ(SaveData::Helmet(), 1);
        EXPECT_TRUE(AudioManager::MusicMuted);
        EXPECT_TRUE(AudioManager::SFXMuted);
        // The flag alone would not prove silence, so the volume of the source itself is read too.
        EXPECT_EQ(AudioManager::MusicSource()->Volume(), 0) << "the music stays silent";
        game.Tap(*game.Title().Settings);
        game.Settle();
        EXPECT_FALSE(game.Options().SoundToggle->IsOn());
    }));
}

// A phone's window turned into a desktop's landscape one, and a phone's grown taller: the title
// that comes back from the shop stands where the new shape lays it out, whole on the screen, and
// its buttons answer taps at their new places.
TEST(TitleJourney, AfterTheWindowChangesShapeTheTitleComesBackFromTheShopWhereTheShapePutsIt) {
    struct Change {
        glm::ivec2 from, to;
    };
    // From 9:16 to 16:9, and from 9:16 to 3:7 at an unchanged width. The new width, 1600 or 450,
    // tells the two apart in a failure's trace.
    for (const Change change : {Change{{540, 960}, {1600, 900}}, Change{{450, 800}, {450, 1050}}}) {
        SCOPED_TRACE(change.to.x);
        const rig::TempFolder save;
        EXPECT_TRUE(rig::InFreshProcess([&] {
            // Set before the game is built, so the title is first laid out for the old shape; the
            // change then meets a screen already standing.
            UseScreen(change.from);
            Game game{save.Path()};
            UseScreen(change.to);
            game.rig.Frames();
            game.Tap(*game.Title().Shop);
            game.Settle();
            ASSERT_EQ(game.Menus().TopMenu(), static_cast<IMenu*>(game.Menus().m_MenuShop.Get()));
            game.rig.PressKey(platform::Key::Escape);
            game.Settle();
            ASSERT_EQ(game.Menus().TopMenu(), &game.Title());
            engine::GameObject& row = *game.Title().bottomPanel;
            const auto* layout = row.GetComponent<ui::RectTransform>();
            ASSERT_TRUE(layout);
            // The place where the slide-in ended against the one the layout worked out: a slide
            // that still aimed at the old shape's position would differ.
            EXPECT_NEAR(row.GetTransform().LocalPosition().y, layout->LaidOutPlace().y, 1e-4f);
            const ui::Canvas& canvas = *engine::FindObjectOfType<ui::Canvas>();
            for (const ui::Button* button :
                 {game.Title().Characters.Get(), game.Title().Shop.Get()}) {
                const ui::Rect place = CanvasPlace(canvas, *button);
                EXPECT_GE(place.Min.y, canvas.ScreenRect().Min.y) << button->Owner().Name();
            }
            game.Tap(*game.Title().Characters);
            game.Settle();
            EXPECT_EQ(game.Menus().TopMenu(),
                      static_cast<IMenu*>(game.Menus().m_MenuCharacterSelect.Get()));
        }));
    }
}

TEST(TitleJourney, PlayThenPauseThenOptionsThenResumeCountsDownBeforeTheRunGoesOn) {
    const rig::TempFolder save;
    Game game{save.Path()};
    // A handle of its own to the same object: it turns false when the pet is destroyed, whatever
    // the title does with its field.
    const engine::Handle<engine::GameObject> pet = game.Title().m_PetObject;
    game.Tap(*game.Title().TapToPlay);
    game.rig.Frames();
    EXPECT_FALSE(pet) << "the title pet makes way for the runner";
    ASSERT_TRUE(game.rig.RunUntil([] { return TempData::GameState == GameState::Playing; }));
    MenuPlay& hud = *game.Menus().m_MenuPlay;
    // The state can turn to Playing before the button is active, and Tap needs it to take the
    // touch.
    ASSERT_TRUE(game.rig.RunUntil([&] { return hud.PauseButton->Owner().ActiveInHierarchy(); }));

    game.Tap(*hud.PauseButton);
    game.Settle();
    ASSERT_EQ(game.Menus().TopMenu(), &game.Pause());
    game.Tap(*game.Pause().SettingsButton);
    game.Settle();
    ASSERT_EQ(game.Menus().TopMenu(), &game.Options());
    game.Tap(*game.Options().CloseButton);
    game.Settle();
    ASSERT_EQ(game.Menus().TopMenu(), &game.Pause());
    EXPECT_EQ(TempData::GameState, GameState::Pause);

    // Summed so that progress in either value shows. Nothing may add to them while paused, hence
    // the exact comparison below.
    const float distance = TempData::DistanceThisRun + TempData::PlayerTimer;
    game.Tap(*game.Pause().ResumeButton);
    // Still inside the countdown; the wait below then allows 4 more, so it must end by about 5.5
    // after the tap.
    game.rig.Run(1.5);
    EXPECT_TRUE(TempData::IsPaused) << "counting down";
    EXPECT_EQ(TempData::DistanceThisRun + TempData::PlayerTimer, distance);
    ASSERT_TRUE(game.rig.RunUntil([] { return !TempData::IsPaused; }, 4));
    game.rig.Run(1);
    EXPECT_GT(TempData::DistanceThisRun + TempData::PlayerTimer, distance);
}

TEST(TitleJourney, LosingFocusDuringARunPausesItAndTheTitleIsLeftAlone) {
    const rig::TempFolder save;
    Game game{save.Path()};
    engine::World::Instance().RaiseFocus(false);
    engine::World::Instance().RaiseFocus(true);
    game.rig.Frames();
    EXPECT_EQ(game.Menus().TopMenu(), &game.Title()) << "nothing to pause at the title";

    game.Tap(*game.Title().TapToPlay);
    ASSERT_TRUE(game.rig.RunUntil([] { return TempData::GameState == GameState::Playing; }));
    game.rig.Run(1);
    // Only the loss is raised before the check, so the pause cannot come from focus returning.
    engine::World::Instance().RaiseFocus(false);
    game.rig.Frames();
    EXPECT_EQ(game.Menus().TopMenu(), &game.Pause());
    EXPECT_TRUE(TempData::IsPaused);
    engine::World::Instance().RaiseFocus(true);
    game.Settle();
    game.Tap(*game.Pause().ResumeButton);
    // The limit of 5 leaves room for the countdown after Resume.
    ASSERT_TRUE(game.rig.RunUntil([] { return TempData::GameState == GameState::Playing; }, 5));
    EXPECT_EQ(game.Menus().TopMenu(), game.Menus().m_MenuPlay.Get());
}

}  // namespace
}  // namespace scenes
