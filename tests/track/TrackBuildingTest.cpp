/*
 * Builds whole tracks, mostly from small level files written in the tests, and follows them
 * through starts, runs, area changes, sprints, revives and broken data. Tiles wait in
 * TempData::TileSpawnList until the track places them as cells; filling that queue and emptying it
 * can fall on different frames, so several tests look at both the queue and the cells. The run
 * controller tests use the same scene to check what starting, ending and pausing do to the track.
 * Area, runner and game state are shared through TempData, so the order in which a test sets them
 * matters.
 */
#include <algorithm>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "editor/REMain.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "platform/Input.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/support/MissionWatch.h"
#include "track/TrackFixture.h"
#include "track/WZSegmentManager.h"

namespace track_test {
namespace {

using testing::Each;
using testing::ElementsAre;

std::size_t CoinsOn(const stCell& cell) { return cell.m_Coins.size(); }

TEST(TrackBuilding, AFreshStartTrackPlacesEveryQueuedTileAndDressesOnlyTheFirstSix) {
    TrackScene scene;
    // The start cell, one empty straight, then whole segments until seven tiles were queued.
    EXPECT_THAT(scene.TileNames(),
                ElementsAre("", "Straight empty", "Road", "Road", "Road", "Road", "Road", "Road"));
    EXPECT_TRUE(TempData::TileSpawnList.empty());
    const auto& cells = scene.Cells();
    EXPECT_EQ(cells[0]->CellType, enCellType::StartTile);
    EXPECT_EQ(TrackScene::ModelName(*cells[0]), "Env/Start/Pet_StartTile2");  // in Park1
    for (std::size_t place = 0; place < cells.size(); ++place) {
        stCell& cell = *cells[place];
        // Cells are 39.99 long and laid end to end, so the third starts its count at 79.98 and the
        // eighth at 279.93.
        EXPECT_NEAR(cell.CellPosition.z, stCell::kLength * float(place), 1e-3);
        EXPECT_EQ(cell.CellPosition.x, 0);
        EXPECT_EQ(cell.CellDirection, enCellDir::North);
        EXPECT_EQ(cell.HasInitialized, place < csVelloway::kDressedCells) << place;
        EXPECT_EQ(cell.CellModel() != nullptr, place < csVelloway::kDressedCells) << place;
        // Obstacles are set up on cells that have no model yet, so this flag runs ahead of
        // HasInitialized on the far cells; the start cell gets none.
        EXPECT_EQ(cell.HasInitializedObstacles, place > 0) << place;
        if (place == 0) continue;
        // The last cell has no successor, so both sides become -1 there instead of following a
        // null pointer.
        EXPECT_EQ(cell.GetNextCell() ? cell.GetNextCell()->id : -1,
                  place + 1 < cells.size() ? cells[place + 1]->id : -1);
        EXPECT_EQ(cell.Previous(), cells[place - 1]);
        EXPECT_EQ(cell.CellSubTheme, enCellSubTheme::Park1);
    }
    EXPECT_EQ(TrackScene::ModelName(*cells[2]), "Env/PetPark1/Pet_Park_Var1_Tile_Straight");
    // The starting coins stand on the start cell, the tile's coins on dressed road cells only.
    const std::set<std::size_t> patterns{7, 9, 10};
    // The starting pattern varies from build to build, so its size is checked against a set and
    // printed when it does not fit.
    EXPECT_TRUE(patterns.contains(CoinsOn(*cells[0]))) << CoinsOn(*cells[0]);
    EXPECT_EQ(CoinsOn(*cells[1]), 0u);
    EXPECT_EQ(CoinsOn(*cells[2]), 2u);
    // Coin places are given relative to the cell, so this one is at z = 79.98 + 15 = 94.98.
    const engine::Vec3 secondCoin = cells[2]->CellPosition + engine::Vec3{1.5f, 0.5f, 15};
    EXPECT_EQ(cells[2]->m_Coins[1]->Position, secondCoin);
    EXPECT_EQ(CoinsOn(*cells[7]), 0u);
}

TEST(TrackBuilding, TheTutorialFollowsTheStartCellDirectlyWithoutStartingCoins) {
    TrackScene scene{
        {.Tiles = TilesFile({Tile("Road"), Tile("Tutorial Swipe Left")}),
         .Segments = SegmentsFile({Segment("Lesson", {"Tutorial Swipe Left"}, "Tutorial"),
                                   Segment("Road", {"Road"}, "City")}),
         .CompletedTutorial = false}};
    EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Tutorial);
    const auto names = scene.TileNames();
    // The start cell and seven queued tiles. The lesson has a single tile, so it is queued again
    // and again until there are seven, with no empty straight before it.
    ASSERT_EQ(names.size(), 8u);
    EXPECT_THAT(std::vector(names.begin() + 1, names.end()),
                Each(std::string{"Tutorial Swipe Left"}));
    EXPECT_EQ(CoinsOn(*scene.Cells()[0]), 0u);
    // The tutorial has its own area value but borrows the straight model of the first city.
    EXPECT_EQ(TrackScene::ModelName(*scene.Cells()[1]), "Env/PetCity1/Pet_City_Var1_Tile_Straight");
}

TEST(TrackBuilding, CellsAreReleasedOnlyOnceTheRunnerPassesTheMiddleOfTheSecondCell) {
    TrackScene scene;
    scene.StartRun();
    const auto first = scene.Cells()[0];
    const auto second = scene.Cells()[1];
    // None of these may release a cell: the runner is on the first cell, or on the second but not
    // beyond its middle. Exactly 0.5 still counts as not beyond.
    for (const auto& [place, timer] : {std::pair{0u, 0.9f}, {1u, 0.4f}, {1u, 0.5f}}) {
        scene.StandOn(place, timer);
        scene.Game.Frames();
        EXPECT_EQ(scene.Cells().size(), 8u);
        EXPECT_EQ(scene.Cells()[0], first);
    }
    // Kept before the release so that the model can still be checked once the cell has let go of
    // it.
    const auto firstModel = first->CellModel();
    scene.StandOn(1, 0.51f);
    scene.Game.Frames();
    ASSERT_EQ(scene.Cells().size(), 7u);  // seven cells: nothing is queued
    EXPECT_EQ(scene.Cells()[0], second);
    EXPECT_FALSE(firstModel->ActiveInScene());
    EXPECT_FALSE(first->HasInitialized);
    EXPECT_TRUE(TempData::TileSpawnList.empty());
    EXPECT_TRUE(scene.Cells()[5]->HasInitialized);  // the new sixth cell is dressed

    // Places count from the current front of the track. The old first cell is gone, so place 1 is
    // now the cell after the one used above.
    scene.StandOn(1, 0.6f);
    scene.Game.Frames();
    ASSERT_EQ(scene.Cells().size(), 6u);
    scene.Game.Frames();  // six cells: the queue fills, but nothing is placed yet
    // Segments are queued whole, so a refill can go past the seven tiles it aims for; here it ends
    // at eight.
    EXPECT_EQ(TempData::TileSpawnList.size(), 8u);
    EXPECT_EQ(scene.Cells().size(), 6u);
    scene.StandOn(1, 0.6f);
    scene.Game.Frames();  // the next release places everything queued at once
    // Six cells lose the front one and gain the eight queued tiles, 13 in all.
    EXPECT_EQ(scene.Cells().size(), 5u + 8u);
    EXPECT_TRUE(TempData::TileSpawnList.empty());
    EXPECT_THAT(scene.Cells(),
                Each(testing::Property(&std::shared_ptr<stCell>::get,
                                       testing::Field(&stCell::HasInitializedObstacles, true))));
}

TEST(TrackBuilding, ALongRunKeepsOnlyTheCellsAroundTheRunnerAlive) {
    TrackScene scene;
    scene.StartRun();
    // Weak pointers keep no cell alive, so the record can show at the end which cells were really
    // freed.
    std::vector<std::weak_ptr<stCell>> made;
    std::set<int> seen;
    // The limits are checked after every second of the run, so a track that grows too long or
    // falls behind is caught on the way and not only at the end.
    for (int second = 0; second < 600; ++second) {
        scene.RunFor(1, 2.0f);
        for (const auto& cell : scene.Cells())
            if (seen.insert(cell->id).second) made.push_back(cell);
        // The runner is always on the first or second cell of a track at least five long.
        const auto at = std::ranges::find(scene.Cells(), TempData::PlayerCurrentCell);
        // If the runner were on no cell of the track, the search would return the end and the
        // distance would be the track's length, which fails this check as well.
        ASSERT_LE(at - scene.Cells().begin(), 1);
        ASSERT_GE(scene.Cells().size(), 5u);
        ASSERT_LE(scene.Cells().size(), 14u);
    }
    EXPECT_GT(made.size(), 1000u);
    const auto alive =
        std::ranges::count_if(made, [](const auto& cell) { return !cell.expired(); });
    // The released cells are freed: only the track and the cell behind the runner remain.
    EXPECT_LE(std::size_t(alive), scene.Cells().size() + 1);
    EXPECT_EQ(scene.Pool->GetTransform().ChildCount() < 200, true);  // the pools stop growing
}

TEST(TrackBuilding, AnAreaTransitionCellMovesTheTrackIntoOneOfThreeAreas) {
    TrackScene scene{{.Tiles = TilesFile({Tile("Park Gate", "AreaTransition"), Tile("City Road"),
                                          Tile("City2 Road"), Tile("Park2 Road")}),
                      .Segments = SegmentsFile({Segment("Gate", {"Park Gate"}, "Park"),
                                                Segment("City", {"City Road"}, "City"),
                                                Segment("City2", {"City2 Road"}, "City2"),
                                                Segment("Park2", {"Park2 Road"}, "Park2")})}};
    const std::map<enCellSubTheme, std::pair<std::string, std::string>> expected{
        {enCellSubTheme::City1, {"City Road", "Env/PetPark1/Pet_Park_Var1_Tile_to_City1"}},
        {enCellSubTheme::City2, {"City2 Road", "Env/PetPark1/Pet_Park_Var1_Tile_to_City2"}},
        {enCellSubTheme::Park2, {"Park2 Road", "Env/PetPark1/Pet_Park_Var1_Tile_to_Park2"}}};
    std::map<enCellSubTheme, int> drawn;
    // The area behind the gate is drawn at random, so the track is rebuilt sixty times. An even
    // draw gives about twenty for each area, well above the count asked for below.
    for (int track = 0; track < 60; ++track) {
        // Set again in every round, because building past the gate leaves the current area at the
        // one just drawn.
        TempData::CurrentSubTheme = enCellSubTheme::Park1;
        scene.Track->RecreateCells();
        const auto& cells = scene.Cells();
        // The start cell and one empty straight come first, so the only tile of the park segment
        // is the third cell.
        const stCell& gate = *cells[2];
        ASSERT_EQ(gate.CellType, enCellType::AreaTransition);
        const enCellSubTheme area = gate.ToTheme();
        ASSERT_TRUE(expected.contains(area));
        ++drawn[area];
        EXPECT_EQ(TempData::CurrentSubTheme, area);
        EXPECT_EQ(TrackScene::ModelName(gate), expected.at(area).second);
        // The gate is the last cell of the old area; the rest regrew in the new one.
        ASSERT_GT(cells.size(), 4u);
        for (std::size_t place = 3; place < cells.size(); ++place) {
            EXPECT_EQ(cells[place]->TileDefinition->Name, expected.at(area).first);
            EXPECT_EQ(cells[place]->CellSubTheme, area);
            EXPECT_NEAR(cells[place]->CellPosition.z, stCell::kLength * float(place), 1e-3);
        }
    }
    for (const auto& [area, count] : drawn) EXPECT_GT(count, 8) << int(area);
}

TEST(TrackBuilding, ACoinBurstStandsWithoutAModelButWithEverythingItsTileHolds) {
    TrackScene scene{{.Tiles = TilesFile({Tile("Burst", "CoinBurst",
                                               R"(, "CoinLocations": ["0,0.5,5"],
                                                  "Obstacles": [)" +
                                                   Obstacle("BENCH") + "]")}),
                      .Segments = SegmentsFile({Segment("Bursts", {"Burst"})})}};
    const stCell& burst = *scene.Cells()[2];
    EXPECT_EQ(burst.CellType, enCellType::CoinBurst);
    EXPECT_TRUE(burst.HasInitialized);
    // HasInitialized is true although there is no model, so the flag says that the cell was
    // dressed and not that it has a model to show.
    EXPECT_EQ(burst.CellModel(), nullptr);
    EXPECT_EQ(CoinsOn(burst), 1u);
    ASSERT_EQ(burst.m_ObstacleList.size(), 1u);
    EXPECT_EQ(burst.m_ObstacleList[0]->ObjectMesh->Name(), "Obstacle 1");
}

TEST(TrackBuilding, ACoinSprintGrowsEmptyStraightsAndItsEndRegrowsTheAreaOfTheLastCell) {
    TrackScene scene{{.Tiles = TilesFile({Tile("City Road"), Tile("City2 Road")}),
                      .Segments = SegmentsFile({Segment("City", {"City Road"}, "City"),
                                                Segment("City2", {"City2 Road"}, "City2")})}};
    // The area must be set before the rebuild, since the segments are drawn for the area current
    // at that moment.
    TempData::CurrentSubTheme = enCellSubTheme::City2;
    scene.Track->RecreateCells();
    scene.StartRun();
    TempData::CurrentSubTheme = enCellSubTheme::City2;
    TempData::CoinSprintEnabled = true;
    // Long enough for the road cells to be released, so that only empty straights without coins
    // are left.
    scene.RunFor(40, 1.0f);
    EXPECT_EQ(scene.TileNames().back(), "Straight empty");
    for (const auto& cell : scene.Cells()) EXPECT_EQ(CoinsOn(*cell), 0u);

    TempData::CoinSprintEnabled = false;
    // With the shared value wiped, the area can only come back from the cells: the empty straights
    // of the sprint still carry City2, and the rebuild reads it from the last one.
    TempData::CurrentSubTheme = enCellSubTheme::Default;  // the sprint knows nothing of areas
    const auto runner = TempData::PlayerCurrentCell;
    WZSegmentManager::ResetData();  // as the end of a sprint does
    scene.Track->DestroyAndCreate(false, true);
    EXPECT_TRUE(scene.Game.Logged("COIN SPRINT"));
    EXPECT_TRUE(scene.Game.Logged("correcting area Transition"));
    EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::City2);
    const auto& cells = scene.Cells();
    ASSERT_GT(cells.size(), 4u);
    // The runner's cell and the one after it survive the rebuild, so the road does not change
    // under the runner and new tiles join on further ahead.
    EXPECT_EQ(cells[0], runner);
    EXPECT_EQ(cells[1], runner->GetNextCell());
    EXPECT_EQ(cells[3]->TileDefinition->Name, "City2 Road");  // no empty straights first
}

