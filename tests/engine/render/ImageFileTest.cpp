#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"
#include "support/GameRig.h"

namespace engine {
namespace {

TEST(ImageFile, TexturesLoadAsResourcesFromThePngsTheGameWrites) {
    rig::GameRig game;
    Texture::RegisterLoader();
    const Texture picture{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 8, 7, 6}};
    std::filesystem::create_directories(game.DataFolder() / "resources/Pictures");
    ASSERT_TRUE(ImageFile::WritePng(game.DataFolder() / "resources/Pictures/Check.png", picture));

    const auto loaded = Resources::Load<Texture>("Pictures/Check");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->Pixels(), picture.Pixels()) << "rows from the top, alpha kept";
}

TEST(ImageFile, SomethingThatIsNoPictureLoadsAsNothingWithAWarning) {
    rig::GameRig game;
    const auto file = game.DataFolder() / "broken.png";
    std::ofstream{file} << "not a picture";
    EXPECT_EQ(ImageFile::Read(file), nullptr);
    EXPECT_EQ(ImageFile::Read(game.DataFolder() / "missing.png"), nullptr);
    EXPECT_TRUE(game.Logged("broken.png"));
    EXPECT_FALSE(
        ImageFile::WritePng(game.DataFolder() / "no/such/folder.png", Texture{1, 1, {0, 0, 0, 0}}));
}

}  // namespace
}  // namespace engine
