/*
 * Checks that PNG files written by ImageFile come back with the same pixels, both through
 * Resources and through a direct read. Reading gives the size at once and leaves the pixels until
 * they are first asked for, so the file on disk still matters after Read returns. Failures come
 * back as null or false, or as clear pixels, and not as exceptions.
 */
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
    // The four alphas differ, and the third pixel is blue with alpha 0, so a path that drops or
    // multiplies in alpha would change the bytes.
    const Texture picture{2, 2, {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 8, 7, 6}};
    // WritePng does not make missing folders, as the last test shows.
    std::filesystem::create_directories(game.DataFolder() / "resources/Pictures");
    ASSERT_TRUE(ImageFile::WritePng(game.DataFolder() / "resources/Pictures/Check.png", picture));

    // The name is relative to the resources folder and has no extension.
    const auto loaded = Resources::Load<Texture>("Pictures/Check");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Width(), 2);
    EXPECT_EQ(loaded->Pixels(), picture.Pixels()) << "rows from the top, alpha kept";
}

TEST(ImageFile, APictureIsDecodedOnlyWhenItsPixelsAreFirstWanted) {
    rig::GameRig game;
    const auto file = game.DataFolder() / "later.png";
    ASSERT_TRUE(ImageFile::WritePng(file, Texture{2, 1, {1, 2, 3, 4, 5, 6, 7, 8}}));
    const auto picture = ImageFile::Read(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Width(), 2);
    EXPECT_EQ(picture->Height(), 1);

    // Replaced before anything looked: the pixels are the ones in the file by then.
    const Texture replaced{2, 1, {9, 9, 9, 255, 0, 0, 0, 255}};
    // The new picture has the same size, so only the pixels can tell which version was decoded.
    ASSERT_TRUE(ImageFile::WritePng(file, replaced));
    EXPECT_EQ(picture->Pixels(), replaced.Pixels());

    // A file whose header reads but whose pixels do not shows clear, and says so.
    const auto cut = game.DataFolder() / "cut.png";
    ASSERT_TRUE(
        ImageFile::WritePng(cut, Texture{64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 200)}));
    const auto whole = ImageFile::Read(cut);
    ASSERT_TRUE(whole);
    // A PNG signature and header chunk take 33 bytes, so 40 keeps the size readable but cuts off
    // the pixel data. Read has already succeeded, so the failure shows at the first pixel access.
    std::filesystem::resize_file(cut, 40);
    EXPECT_EQ(whole->PixelAt(63, 63), Vec4{0});
    EXPECT_TRUE(game.Logged("cut.png"));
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