TEST(TrackBuilding, AReviveStartsOnAFreshCellAtTheOriginBeforeTwoEmptyStraights) {
    TrackScene scene;
    scene.StartRun();
    scene.RunFor(20, 1.0f);
    scene.Track->CreateResurrectionCells();
    const auto& cells = scene.Cells();
    // The revive moves the runner onto the new cell, so the run goes on from the origin and not
    // from where it stopped.
    EXPECT_EQ(TempData::PlayerCurrentCell, cells[0]);
    EXPECT_EQ(cells[0]->CellType, enCellType::Run);
    EXPECT_EQ(cells[0]->CellPosition, engine::Vec3{0});
    // A cell without a tile shows up as an empty name, which is why the list below starts with
    // one.
    EXPECT_EQ(cells[0]->TileDefinition, nullptr);
    const auto names = scene.TileNames();
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 4),
                ElementsAre("", "Straight empty", "Straight empty", "Road"));
}

TEST(TrackBuilding, PlacingFromAnEmptyQueueChangesNothing) {
    TrackScene scene;
    const std::size_t before = scene.Cells().size();
    // The start build has already used up the queue, so there is nothing to place; the call says
    // so by returning false and adds no cell.
    EXPECT_FALSE(scene.Track->CreateNextCell(scene.Cells().back(), 0));
    EXPECT_EQ(scene.Cells().size(), before);
}

