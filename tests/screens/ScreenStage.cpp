/*
 * Builds the game's interface in a scene named "main" and plays it through touches at canvas
 * positions. The constructor keeps a fixed order: stored settings and state are written first,
 * then the scene is registered, loaded and run, so the game starts from what was stored. The
 * scene's build callback fills ui, and every later call works through ui or the rig in game.
 * Touches go in through the rig, and the sounds and analytics that tests compare are read back
 * from its logs.
 */
#include "screens/ScreenStage.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Interactive.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "services/AgeVerificationMenu.h"
#include "support/SoundProbe.h"

namespace screenstage {
namespace {

namespace ui = engine::ui;
using Clip = std::shared_ptr<engine::AudioClip>;

Clip Tone(std::string name) {
    return std::make_shared<engine::AudioClip>(std::move(name), rig::Tone(440, 0.2));
}

// Clip names follow their slots except for two: StandardUIClick plays "Click" and MenuBongoTry
// plays "TryAgain". Tests that compare Sounds() must look for those names.
void AddSound(NMenuManager& menus) {
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<engine::AudioSource>();
    menus.lowPassFilter = &camera.AddComponent<engine::AudioListener>();

    engine::GameObject& sound = engine::GameObject::Create("Sound");
    for (int i = 0; i < 3; ++i) sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<AudioManager>();
    GameAudioController& board = sound.AddComponent<GameAudioController>();
    for (auto [slot, name] : std::initializer_list<std::pair<Clip*, const char*>>{
             {&board.MenuForward, "MenuForward"},
             {&board.MenuBack, "MenuBack"},
             {&board.StandardUIClick, "Click"},
             {&board.ShopUpgrade, "ShopUpgrade"},
             {&board.MenuBongoTry, "TryAgain"},
             {&board.CountdownGo, "CountdownGo"},
             {&board.ScoreTally, "ScoreTally"},
             {&board.SaveMeCountdown, "SaveMeCountdown"},
             {&board.Resurrect, "Resurrect"},
             {&board.MissionComplete, "MissionComplete"},
             {&board.Magnet, "Magnet"},
             {&board.Shield, "Shield"},
             {&board.HeadStart, "HeadStart"},
         })
        *slot = Tone(name);
}

}  // namespace

ScreenStage::ScreenStage(const Setup& setup) : game(setup.rig) {
    if (!setup.keys.empty()) game.WriteResource("Keys.json", setup.keys);
    // This hook runs before the age flag is written, so with ageSet true the flag ends as 1
    // whatever the hook stored. A test that needs its own value must set ageSet to false.
    if (setup.beforeLoad) setup.beforeLoad();
    if (setup.ageSet) platform::PreferenceStore::Shared().SetInt(AgeVerificationMenu::kAgeSet, 1);
    // The callback holds its own copy of setup, which stays valid after the constructor's argument
    // has gone. It also holds this, so the stage must stay at its address for as long as the scene
    // can be built.
    engine::SceneManager::Register("main", {.Build = [this, setup] {
                                       ui = scenes::BuildInterface();
                                       // AddSound dereferences ui.Menus, so the interface has to
                                       // be built first. The extra hook comes last and can rely on
                                       // both.
                                       AddSound(*ui.Menus);
                                       if (setup.extra) setup.extra();
                                   }});
    engine::World::Instance().LoadNow("main");
    game.Frames();
}

void ScreenStage::TapOn(const ui::Interactive& item) {
    const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
    // An item without a rectangle is touched at its own origin.
    const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
    ui::Canvas& canvas = *ui.Canvas;
    // Going through world space and back counts the position and scale of every parent between the
    // item and the canvas.
    const engine::Vec3 point = canvas.GetTransform().InverseTransformPoint(
        item.GetTransform().TransformPoint({middle, 0}));
    const engine::Vec2 inCanvas{point};
    const ui::Interactive* top = canvas.ItemAt(inCanvas);
    // An expectation, not an assertion: after a mismatch the tap is still sent to that point.
    EXPECT_EQ(top, &item) << item.Owner().Name() << " is covered by "
                          << (top ? top->Owner().Name() : "nothing");
    game.Tap(canvas.CanvasToScreen(inCanvas));
}

void ScreenStage::TapOn(const engine::GameObject& object) {
    const auto* item = object.GetComponent<ui::Interactive>();
    // This returns from TapOn before the null item is dereferenced, but the calling test goes on.
    ASSERT_NE(item, nullptr) << object.Name() << " takes no touches";
    TapOn(*item);
}

std::vector<std::string> ScreenStage::Sounds() {
    std::vector<std::string> names;
    // m_Heard marks how much of the log was already returned. With five sounds logged and m_Heard
    // at 3, the call returns entries 3 and 4 and leaves m_Heard at 5, so a second call at once
    // returns nothing.
    for (; m_Heard < game.Sounds().size(); ++m_Heard) names.push_back(game.Sounds()[m_Heard].Clip);
    return names;
}

std::vector<std::string> ScreenStage::Stack() const {
    std::vector<std::string> names;
    // A destroyed screen keeps its place as "(gone)", so the depth and order of the stack still
    // compare.
    for (const auto& screen : ui.Menus->MenuStack)
        names.push_back(screen ? screen->Owner().Name() : "(gone)");
    return names;
}

std::vector<std::string> ScreenStage::Reported(std::string_view event,
                                               std::string_view parameter) const {
    std::vector<std::string> values;
    for (const platform::AnalyticsEvent& reported : game.Analytics()) {
        if (reported.Name != event) continue;
        // Values of another type than string are skipped, so a numeric parameter gives an empty
        // result.
        for (const auto& [name, value] : reported.Parameters)
            if (name == parameter && std::holds_alternative<std::string>(value))
                values.push_back(std::get<std::string>(value));
    }
    return values;
}

}  // namespace screenstage
