#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Text.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "services/BrackwellAdManager.h"
#include "services/boot/LoadGame.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "services/notifications/NotificationsManager.h"
#include "support/AdvertNetwork.h"
#include "support/GameRig.h"

namespace scenes {
namespace {

// A level of one plain tile, so the game scene loads quickly.
constexpr std::string_view kTiles = R"({"Tiles": [{"Name": "Plain", "Type": "Run"}]})";
constexpr std::string_view kSegments = R"({"Segments": [{"Name": "Plain", "Tiles": ["Plain"],
    "MinSpawnDistance": "0", "MaxSpawnDistance": "10", "TimeUntilNextAllowed": "0"}]})";

TEST(BootScene, StartsTheServicesAndLoadsTheGameSceneAfterFourSecondsBehindTheBar) {
    rig::GameRig game;
    rig::AdvertNetwork network;
    game.WriteResource("JSON/LevelData/ServerData_tiles.json", kTiles);
    game.WriteResource("JSON/LevelData/ServerData_segments.json", kSegments);
    RegisterAll();
    engine::World::Instance().LoadNow(kFirstScene);
    game.Frames();
    EXPECT_EQ(engine::Time::TargetFrameRate(), LoadGame::kFrameRate);
    EXPECT_TRUE(game.Logged("ZQHouseAdManager: XML Cache Not Found"));

    // The clock is the game's alone here: waiting for the advert network's thread would let
    // frames, and game time, pass as the machine pleases.
    auto* loader = engine::FindObjectOfType<LoadGame>();
    ASSERT_NE(loader, nullptr);
    // The bar moves all through the wait, evenly, up to its share.
    // The share of the bar filled; the bar is full when the game is loaded.
    const auto barLength = [&] {
        return loader->loadingGO->Size().x * engine::ui::Canvas::kCanvasUnitsPerUnit /
               loader->barLength;
    };
    // Done, the fill reaches as far in from the bar's right end as it starts from its left.
    const auto& back = *loader->loadingGO->GetTransform()
                            .Parent()
                            ->Owner()
                            .GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(loader->barLength / engine::ui::Canvas::kCanvasUnitsPerUnit,
                back.Size().x - 2 * loader->loadingGO->Offset().x, 0.01f);
    float before = barLength();
    for (int second = 1; second < int(LoadGame::kWaitBeforeLoading); ++second) {
        game.Run(1);
        EXPECT_GT(barLength(), before + 0.1f) << "after " << second << " s";
        before = barLength();
    }
    game.Run(1 - 0.1);
    EXPECT_LT(barLength(), LoadGame::kWaitShare);
    EXPECT_GT(barLength(), LoadGame::kWaitShare * 0.9f);
    EXPECT_EQ(engine::SceneManager::Active().Name(), kBootScene);
    const auto banners = network.RequestsOf(platform::AdFormat::Banner);
    ASSERT_EQ(banners.size(), 1u) << "the advert network started at once";
    EXPECT_EQ(banners[0].Extra("max_ad_content_rating"), "G") << "no age yet";
    EXPECT_FALSE(loader->op) << "nothing loads before four seconds";
    EXPECT_TRUE(game.Logged("ZQHouseAdManager: no house-advert address is set: no house adverts"))
        << "no address is set, so the feed is not asked for";

    // Then the bar shows, in each frame, the progress the load had made by the frame before, in
    // the rest of its length.
    bool measured = false;
    // The load runs on its own thread: give a busy machine a minute of frames a millisecond apart.
    for (int frame = 0; frame < 60000 && engine::SceneManager::Active().Name() == kBootScene;
         ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        const float progress = loader->op ? loader->op->Progress : 0;
        game.Frames();
        if (engine::SceneManager::Active().Name() != kBootScene || progress <= 0) continue;
        EXPECT_FLOAT_EQ(barLength(), LoadGame::kWaitShare + (1 - LoadGame::kWaitShare) * progress);
        measured = true;
    }
    EXPECT_TRUE(measured) << "the bar moved with the load";
    EXPECT_EQ(engine::SceneManager::Active().Name(), kMainScene);
    game.Frames(2);
    // The services the boot scene started live on into the game scene.
    EXPECT_NE(engine::GameObject::Find("BrackwellAdManager"), nullptr);
    EXPECT_NE(engine::GameObject::Find("ZQHouseAdManager"), nullptr);
    EXPECT_TRUE(ZQPlugins::NotificationsManager::InstanceExists());
    ASSERT_TRUE(network.Settle(game));
    EXPECT_TRUE(PluginInterface::AdsInstance().Banner.bannerLoaded);
}

TEST(BootScene, TheOlderBootSceneIsBuiltButLoadsNothingTheGameHas) {
    rig::GameRig game;
    RegisterAll();
    engine::World::Instance().LoadNow(kWebBootScene);
    game.Run(8);
    EXPECT_EQ(engine::SceneManager::Active().Name(), kWebBootScene);
    auto* loader = engine::FindObjectOfType<LoadWebGame>();
    ASSERT_NE(loader, nullptr);
    EXPECT_TRUE(loader->loadingLabel->Owner().ActiveSelf()) << "the bar has filled";
    EXPECT_FALSE(loader->op) << "there is no scene \"Demo\"";
    EXPECT_EQ(engine::FindObjectOfType<PluginInterface::BrackwellAdManager>(), nullptr);
}

}  // namespace
}  // namespace scenes