TEST(TrackBuilding, LevelDataThatFailToLoadNameTheFileAndLeaveAnEmptyTrackThatRuns) {
    // The tile loading stops at the broken tile, so the road after it never loads and the
    // segments that name the road are refused in turn.
    TrackScene scene{{.Tiles = TilesFile({Tile("Broken", "Bridge"), Tile("Road")})}};
    EXPECT_TRUE(scene.Game.Logged("ServerData_tiles"));
    EXPECT_TRUE(scene.Game.Logged("\"Broken\""));
    EXPECT_TRUE(scene.Game.Logged("ServerData_segments"));
    const auto names = scene.TileNames();
    // With no segment left to draw, the track fills up with empty straights behind the start cell,
    // so broken data still give a road to run on.
    EXPECT_THAT(std::vector(names.begin() + 1, names.end()), Each(std::string{"Straight empty"}));
    scene.StartRun();
    scene.RunFor(30, 1.0f);
    // Ids rise as cells are made, so an id above 30 shows that the track went on growing during
    // the run.
    EXPECT_GT(scene.Cells().back()->id, 30);
    EXPECT_EQ(scene.TileNames().back(), "Straight empty");
}

TEST(TrackBuilding, SegmentsSavedWithoutTilesAreNeverDrawnSoTheTrackStillRuns) {
    TrackScene scene{{.Segments = SegmentsFile(
                          {Segment("Unfinished", {}), Segment("Also unfinished", {}, "City")})}};
    // A segment without tiles adds nothing to the queue, so drawing such segments until the queue
    // is long enough would never end. Reaching this line already shows that they are passed over.
    EXPECT_GE(scene.Cells().size(), csVelloway::kTrackCells);
    scene.StartRun();
    scene.RunFor(30, 1.0f);
    EXPECT_GT(scene.Cells().back()->id, 30);
    const auto names = scene.TileNames();
    EXPECT_THAT(std::vector(names.begin() + 1, names.end()), Each(std::string{"Straight empty"}));
}

