/*
 * Plays single events on the real game scene and checks what they do to the pet, the timers and
 * the track. A test builds a RealRun, brings it to the running state, then places an obstacle or
 * pickup ahead of the pet or sets a TempData field to start an event. Game time moves only when
 * the test asks for it, by frames, by a duration or until a condition holds. The TempData and
 * SaveData statics are shared with the game code, so tests both steer and observe the run through
 * them. Some tests swap in their own tiles and segments, so that they know which track is laid.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "menus/NMenuManager.h"
#include "runner/motion/PlayerMovement.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "track/PoolingManager.h"
#include "track/ZQManagedObject.h"
#include "track/csVelloway.h"
#include "track/obstacles/RainbowWall.h"
#include "track/obstacles/WZObstacle.h"
#include "track/stCell.h"

namespace scenes_test {
namespace {

using Direction = Swipe::SwipeDirection;
using Kind = WZObstacleType;

// True from either sign of the end: the runner is no longer alive, or the revive offer is already
// up. A caller that needs the offer itself has to wait for that flag separately.
bool Dead(const RealRun& run) { return !run.Alive() || run.Runner().m_IsInResurrectionMenu; }

// Puts a pickup of the track's own model in the pet's lane, `ahead` units in front of it.
void PlacePickup(RealRun& run, PowerUpType kind, float ahead) {
    const engine::Vec3 at{run.Pet().x, 0.5f, run.Pet().z + ahead};
    const engine::Template* model = run.Track().GetPowerupObject(kind);
    // Checks both the pointer and the template it points to. A failure here returns from this
    // helper only, so the calling test goes on without the pickup and fails at its later checks as
    // well.
    ASSERT_TRUE(model && *model);
    // The pickup is filed under the cell that covers its own z, which may lie beyond the one the
    // pet is in.
    run.CellAt(at.z).PowerUps.emplace_back(PoolingManager::Create(*model, at), kind);
}

// Gives -1 when the model has no Animation or the clip has no state. A real clip time of 0
// therefore stays distinct from a missing clip, which is why the tests first assert that the time
// is at least 0.
float ClipTime(const engine::GameObject& model, const char* clip) {
    const auto* animation = model.GetComponent<engine::Animation>();
    const engine::AnimationState* state = animation ? animation->State(clip) : nullptr;
    return state ? state->Time() : -1;
}

TEST(RunEvents, ThePauseScreenFreezesThePetsGallopAndTheBirdsWingsUntilPlayGoesOn) {
    RealRun run;
    run.PlayRunning();
    // Set 40 units ahead and off to the side at x 1.5, so the pet doesn't reach the flock in the
    // few frames that run here.
    WZObstacle& birds = run.PlaceObstacle(Kind::FLYING_BIRDS, {1.5f, 0, run.Pet().z + 40});
    run.Game.Frames(5);
    const engine::GameObject& pet = *run.Runner().m_PlayerObject.Get();
    const engine::GameObject& flock = *birds.ObjectMesh->SceneObject();
    ASSERT_GE(ClipTime(pet, "run"), 0);
    ASSERT_GE(ClipTime(flock, "idle"), 0);

    NMenuManager::Manager->DisplayPauseMenu();
    // The pause gets two frames to take hold before the reference times are read; read earlier,
    // they could still include a last step of movement.
    run.Game.Frames(2);
    ASSERT_EQ(TempData::GameState, GameState::Pause);
    const float gallop = ClipTime(pet, "run");
    const float wings = ClipTime(flock, "idle");
    run.Game.Run(1);
    // Compared exactly, since a paused clip may not advance by any amount.
    EXPECT_EQ(ClipTime(pet, "run"), gallop);
    EXPECT_EQ(ClipTime(flock, "idle"), wings);

    // State and flag are both put back by hand, in place of the count-down that does it in play.
    TempData::GameState = GameState::Playing;  // as the resume count-down ends
    TempData::IsPaused = false;
    run.Game.Frames(10);
    EXPECT_GT(ClipTime(pet, "run"), gallop);
    EXPECT_GT(ClipTime(flock, "idle"), wings);
}

// The tutorial stops the runner before its first jump until the player swipes up: the pet
// stands still there rather than galloping on the spot, and gallops again once it jumps.
TEST(RunEvents, ThePetStandsStillWhereTheTutorialWaitsForItsJump) {
    // The level has a single tile, so the track can't offer anything but the jumping lesson.
    // TutorialDone is false because the slow-down belongs to a player who is still learning.
    RealRun run{{.Tiles = R"({"Tiles": [{"Name": "Tutorial Slow Jumping", "Type": "Run"}]})",
                 .Segments = R"({"Segments": [{"Name": "Lesson", "location": "Tutorial",
                     "Tiles": ["Tutorial Slow Jumping", "Tutorial Slow Jumping"],
                     "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
                     "TimeUntilNextAllowed": "0"}]})",
                 .TutorialDone = false}};
    run.PlayRunning();
    // The slow-down closes on its stopping point without ever quite reaching it.
    constexpr float kAllButStopped = 1e-3f;
    ASSERT_TRUE(run.Game.RunUntil([] { return TempData::TutorialSpeed < kAllButStopped; }, 30));
    const engine::GameObject& pet = *run.Runner().m_PlayerObject.Get();
    const float waiting = ClipTime(pet, "run");
    run.Game.Run(1);
    // Not an exact comparison as in the pause test: the speed here is tiny but not zero, so the
    // clip may still creep.
    EXPECT_NEAR(ClipTime(pet, "run"), waiting, kAllButStopped) << "no gallop on the spot";

    run.Swipe(Direction::Up);
    ASSERT_TRUE(run.Game.RunUntil([] { return TempData::TutorialSpeed == 1; }, 3));
    run.Game.Run(1.5);  // the jump and its landing, and the gallop again
    const float landed = ClipTime(pet, "run");
    run.Game.Run(0.5);
    // Half a second has to move the clip by more than 0.25, so a pet that only crawls after
    // landing doesn't pass.
    EXPECT_GT(ClipTime(pet, "run"), landed + 0.25f);
}

TEST(RunEvents, EachPowerUpOfTheTrackStartsItsTimerWhenThePetRunsThroughIt) {
    RealRun run;
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(2));
    // Pairs each kind with the address of its timer, so the value is read after the pickup and not
    // when the table is built.
    for (const auto& [kind, timer] :
         {std::pair{PowerUpType::Magnet, &TempData::MagnetTimeRemaining},
          {PowerUpType::ScoreMultiplier, &TempData::ScoreMultiplierTimeRemaining},
          {PowerUpType::DoubleJump, &TempData::DoubleJumpTimeRemaining}}) {
        PlacePickup(run, kind, 6);
        // Runs 2 units past the pickup before looking. With the pet at z 20, the pickup lies at 26
        // and the check comes at 28; the next one is then placed from there, at about 34.
        ASSERT_TRUE(run.RunTo(run.Pet().z + 8));
        EXPECT_GT(*timer, 0) << int(kind);
    }
    EXPECT_EQ(TempData::PowerupsCollected, 3);
}

TEST(RunEvents, AShieldOrASuperBoostCarriesThePetThroughTheWorldsObstacles) {
    RealRun run;
    // Exactly one shield is in stock, so the count of 0 further down shows that it was spent.
    SaveData::SetHelmet(1);
    run.PlayRunning();
    run.Swipe(Direction::Up);  // no jump: the pet meets the post box on the ground
    run.Game.Frames(60);
    run.Game.PressKey(platform::Key::Space);  // the desktop's double tap spends a shield
    run.Game.Frames(2);
    ASSERT_GT(TempData::InvincibilityTimeRemaining, 0);
    // The rainbow bubble that every run pet wears shows through the runner's shield material.
    const std::shared_ptr<engine::Material> shield = run.Runner().rainbowMaterial;
    ASSERT_NE(shield, nullptr);
    EXPECT_FLOAT_EQ(shield->GetFloat("_Alpha"), 0.9f);
    const auto renderers =
        run.Runner().m_PlayerObject.Get()->GetComponentsInChildren<engine::MeshRenderer>();
    // Looks for the runner's own material object among those of the pet's renderers; another
    // material with the same alpha wouldn't count.
    EXPECT_TRUE(std::ranges::any_of(renderers, [&](const engine::MeshRenderer* renderer) {
        return std::ranges::count(renderer->Materials(), shield) > 0;
    })) << "the pet wears the bubble";
    run.PlaceObstacle(Kind::POST_BOX, {run.Pet().x, 0, run.Pet().z + 15});
    // Goes 10 units beyond the post box, so the pet has to have passed it and not merely
    // approached it.
    ASSERT_TRUE(run.RunTo(run.Pet().z + 25));
    EXPECT_EQ(SaveData::Helmet(), 0);

    // Ends the shield, so that only the boost can carry the pet through the tree.
    TempData::InvincibilityTimeRemaining = 0;
    TempData::SuperBoostLevel = 1;  // as the heads-up display's button does
    TempData::IsSuperBoosting = true;
    run.Game.Frames();
    ASSERT_EQ(run.Runner().currentPlayerState, PlayerState::SuperBoost);
    run.PlaceObstacle(Kind::TREE, {run.Pet().x, 0, run.Pet().z + 30});
    ASSERT_TRUE(run.RunTo(run.Pet().z + 40));
    EXPECT_EQ(run.Runner().currentPlayerState, PlayerState::SuperBoost);
}

TEST(RunEvents, ACoinSprintSweepsItsRainbowClearsTheTrackAheadAndThrowsRings) {
    // Each run tile brings a bench, which leaves the sprint something to clear and makes ordinary
    // track easy to tell from the empty straights.
    RealRun run{{.Tiles = R"({"Tiles": [{"Name": "Benches", "Type": "Run", "Obstacles": [
        {"type": "BENCH", "locationNodes": ["0,0,0"], "activationDistance": "0",
         "rotationActivationDistance": "0", "speed": "0"}]}]})",
                 .Segments = R"({"Segments": [{"Name": "Benches", "Tiles": ["Benches"],
        "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})"}};
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(1));
    // Fills the sprint meter to its threshold; the next frame has to notice this and start the
    // sprint.
    TempData::CoinSprint = TempData::CoinSprintValue;
    run.Game.Frames();
    ASSERT_TRUE(TempData::CoinSprintEnabled);
    RainbowWall& rainbow = *run.Track().RainbowObject;
    EXPECT_TRUE(rainbow.Owner().ActiveInHierarchy());
    // Read once, just after the start. The loop below measures obstacles against this position,
    // not against wherever the rainbow is by then.
    const float wall = rainbow.GetTransform().Position().z;
    EXPECT_GT(wall, run.Pet().z);
    run.Game.Run(0.6);
    for (const auto& cell : run.Track().m_cells)
        for (const auto& obstacle : cell->m_ObstacleList)
            EXPECT_LE(obstacle->ObjectMesh->Transform()->Position().z, wall)
                << "cleared beyond the rainbow";
    // The track goes on with the segments already queued, then with empty straights.
    const int lastBefore = run.Track().m_cells.back()->id;
    // A last cell with a higher id means that a new one has been laid since lastBefore was read.
    ASSERT_TRUE(run.Game.RunUntil([&] { return run.Track().m_cells.back()->id > lastBefore; }, 20));
    ASSERT_TRUE(TempData::CoinSprintEnabled);
    EXPECT_EQ(run.Track().m_cells.back()->TileDefinition, ZQTile::StraightEmpty());
    std::size_t rings = 0;
    for (const auto& cell : run.Track().m_cells) rings += cell->m_CoinCircles.size();
    EXPECT_GT(rings, 0u);
    ASSERT_TRUE(run.Game.RunUntil([] { return !TempData::CoinSprintEnabled; }, 30));
    EXPECT_TRUE(run.Game.Logged("COIN SPRINT"));
    run.Game.Run(8);  // the track grows from the level's segments again
    EXPECT_EQ(run.Track().m_cells.back()->TileDefinition->Name, "Benches");
    EXPECT_TRUE(run.Alive());
}

TEST(RunEvents, AnArmedDeathRocketSmashesThroughAndTheTrackAheadIsLaidAfresh) {
    RealRun run;
    run.PlayRunning();
    TempData::ShouldDeathRocket = true;
    run.PlaceObstacle(Kind::TREE, {run.Pet().x, 0, run.Pet().z + 15});
    ASSERT_TRUE(run.Game.RunUntil(
        [&] { return run.Runner().currentPlayerState == PlayerState::DeathRocket; }, 5));
    // The flag is used up when the rocket starts, so one arming gives one flight.
    EXPECT_FALSE(TempData::ShouldDeathRocket);
    // Checked as soon as the state changes: the obstacles have to be gone by then, including the
    // tree that set the rocket off.
    for (const auto& cell : run.Track().m_cells) EXPECT_TRUE(cell->m_ObstacleList.empty());
    run.Game.Run(3);
    EXPECT_GT(run.Pet().y, 3);  // flying
    EXPECT_EQ(run.Track().m_cells.back()->TileDefinition, ZQTile::StraightEmpty());
    ASSERT_TRUE(run.Game.RunUntil([&] { return Dead(run); }, 30));
}

TEST(RunEvents, APondDrownsThePetAndARevivePutsItOnAFreshTrack) {
    RealRun run;
    run.PlayRunning();
    ASSERT_TRUE(run.RunTo(3));
    run.PlaceObstacle(Kind::POND, {run.Pet().x, 0, run.Pet().z + 12});
    ASSERT_TRUE(run.Game.RunUntil([&] { return Dead(run); }, 5));
    EXPECT_EQ(run.Runner().deathAnim, WZObstacleDefinition::AnimationType::SWIM);
    // Dead may turn true before the offer is up, so the test waits again for the offer that
    // OnMenuResurrect answers.
    ASSERT_TRUE(run.Game.RunUntil([&] { return run.Runner().m_IsInResurrectionMenu; }, 5));

    run.Runner().OnMenuResurrect();  // as the revive offer does once it is paid for
    ASSERT_TRUE(run.Game.RunUntil([&] { return run.Alive(); }, 2));
    const auto& cells = run.Track().m_cells;
    // The revive starts the track over: the pet's cell is the first in the list and sits at the
    // origin, and the next two are empty straights, so nothing stands in its way at once.
    EXPECT_EQ(TempData::PlayerCurrentCell, cells.front());
    EXPECT_EQ(cells.front()->CellPosition, engine::Vec3{0});
    EXPECT_EQ(cells[1]->TileDefinition, ZQTile::StraightEmpty());
    EXPECT_EQ(cells[2]->TileDefinition, ZQTile::StraightEmpty());
    const float before = run.Pet().z;
    run.Game.Run(3);
    // More than 20 units in 3 seconds is an average above 6.6 a second, which a pet that is alive
    // but stuck wouldn't reach.
    EXPECT_GT(run.Pet().z, before + 20);
    EXPECT_TRUE(run.Alive());
}

TEST(RunEvents, RunningOverAnAreaTransitionTakesTheTrackIntoTheNextArea) {
    // Six lawns lead up to the gate. The three other areas share the one tile Street, so the tile
    // check below holds whichever area the game picks, while the sub-theme and the model name tell
    // the areas apart.
    RealRun run{{.Tiles = R"({"Tiles": [{"Name": "Lawn", "Type": "Run"},
        {"Name": "Park Gate", "Type": "AreaTransition"}, {"Name": "Street", "Type": "Run"}]})",
                 .Segments = R"({"Segments": [
        {"Name": "Park", "Tiles": ["Lawn", "Lawn", "Lawn", "Lawn", "Lawn", "Lawn", "Park Gate"],
         "location": "Park",
         "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"},
        {"Name": "Elsewhere", "Tiles": ["Street"], "location": "City", "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"},
        {"Name": "Elsewhere 2", "Tiles": ["Street"], "location": "City2", "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"},
        {"Name": "Elsewhere 3", "Tiles": ["Street"], "location": "Park2", "MinSpawnDistance": "0",
         "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})"}};
    ASSERT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Park1);
    run.PlayRunning();
    ASSERT_TRUE(
        run.Game.RunUntil([] { return TempData::CurrentSubTheme != enCellSubTheme::Park1; }, 60));
    const enCellSubTheme area = TempData::CurrentSubTheme;
    // Time for the cells laid before the transition to be left behind, so that the cell examined
    // next belongs to the new area.
    run.Game.Run(20);
    const stCell& ahead = *run.Track().m_cells[3];
    EXPECT_EQ(ahead.TileDefinition->Name, "Street");
    EXPECT_EQ(ahead.CellSubTheme, area);
    // Park2 has to use a model with Park_Var2 in its name; for any other area the name has to
    // contain City, which covers both city variants.
    EXPECT_NE(ahead.CellModel()->Name().find(area == enCellSubTheme::Park2 ? "Park_Var2" : "City"),
              std::string::npos);
    EXPECT_TRUE(run.Alive());
}

}  // namespace
}  // namespace scenes_test
