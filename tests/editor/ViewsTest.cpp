/*
 * Checks that the editor's views of tiles, segments, obstacles and powerups stay in step with the
 * records they show. The tests change a record, press keys or tap the screen, then read the result
 * back from the views, the record or the editor's selection. One tile record can be shown by
 * several views at once, so a change to the record has to reach all of them. Whether a change
 * counts as unsaved is read from a dirty flag, which the tests clear just before the step they
 * examine.
 */
#include <string>

#include <gmock/gmock.h>

#include "editor/EditorStage.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

namespace editor_test {
namespace {

using engine::Vec3;
using platform::Key;

constexpr float kTile = RETileInstance::kTileLength;

// A desktop editor with one tile in one segment, laid out in the workspace.
struct Workspace {
    // The order of these members matters: Editor refers into Stage, and Segment is made through
    // Editor, so each needs the one declared before it.
    EditorStage Stage{{.DesktopGui = true}};
    REMain& Editor = Stage.Editor();
    RESegmentInstance& Segment = Editor.CreateNewSegmentInWorkspace("Run");
    RETileData* Tile = nullptr;

    // The tile is looked up by name once it has been created, which gives the shared record; View
    // gives what a segment shows of it.
    Workspace() {
        Stage.WaitForDownload();
        Editor.CreateNewTileInSegment(Segment, "Bench Dodge");
        Tile = Editor.GetTileByName("Bench Dodge");
        Stage.Game.Frames(2);
    }
    // Goes by position in the segment, so after a reorder the same index gives another view. An
    // index past the end throws instead of reading outside the list.
    RETileInstance& View(std::size_t index = 0) const { return *Segment.Tiles().at(index); }
    // Clears the old selection first, so that the keys pressed afterwards act on obj alone.
    void Select(REBaseInstance& obj) {
        Editor.UnselectAllObjects();
        Editor.SetSelectedHeirarchyObject(obj);
        Stage.Game.Frames(1);
    }
};

// Gives a word for a missing mesh, so a failed comparison prints a name instead of following a
// null pointer.
std::string MeshName(const RETileInstance& view) {
    return view.TileMesh ? view.TileMesh->Name() : "none";
}

TEST(TileViews, EveryViewOfATileFollowsItsRecord) {
    Workspace space;
    RESegmentInstance& park = space.Editor.CreateNewSegmentInWorkspace("Park Run");
    park.SetSegmentLocation(SegmentSpawnLoc::Park2);
    space.Editor.AddNewTileWithDataToSegment(*space.Tile, park);
    // Adding the tile to a second segment may have marked it, so the flag is cleared to make the
    // powerup the only cause of the later IsDirty.
    space.Tile->SetIsDirty(false);

    space.Tile->CreateNewPowerup();
    EXPECT_EQ(space.View().EditorPowerups.size(), 1u);
    EXPECT_EQ(park.Tiles()[0]->EditorPowerups.size(), 1u);
    EXPECT_TRUE(space.Tile->IsDirty());

    space.Tile->SetType(enCellType::Run);
    // The mesh depends on the record's type and on the location of the segment holding the view.
    // One SetType therefore gives a city mesh in the first segment and a park mesh in the second.
    EXPECT_EQ(MeshName(space.View()), "Pet_City_Var1_Tile_Straight");
    EXPECT_EQ(MeshName(*park.Tiles()[0]), "Pet_Park_Var2_Tile_Straight");
    space.Tile->SetType(enCellType::CrossRoad);
    EXPECT_EQ(MeshName(*park.Tiles()[0]), "Pet_Park_Var2_Tile_Crossroad");
    // The same type can look different after a location change: in FromPark, Run shows the city
    // straight, while CoinBurst shows the piece that joins park to city.
    park.SetSegmentLocation(SegmentSpawnLoc::FromPark);
    space.Tile->SetType(enCellType::Run);
    EXPECT_EQ(MeshName(*park.Tiles()[0]), "Pet_City_Var1_Tile_Straight");
    space.Tile->SetType(enCellType::CoinBurst);
    EXPECT_EQ(MeshName(*park.Tiles()[0]), "Pet_Park_Var1_Tile_to_City1");
}

TEST(TileViews, TrianglesAreCountedByWhatTheyAre) {
    Workspace space;
    RETileInstance& view = space.View();
    view.UpdatePolyCounts();
    // With no obstacles on the tile there is a single entry, for the tile's own scenery.
    ASSERT_EQ(view.PolyCounts().size(), 1u);
    EXPECT_EQ(view.PolyCounts()[0].first, "Scenery");
    EXPECT_GT(view.PolyCounts()[0].second, 0);
    space.Tile->CreateNewObstacle();
    space.Tile->CreateNewObstacle();
    view.UpdatePolyCounts();
    ASSERT_EQ(view.PolyCounts().size(), 2u);
    EXPECT_EQ(view.PolyCounts()[1].first, "BARRICADE");
    // Two obstacles of one kind share an entry, so the list grows from one to two, not three, and
    // the new entry holds twice the count of a single obstacle.
    EXPECT_EQ(view.PolyCounts()[1].second, 2 * view.EditorObstacles[0].PolyCount);
    EXPECT_EQ(view.GetPolyCountIncludingChildren(),
              view.PolyCount + 2 * view.EditorObstacles[0].PolyCount);
}

TEST(TileViews, TheGridHasALinePerStepEachWay) {
    Workspace space;
    // The first factor stands for the two directions and the second for the lines in each.
    // GridLines follows the current Gridstep at every call: a step of 20 leaves 2 lines each way,
    // 4 in all, without rebuilding the view.
    EXPECT_EQ(space.View().GridLines().size(), 2u * 27);
    RESettings::Gridstep = 20;
    EXPECT_EQ(space.View().GridLines().size(), 2u * 2);
}

TEST(ItemViews, KindsBeyondTheTablesShowAModelAllTheSame) {
    // Both ends are tried, a number past the known kinds and a negative one. Each has to give a
    // usable path, not an index outside a table.
    EXPECT_EQ(REObstacleInstance::GetMeshResourcePathFromType(WZObstacleType(33)),
              "Obstacles/Scamperly/Pet_PostBox");
    EXPECT_EQ(REObstacleInstance::GetMeshResourcePathFromType(WZObstacleType(-1)),
              "Obstacles/Scamperly/Pet_PostBox");
    for (int kind : {2, 6, 8, 10})
        EXPECT_EQ(REPowerupInstance::GetPowerupTemplateStringFromType(PowerUpType(kind)),
                  "Powerups/Scamperly/GiftBox");
    EXPECT_EQ(REPowerupInstance::GetPowerupTemplateStringFromType(PowerUpType::Sprint),
              "Editor/Powerups/mesh_pickup_sprint");
}

TEST(SegmentViews, TheHeaviestStretchIsSixTilesLong) {
    Workspace space;
    RESegmentInstance& segment = space.Segment;
    // The workspace already holds one view of the tile, so six more make seven, all of the same
    // record.
    for (int i = 1; i < 7; ++i) space.Editor.AddNewTileWithDataToSegment(*space.Tile, segment);
    // PolyCount belongs to the view, not the record, so seven views of one tile can weigh 100, 200
    // and so on up to 700.
    for (int i = 0; i < 7; ++i) segment.Tiles()[std::size_t(i)]->PolyCount = 100 * (i + 1);
    // Views out of the scene, so only the numbers above count.
    segment.RemoveFromScene();
    // The heaviest six in a row are the last six: 200 + 300 + 400 + 500 + 600 + 700 = 2700. The
    // first six would give 2100.
    EXPECT_EQ(segment.GetMaxPolys(6), 2700);
    // Only indices 0 to 6 exist; one past the end weighs nothing and does not fail.
    EXPECT_EQ(segment.GetPolysAtTileIndex(9), 0);
    RESegmentInstance& pair = space.Editor.CreateNewSegment("Pair");
    space.Editor.AddNewTileWithDataToSegment(*space.Tile, pair);
    space.Editor.AddNewTileWithDataToSegment(*space.Tile, pair);
    for (const auto& view : pair.Tiles()) view->PolyCount = 1000;
    // A segment shorter than the stretch counts the tiles it has, 2 x 1000, and an empty one gives
    // 0.
    EXPECT_EQ(pair.GetMaxPolys(6), 2000);
    EXPECT_EQ(space.Editor.CreateNewSegment("Empty").GetMaxPolys(6), 0);
}

TEST(SegmentViews, ReorderingIsAChangeToUploadAndLaysTheTilesAgain) {
    Workspace space;
    RESegmentInstance& segment = space.Segment;
    space.Editor.AddNewTileWithDataToSegment(*space.Tile, segment);
    space.Editor.AddNewTileWithDataToSegment(*space.Tile, segment);
    // The pointer follows this view through the moves below, which reorder the existing views and
    // do not build new ones.
    RETileInstance* third = segment.Tiles()[2].get();
    EXPECT_FLOAT_EQ(third->TileMesh->GetTransform().LocalPosition().z, 2 * kTile);
    segment.SetIsDirty(false);
    segment.MoveTileUpList(*segment.Tiles()[0]);
    segment.MoveTileDownList(*third);
    EXPECT_FALSE(segment.IsDirty()) << "the first cannot go up, nor the last down";
    segment.MoveTileUpList(*third);
    EXPECT_TRUE(segment.IsDirty());
    EXPECT_EQ(segment.Tiles()[1].get(), third);
    // This puts the third view back at index 2. Removing the view at index 1 then closes the gap,
    // so the third ends one tile length from the start.
    segment.MoveTileDownList(*third);
    segment.RemoveTileFromList(*segment.Tiles()[1]);
    EXPECT_FLOAT_EQ(third->TileMesh->GetTransform().LocalPosition().z, kTile);

    // Setting the location it already has is no change, and SetName leaves the flag alone as well.
    segment.SetIsDirty(false);
    segment.SetSegmentLocation(segment.SegmentLocation());
    segment.SetName("Renamed");
    EXPECT_FALSE(segment.IsDirty());
}

TEST(ObstacleViews, TheKeysMoveTheNodesTogetherOrTheEndAlone) {
    Workspace space;
    space.Tile->CreateNewObstacle();
    REObstacleInstance& obstacle = space.View().EditorObstacles[0];
    REObstacleData& data = obstacle.Data();
    space.Select(obstacle);

    // One second of W moves both nodes about 8 along z. The tolerance leaves room for the whole
    // frames a held key is counted in.
    space.Stage.Hold(Key::W, 1);
    EXPECT_NEAR(data.StartPosition().z, 8, 0.2f);
    EXPECT_EQ(data.StartPosition(), data.EndPosition());
    // With Shift held, half a second of A takes the end node about 2 to the left and leaves the
    // start at x 0.
    space.Stage.Game.HoldKey(Key::LeftShift, true);
    space.Stage.Hold(Key::A, 0.5);
    space.Stage.Game.HoldKey(Key::LeftShift, false);
    EXPECT_NEAR(data.EndPosition().x, -2, 0.1f);
    EXPECT_EQ(data.StartPosition().x, 0);
    EXPECT_EQ(space.Tile->Name, obstacle.ParentOwner().Data().Name);

    // The nodes are now apart, so the same key without Shift no longer moves the end, which stays
    // at the z of 8 it had reached.
    space.Stage.Hold(Key::W, 0.25);
    EXPECT_NEAR(data.EndPosition().z, 8, 0.2f) << "apart, only the start moves";
    // Each press steps x by 1.5 and stops at the edge: 0 goes to 1.5, and a second press stays
    // there. The other bracket steps back through 0 to -1.5 and stops likewise.
    for (float expected : {1.5f, 1.5f}) {
        space.Stage.Press(Key::RightBracket);
        EXPECT_FLOAT_EQ(data.StartPosition().x, expected);
    }
    for (float expected : {0.0f, -1.5f, -1.5f}) {
        space.Stage.Press(Key::LeftBracket);
        EXPECT_FLOAT_EQ(data.StartPosition().x, expected);
    }
    space.Stage.Press(Key::Comma);
    EXPECT_FLOAT_EQ(data.StartRotation().y, 90);

    // Control has to be down before D is pressed for this to be a copy. The copy joins the same
    // tile record after the original, at the same start position.
    space.Stage.Game.HoldKey(Key::LeftControl, true);
    space.Stage.Press(Key::D);
    space.Stage.Game.HoldKey(Key::LeftControl, false);
    ASSERT_EQ(space.Tile->Obstacles.size(), 2u);
    EXPECT_EQ(space.Tile->Obstacles.All()[1]->StartPosition(), data.StartPosition());
}

TEST(ObstacleViews, ItsModelStandsAtTheStartNodeAndItsCoinSetsRideOnIt) {
    Workspace space;
    space.Tile->CreateNewObstacle();
    REObstacleInstance& obstacle = space.View().EditorObstacles[0];
    obstacle.Data().SetStartPosition({1.5f, 0, 12});
    ASSERT_NE(obstacle.GetCurrentTransform(), nullptr);
    EXPECT_EQ(obstacle.GetCurrentTransform()->LocalPosition(), (Vec3{1.5f, 0, 12}));
    // Changing the type changes the model, so the transform is asked for again and not kept from
    // before.
    obstacle.Data().SetObsType(WZObstacleType::TREE);
    EXPECT_EQ(obstacle.GetCurrentTransform()->Owner().Name(), "Pet_Tree");

    space.Tile->SetIsDirty(false);
    obstacle.Data().CreateNewCoinSet();
    ASSERT_EQ(obstacle.EditorCoinSets.size(), 1u);
    EXPECT_TRUE(space.Tile->IsDirty());
    // Cleared a second time, because creating the coin set has already set the flag and would hide
    // whether the offset does.
    space.Tile->SetIsDirty(false);
    obstacle.EditorCoinSets[0].Data().SetYOffset(1);
    EXPECT_TRUE(space.Tile->IsDirty()) << "its coin sets are part of the tile too";
    EXPECT_EQ(obstacle.EditorCoinSets[0].GetWorldPosition().x,
              obstacle.GetCurrentTransform()->Position().x);
}

TEST(ItemViews, RemovingAnItemTakesItsViewOutOfTheSelectionAndTheTile) {
    Workspace space;
    space.Tile->CreateNewPowerup();
    REPowerupInstance& powerup = space.View().EditorPowerups[0];
    space.Select(powerup);
    // The removal takes the view out of its list, so the powerup reference must not be used from
    // here on.
    space.View().RemoveChild(powerup);
    space.Stage.Game.Frames(1);
    EXPECT_TRUE(space.Tile->Powerups.empty());
    EXPECT_TRUE(space.View().EditorPowerups.empty());
    EXPECT_TRUE(space.Editor.Selection().empty());
}

TEST(ItemViews, APressOnAModelSelectsItsView) {
    Workspace space;
    space.Editor.UnselectAllObjects();
    space.Stage.Game.Run(2);  // the camera settles behind the tile
    const engine::Camera& camera = *engine::Camera::Main();
    const Vec3 onScreen = camera.WorldToScreenPoint(space.View().GetWorldPosition());
    // A positive z means the point lies in front of the camera; a point behind it could still
    // yield x and y, and the tap would then mean nothing.
    ASSERT_GT(onScreen.z, 0);
    space.Stage.Game.Tap({onScreen.x, onScreen.y});
    ASSERT_EQ(space.Editor.Selection().size(), 1u);
    EXPECT_EQ(space.Editor.Selection()[0], &space.View());
}

}  // namespace
}  // namespace editor_test