TEST(RunController, StartsInTheTutorialUntilItIsDoneAndOnlyEverUpright) {
    TrackScene scene{{.CompletedTutorial = false}};
    EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Tutorial);
    EXPECT_EQ(TrackScene::ModelName(*scene.Cells()[0]), "Env/Start/Pet_StartTile");
    const engine::Screen::Rotations& turns = engine::Screen::AllowedRotations();
    EXPECT_TRUE(turns.Portrait && turns.PortraitUpsideDown && turns.Automatic);
    EXPECT_FALSE(turns.LandscapeLeft || turns.LandscapeRight);
}

TEST(RunController, WhilePausedTheCoinsSpinAndTheTrackGrowsButNothingElseMoves) {
    TrackScene scene{{.Tiles = TilesFile(
                          {Tile("Bench", "Run", R"(, "Obstacles": [)" + Obstacle("BENCH") + "]")}),
                      .Segments = SegmentsFile({Segment("Benches", {"Bench"})})}};
    scene.StartRun();
    // The reference points into the list of the third cell. Only the first cell is released below,
    // so it stays valid to the end.
    const auto& bench = scene.Cells()[2]->m_ObstacleList[0];
    TempData::IsPaused = true;
    const float spin = scene.Coins->rot;
    scene.Game.Frames(30);
    EXPECT_NEAR(scene.Coins->rot - spin, 90, 1e-3);  // half a second at 180 degrees a second
    // A running cell switches its obstacles on during its update, which a pause skips; the first
    // frame after the pause turns the bench on.
    EXPECT_FALSE(bench->ObjectMesh->SceneObject()->ActiveSelf());  // the cells stand still
    const auto first = scene.Cells()[0];
    scene.StandOn(1, 0.6f);
    scene.Game.Frames();
    EXPECT_NE(scene.Cells()[0], first);  // the track still tops itself up

    TempData::IsPaused = false;
    scene.Game.Frames();
    EXPECT_TRUE(bench->ObjectMesh->SceneObject()->ActiveSelf());
    // The title screen goes further than a pause: the coins, which spin on through a pause, stand
    // still here.
    TempData::GameState = GameState::MainMenu;
    const float still = scene.Coins->rot;
    scene.Game.Frames(10);
    EXPECT_EQ(scene.Coins->rot, still);  // behind the title nothing moves
}

