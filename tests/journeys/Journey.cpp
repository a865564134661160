/*
 * Turns interface items into touches: an item's place is worked out in its canvas's units,
 * converted to screen pixels and handed to the rig, which plays the tap or drag. The constructor
 * must write the level files and preferences before it loads a scene, so that start-up finds them.
 * After that, the accessors reach the menus and the runner through the game's global pointers,
 * which they dereference unchecked, so they need a loaded game scene.
 */
#include "journeys/Journey.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "scenes/support/RealRun.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/title/MenuMain2.h"
#include "services/ConsentKeys.h"

namespace journeys {
namespace {

namespace ui = engine::ui;

// A road of plain tiles: somewhere to run while the journey is about the screens.
const std::string kRoadTiles = R"({"Tiles": [{"Name": "Road", "Type": "Run"}]})";
const std::string kRoadSegments = R"({"Segments": [{"Name": "Road Run", "Tiles": ["Road", "Road"],
    "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})";

// Far more than the boot scene's wait and load take.
constexpr double kBootTimeout = 60;

rig::GameRig::Options RigOn(const std::filesystem::path& dataRoot) {
    rig::GameRig::Options options;
    options.DataRoot = dataRoot;
    return options;
}

// Where a point on an item lands on the screen, and the canvas that takes touches there.
struct Place {
    // Null when the item hangs under no canvas; InCanvas then stays at zero and means nothing.
    ui::Canvas* Canvas = nullptr;
    engine::Vec2 InCanvas{0};
};

// The point is given as a fraction of the item's rectangle. For one from (-2, -1) to (2, 1), (0.5,
// 0.5) gives (0, 0) and (1, 0.5) gives (2, 0), the middle of its right edge.
Place PlaceOn(const engine::Component& item, engine::Vec2 within) {
    Place place;
    place.Canvas = item.Owner().GetComponentInParent<ui::Canvas>();
    if (!place.Canvas) return place;
    // An item without a rectangle is placed at its own origin, whatever fraction was asked for.
    const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
    const engine::Vec2 local = area ? glm::mix(area->Min, area->Max, within) : engine::Vec2{0};
    const engine::Vec3 point = place.Canvas->GetTransform().InverseTransformPoint(
        item.GetTransform().TransformPoint({local, 0}));
    place.InCanvas = engine::Vec2{point};
    return place;
}

// "Card/Shade under PauseMenu": enough of where an object hangs to tell which one it is.
std::string PathOf(const engine::Component* item) {
    // TapOn passes null when no item lies under the point.
    if (!item) return "nothing";
    std::string path = item->Owner().Name();
    const engine::Transform* parent = item->GetTransform().Parent();
    // Stops after three ancestors, so E in A/B/C/D/E reads "B/C/D/E".
    for (int up = 0; parent && up < 3; ++up, parent = parent->Parent())
        path = parent->Owner().Name() + "/" + path;
    return path;
}

}  // namespace

Journey::Journey(const Options& options) : Game(RigOn(options.DataRoot)) {
    if (!options.ShippedLevel) {
        Game.WriteResource("JSON/LevelData/ServerData_tiles.json",
                           options.Tiles.empty() ? kRoadTiles : options.Tiles);
        // Tiles and segments fall back separately: a journey that gives only tiles still gets the
        // segment built from the tile named "Road".
        Game.WriteResource("JSON/LevelData/ServerData_segments.json",
                           options.Segments.empty() ? kRoadSegments : options.Segments);
    }
    if (!options.AsStored) {
        platform::PreferenceStore::Shared().SetInt(ConsentKeys::kAgeSet, 1);
        SaveData::SetCompletedTutorial(true);
    }
    scenes::RegisterAll();
    engine::World& world = engine::World::Instance();
    if (options.FromBoot) {
        world.LoadNow(scenes::kFirstScene);
        // EXPECT, because ASSERT returns from its function and cannot be used in a constructor;
        // after a timeout the journey carries on with the failure recorded.
        EXPECT_TRUE(Game.RunUntil(
            [] { return engine::SceneManager::Active().Name() == scenes::kMainScene; },
            kBootTimeout))
            << "the boot scene never handed over to the game scene";
    } else {
        world.LoadNow(scenes::kMainScene);
    }
    Game.Frames(2);
}

void Journey::TapOn(const engine::Component& item) {
    const Place place = PlaceOn(item, {0.5f, 0.5f});
    ASSERT_NE(place.Canvas, nullptr) << item.Owner().Name() << " is on no canvas";
    const ui::Interactive* top = place.Canvas->ItemAt(place.InCanvas);
    // Not fatal: the tap below still goes out and lands on whatever is on top.
    EXPECT_EQ(top, item.Owner().GetComponent<ui::Interactive>())
        << PathOf(&item) << " is covered by " << PathOf(top);
    Game.Tap(place.Canvas->CanvasToScreen(place.InCanvas));
}

bool Journey::Reachable(const engine::Component& item) const {
    const Place place = PlaceOn(item, {0.5f, 0.5f});
    if (!place.Canvas) return false;
    const engine::Vec2 screen = place.Canvas->CanvasToScreen(place.InCanvas);
    // A button still sliding in from beyond the edge counts as out of reach, even if the canvas
    // finds it at that point.
    const bool onScreen = screen.x >= 0 && screen.y >= 0 &&
                          screen.x <= float(engine::Screen::Width()) &&
                          screen.y <= float(engine::Screen::Height());
    return onScreen &&
           place.Canvas->ItemAt(place.InCanvas) == item.Owner().GetComponent<ui::Interactive>();
}

void Journey::TapWhereItIs(const engine::Component& item) {
    const Place place = PlaceOn(item, {0.5f, 0.5f});
    ASSERT_NE(place.Canvas, nullptr) << item.Owner().Name() << " is on no canvas";
    Game.Tap(place.Canvas->CanvasToScreen(place.InCanvas));
}

void Journey::DragOn(const engine::Component& item, engine::Vec2 from, engine::Vec2 to) {
    const Place start = PlaceOn(item, from);
    const Place end = PlaceOn(item, to);
    // Both ends lie on the same item and so share a canvas; one check covers them.
    ASSERT_NE(start.Canvas, nullptr) << item.Owner().Name() << " is on no canvas";
    Game.Drag(start.Canvas->CanvasToScreen(start.InCanvas),
              start.Canvas->CanvasToScreen(end.InCanvas), 6);
}

// Before "::" only types and namespaces are looked up, so Swipe here names the class and not this
// method.
void Journey::Swipe(Swipe::SwipeDirection direction) {
    scenes_test::SwipeFromTheMiddle(Game, direction);
}

void Journey::DoubleTap() {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    // No frames are run between the taps here, which keeps them close enough to count as one
    // double tap.
    Game.Tap(middle);
    Game.Tap(middle);
}

void Journey::Play() {
    const engine::ui::Button& play = *Menus().m_MenuMain2->TapToPlay;
    // The title slides its buttons in; the finger waits until Play can be reached.
    ASSERT_TRUE(Game.RunUntil([&] { return Reachable(play); })) << "Play never came within reach";
    TapOn(play);
}

void Journey::SettleIntoRun() {
    EXPECT_TRUE(Game.RunUntil([] { return !TempData::InCutscene; }));
}

void Journey::Quit() {
    // The callbacks go first so that preferences they set are included in the flush, for a later
    // start on the same data folder.
    engine::World::Instance().RaiseQuit();
    platform::PreferenceStore::Shared().Flush();
}

NMenuManager& Journey::Menus() const { return *NMenuManager::Manager; }
MenuPlay& Journey::HeadsUp() const { return *Menus().m_MenuPlay; }
MenuPause& Journey::Pause() const { return *Menus().m_MenuPause; }
GamePlayer& Journey::Runner() const { return *GamePlayer::m_GamePlayer; }

float Journey::PetZ() const {
    // Zero also stands for having no pet transform, not only for a pet at z 0.
    const engine::Transform* pet = Runner().PlayerTransform();
    return pet ? pet->Position().z : 0;
}

std::optional<Swipe::SwipeDirection> SwipeAskedFor(std::string_view prompt) {
    using Direction = Swipe::SwipeDirection;
    if (!prompt.starts_with("Swipe ")) return std::nullopt;
    // Drops the six characters of "Swipe ", so "Swipe Up To\nJump!" becomes "Up To\nJump!" and
    // gives Up. "Double Tap For Rainbow Shield!" has already returned nothing.
    prompt.remove_prefix(6);
    if (prompt.starts_with("Left")) return Direction::Left;
    if (prompt.starts_with("Right")) return Direction::Right;
    if (prompt.starts_with("Up")) return Direction::Up;
    if (prompt.starts_with("Down")) return Direction::Down;
    return std::nullopt;
}

}  // namespace journeys
