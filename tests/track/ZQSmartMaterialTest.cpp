#include <algorithm>

#include <gtest/gtest.h>

#include "support/GameRig.h"
#include "track/ZQSmartMaterial.h"

namespace {

// How often the log has reported that path as failing to load.
long Reports(const rig::GameRig& game, std::string_view path) {
    return std::ranges::count_if(game.LogLines(), [&](const rig::LogLine& line) {
        return line.Text ==
               fmt::format("ZQSmartMaterial: Problem loading texture from path: {}", path);
    });
}

ZQSmartMaterial Smart(std::string texture, std::string lightmap = "") {
    return {.Mat = std::make_shared<engine::Material>(),
            .TexturePath = std::move(texture),
            .LightmapTexturePath = std::move(lightmap)};
}

// A path that does not load stays in the cache without a texture, so each load through the cache
// shows in the log: a report means the cache had to load it afresh.
TEST(ZQSmartMaterial, MaterialsShareOneCachedLoadUntilTheLastLetsGo) {
    rig::GameRig game;
    ZQSmartMaterial first = Smart("Env/Park/Grass");
    ZQSmartMaterial second = Smart("Env/Park/Grass");
    first.Load();
    second.Load();
    EXPECT_EQ(Reports(game, "Env/Park/Grass"), 1);
    EXPECT_EQ(first.Mat->MainTexture(), nullptr);

    first.Unload();
    ZQSmartMaterial::LoadTextureFromString("Env/Park/Grass");
    EXPECT_EQ(Reports(game, "Env/Park/Grass"), 1);  // still held by the second
    ZQSmartMaterial::RemoveTextureByString("Env/Park/Grass");

    second.Unload();
    second.Load();
    EXPECT_EQ(Reports(game, "Env/Park/Grass"), 2);  // the entry had gone with the last reference
}

TEST(ZQSmartMaterial, LightMapsLoadOnlyWhileTheGameUsesThem) {
    rig::GameRig game;
    ZQSmartMaterial lit = Smart("Env/City/Wall", "Env/City/WallLight");
    ZQSmartMaterial::UsingLightmaps = false;
    lit.Load();
    EXPECT_EQ(Reports(game, "Env/City/WallLight"), 0);
    ZQSmartMaterial::UsingLightmaps = true;
    lit.Load();
    EXPECT_EQ(Reports(game, "Env/City/WallLight"), 1);
}

TEST(ZQSmartMaterial, AMaterialThatIsNotThereCannotBeUnloaded) {
    rig::GameRig game;
    ZQSmartMaterial missing{.TexturePath = "Env/Park/Path"};
    missing.Load();
    missing.Unload();
    EXPECT_TRUE(game.Logged("Problem Unloading texture: Env/Park/Path"));
}

}  // namespace