TEST(RunController, ShiftAndPOpenTheEditorFromAnyStateButNeitherKeyAlone) {
    TrackScene scene;
    bool opened = false;
    // The scene only sets a flag when it is built, which shows that it was opened without needing
    // a real editor.
    engine::SceneManager::Register("Editor", {.Build = [&] { opened = true; }});
    // Set beforehand so that the last check can see that opening the editor clears it.
    REMain::IsInTestingMode = true;
    scene.Game.PressKey(platform::Key::P);
    // P alone has just been pressed; now Shift is held alone for two frames, and neither may open
    // the scene.
    scene.Game.HoldKey(platform::Key::LeftShift, true);
    scene.Game.Frames(2);
    EXPECT_FALSE(opened);
    // Shift is still held from above, so this press completes the pair.
    scene.Game.PressKey(platform::Key::P);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(REMain::IsInTestingMode);
}

TEST(RunController, RunStartsAndEndsRebuildTheStartTrackForTheNextArea) {
    TrackScene scene{{.CompletedTutorial = false}};
    scene.StartRun();
    EXPECT_TRUE(scene.Game.Reported("tutorial_begin"));
    EXPECT_EQ(TempData::GameState, GameState::Playing);
    scene.RunFor(5);
    // The tutorial is not done yet, so ending the run leads back to it and not to one of the
    // areas.
    scene.Track->EndGame();
    EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Tutorial);
    EXPECT_EQ(CoinsOn(*scene.Cells()[0]), 0u);  // no starting coins before the tutorial is done

    SaveData::SetCompletedTutorial(true);
    std::set<enCellSubTheme> areas;
    // The next area varies, so the run is ended twenty times to collect the values. If both were
    // equally likely, the chance of seeing only one would be 2 in 2^20, about one in 500,000.
    for (int run = 0; run < 20; ++run) {
        scene.Track->EndGame();
        areas.insert(TempData::CurrentSubTheme);
        // The smallest starting pattern holds 7 coins, so this holds whichever one is drawn.
        EXPECT_GE(CoinsOn(*scene.Cells()[0]), 7u);
        EXPECT_EQ(scene.Cells()[0]->CellPosition, engine::Vec3{0});
    }
    EXPECT_EQ(areas, (std::set{enCellSubTheme::Default, enCellSubTheme::Park1}));

    // A restart in place keeps the start track's coins to the first run.
    scene.Track->RunAgain();
    EXPECT_EQ(CoinsOn(*scene.Cells()[0]), 0u);
    EXPECT_EQ(TempData::GameState, GameState::Playing);
}

