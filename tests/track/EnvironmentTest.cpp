#include <gmock/gmock.h>

#include "support/NamedTemplate.h"
#include "track/SpokeEnvironmentSet.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

using Area = enCellSubTheme;

struct Registry {
    rig::GameRig Game;
    SpokeEnvironmentManager& Environment = SpokeEnvironmentManager::Instance();
    stCell Cell;

    Registry() {
        // The order is fixed: Initialise fills the asset list, the loop registers a template for
        // each path in it, and LoadEnvironment then looks those templates up. Loading earlier
        // would find nothing to load.
        Environment.Initialise();
        for (const auto& entry : Environment.AssetData)
            engine::Template::Register(entry->Path, rig::NamedTemplate(entry->Path));
        Environment.LoadEnvironment(enCellTheme::NewYork);
    }

    static std::string NameOf(const engine::Template& recipe) { return recipe.Name(); }
    // Sets the current area and leaves it set, so later direct calls to the helper see it too
    // unless they set their own.
    std::string Straight(Area area) {
        TempData::CurrentSubTheme = area;
        return NameOf(SpokeEnvironmentHelper::GetRandomStraightTile(Cell, true));
    }
    std::string Transition(Area from, Area to) {
        TempData::CurrentSubTheme = from;
        return NameOf(SpokeEnvironmentHelper::GetTransition(Cell, to));
    }
};

TEST(Environment, BuildsItsFiveAreaSetsOnce) {
    Registry registry;
    // The constructor has already initialised the manager. A second call must not append the sets
    // again, so the count stays at 28.
    registry.Environment.Initialise();
    ASSERT_EQ(registry.Environment.AssetData.size(), 28u);
    EXPECT_EQ(registry.Environment.AssetData.front()->Path, "Env/Start/Pet_StartTile");
    EXPECT_EQ(registry.Environment.AssetData.back()->Path,
              "Env/PetCity1/Pet_City_Var1_Tile_to_Park1");
}

TEST(Environment, EachAreaHasItsOwnModelsAndThePiecesThatJoinThem) {
    Registry registry;
    // The default area has no models of its own and shares those of City1.
    EXPECT_EQ(registry.Straight(Area::Default), "Env/PetCity1/Pet_City_Var1_Tile_Straight");
    EXPECT_EQ(registry.Straight(Area::City1), "Env/PetCity1/Pet_City_Var1_Tile_Straight");
    EXPECT_EQ(registry.Straight(Area::Park2), "Env/PetPark2/Pet_Park_Var2_Tile_Straight");
    TempData::CurrentSubTheme = Area::Default;
    EXPECT_EQ(
        Registry::NameOf(SpokeEnvironmentHelper::GetRandomCrossroadTile(registry.Cell, false)),
        "Env/PetCity1/Pet_City_Var1_Tile_Crossroad");
    EXPECT_EQ(Registry::NameOf(SpokeEnvironmentHelper::GetStartTile(registry.Cell)),
              "Env/Start/Pet_StartTile");
    TempData::CurrentSubTheme = Area::Park1;
    EXPECT_EQ(Registry::NameOf(SpokeEnvironmentHelper::GetStartTile(registry.Cell)),
              "Env/Start/Pet_StartTile2");

    // The tutorial leaves for Park1 by the same piece as City1 does.
    EXPECT_EQ(registry.Transition(Area::Tutorial, Area::Park1),
              "Env/PetCity1/Pet_City_Var1_Tile_to_Park1");
    EXPECT_EQ(registry.Transition(Area::Park2, Area::City2),
              "Env/PetPark2/Pet_Park_Var2_Tile_City2");
    EXPECT_EQ(registry.Transition(Area::City2, Area::City1),
              "Env/PetCity2/Pet_City_Var2_Tile_to_City1");
    // No area has a piece into itself, the tutorial none into City1, and none leads back.
    for (const auto& [from, to] : {std::pair{Area::City1, Area::City1},
                                   {Area::Park1, Area::Park1},
                                   {Area::Tutorial, Area::City1},
                                   {Area::Park2, Area::Tutorial},
                                   {Area::City2, Area::Default}})
        EXPECT_EQ(registry.Transition(from, to), "") << int(from) << " " << int(to);
    // A pair of areas with no joining piece gives an empty template silently. The message is kept
    // for a piece that exists but is not loaded.
    EXPECT_FALSE(registry.Game.Logged("hasn't yet been loaded"));
}

TEST(Environment, ModelsAreGoneOnceTheThemeIsUnloadedAndMissingOnesAreNamed) {
    Registry registry;
    // Loads are not counted: after two of them, the single unload below is enough to drop the
    // models.
    registry.Environment.LoadEnvironment(enCellTheme::NewYork);  // already loaded: nothing
    registry.Environment.UnloadEnvironment(enCellTheme::NewYork);
    EXPECT_EQ(registry.Straight(Area::City2), "");
    EXPECT_TRUE(
        registry.Game.Logged("Returning a GameObject that hasn't yet been loaded! "
                             "[Env/PetCity2/Pet_City_Var2_Tile_Straight]"));

    // No template is registered under this path, so Load logs the path and the asset stays
    // unloaded.
    SpokeEnvironmentAssetData stray{enCellTheme::NewYork, "Env/Nowhere/Tile"};
    stray.Load();
    EXPECT_FALSE(stray.IsLoaded());
    EXPECT_TRUE(registry.Game.Logged("Issue loading GameObject from path: Env/Nowhere/Tile"));
}

TEST(Environment, ATrackWithoutItsModelsStillRuns) {
    TrackScene scene{
        {}, [](TrackScene&) {
            // Unloading drops the models held now, and the empty templates registered after it
            // keep a later load from bringing them back.
            SpokeEnvironmentManager::Instance().UnloadEnvironment(enCellTheme::NewYork);
            for (const auto& entry : SpokeEnvironmentManager::Instance().AssetData)
                engine::Template::Register(entry->Path, {});
        }};
    scene.StartRun();
    scene.RunFor(20, 1.0f);
    for (const auto& cell : scene.Cells()) EXPECT_EQ(cell->CellModel(), nullptr);
    // Cells are still being added at the far end: their ids have passed 20 although not one cell
    // has a model.
    EXPECT_GT(scene.Cells().back()->id, 20);
}

}  // namespace
}  // namespace track_test