TEST(RunController, EveryRunStartBeforeTheTutorialIsDoneIsReportedAndSweetiesRunsCount) {
    TrackScene scene{{.CompletedTutorial = false}};
    const runnertest::MissionWatch missions{
        {MissionType::RunAsSweetie, MissionType::Jumps, MissionType::Slide}};
    const auto tutorialStarts = [&] {
        // The whole event is compared, so a report of the same name with another step would not
        // count.
        const platform::AnalyticsEvent began{"tutorial_begin", {{"step", std::string{"began"}}}};
        return std::ranges::count(scene.Game.Analytics(), began);
    };
    // The number is a running total: pet 6 leaves it at 0, pet 7 raises it to 1, and pet 0 leaves
    // it at 1.
    for (const auto& [pet, sweetieRuns] : {std::pair{6, 0.0f}, {7, 1.0f}, {0, 1.0f}}) {
        SaveData::SetCurrentCharacter(pet);
        scene.Track->StartNewGame();
        EXPECT_EQ(missions.Progress(MissionType::RunAsSweetie), sweetieRuns) << pet;
        EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Tutorial);
    }
    // One report for each of the three starts; the count stays at three below because a start
    // after the tutorial sends none.
    EXPECT_EQ(tutorialStarts(), 3);
    SaveData::SetCompletedTutorial(true);
    scene.Track->StartNewGame();
    EXPECT_EQ(tutorialStarts(), 3);
}

TEST(RunController, ACameraMoveForTheFramesEndLeavesTheCameraWhereItIsUntilThen) {
    TrackScene scene;
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag("MainCamera");
    eye.AddComponent<engine::Camera>();
    scene.Game.Frames();
    const CutsceneCameraTransform& title = CutsceneCameraTransform::WZR2_MAINMENU;
    const CutsceneCameraTransform& shop = CutsceneCameraTransform::WZR2_STORE;
    // With false the move is applied during the call, so the position is checked without running a
    // frame.
    scene.Track->ApplyInstantCameraTransform(title, false);
    EXPECT_EQ(eye.GetTransform().Position(), title.CamPosition);

    // With true the move waits for the end of the frame. The camera therefore still stands at the
    // title position right after the call and reaches the shop only once a frame has run.
    scene.Track->ApplyInstantCameraTransform(shop, true);
    EXPECT_EQ(eye.GetTransform().Position(), title.CamPosition);
    scene.Game.Frames();
    EXPECT_EQ(eye.GetTransform().Position(), shop.CamPosition);
}

}  // namespace
}  // namespace track_test
