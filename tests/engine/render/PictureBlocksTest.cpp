/*
 * Checks that PictureBlocks turns a picture into a chain of ever smaller compressed levels, and
 * that a saved chain loads only together with the source bytes it was saved for. The first two
 * tests go through Encode, Save and Load in memory, once intact and then with one kind of damage
 * after another. The last walks the packaged folder and loads each blocks file against the PNG at
 * the same place among the assets. A refused load is an empty result, which the tests read as
 * false.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "engine/render/PictureBlocks.h"
#include "platform/Program.h"

namespace engine {
namespace {

// A file that cannot be opened gives an empty vector and no error.
std::vector<std::uint8_t> Bytes(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

std::vector<std::uint8_t> Opaque(int width, int height) {
    std::vector<std::uint8_t> rgba(std::size_t(width * height) * 4);
    // Alpha is 255 in every fourth byte; the others climb by 7 and wrap at 256, so byte 37 holds
    // 3.
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = i % 4 == 3 ? 255 : std::uint8_t(i * 7);
    return rgba;
}

TEST(PictureBlocks, TheWholeChainComesBackFromItsFileForTheBytesItWasMadeFrom) {
    const std::vector<std::uint8_t> source{1, 2, 3, 4, 5};
    // Neither side is a multiple of four, so the halving has to round down and the edge blocks are
    // only partly filled.
    const std::vector<std::uint8_t> pixels = Opaque(9, 6);
    const PictureBlocks made = PictureBlocks::Encode(pixels.data(), 9, 6);
    const std::vector<std::uint8_t> file = made.Save(source);

    const auto loaded = PictureBlocks::Load(file, source);
    ASSERT_TRUE(loaded);
    // Halves rounded down, but never below 1: 9, 4, 2, 1 across and 6, 3, 1, 1 down.
    const std::vector<std::pair<int, int>> sizes{{9, 6}, {4, 3}, {2, 1}, {1, 1}};
    ASSERT_EQ(loaded->Levels.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        const PictureBlocks::Level& level = loaded->Levels[i];
        EXPECT_EQ(std::pair(level.Width, level.Height), sizes[i]);
        EXPECT_EQ(level.Bytes, made.Levels[i].Bytes);
    }
    // Nine pixels need 3 blocks of four and six need 2, at 16 bytes a block: 96 bytes.
    EXPECT_EQ(loaded->Levels[0].Bytes.size(), 3u * 2u * 16u) << "partial blocks at the edges";
}

TEST(PictureBlocks, AFileThatIsDamagedOrMadeFromOtherBytesGivesNothing) {
    const std::vector<std::uint8_t> source{9, 8, 7};
    const std::vector<std::uint8_t> pixels = Opaque(8, 8);
    const std::vector<std::uint8_t> file = PictureBlocks::Encode(pixels.data(), 8, 8).Save(source);
    const std::size_t header = 8 + 8 + 8 + 4;  // magic, fingerprint, source size, level count
    const std::size_t firstSize = header + 4;  // the full size level's width

    struct Case {
        const char* What;
        std::function<void(std::vector<std::uint8_t>&)> Spoil;
    };
    // An 8 by 8 picture has four levels, so a count of 9 promises more than follows. A first width
    // of 7 would halve to 3, not to the 4 that comes next.
    const std::vector<Case> cases{
        {"cut short", [](auto& bytes) { bytes.resize(bytes.size() - 1); }},
        {"one byte more", [](auto& bytes) { bytes.push_back(0); }},
        {"another magic", [](auto& bytes) { bytes[0] ^= 1; }},
        {"no levels", [&](auto& bytes) { bytes.resize(header); }},
        {"more levels than given", [&](auto& bytes) { bytes[header - 4] = 9; }},
        {"a level that is not half the one above", [&](auto& bytes) { bytes[firstSize] = 7; }},
        {"empty", [](auto& bytes) { bytes.clear(); }},
    };
    for (const Case& test : cases) {
        // A fresh copy for each case, so damage does not pile up.
        std::vector<std::uint8_t> spoilt = file;
        test.Spoil(spoilt);
        EXPECT_FALSE(PictureBlocks::Load(spoilt, source)) << test.What;
    }
    EXPECT_FALSE(PictureBlocks::Load(file, std::vector<std::uint8_t>{9, 8, 6})) << "other bytes";
    EXPECT_FALSE(PictureBlocks::Load(file, std::vector<std::uint8_t>{9, 8, 7, 0})) << "more bytes";
    // The untouched file still loads, so the refusals above come from the changes and not from the
    // file.
    EXPECT_TRUE(PictureBlocks::Load(file, source));
}

// The build compresses the big shipped pictures; each copy must be of the picture as it is now.
TEST(PictureBlocks, TheBuildsBlocksAreMadeFromTheShippedPicturesAsTheyAre) {
    const auto folders = platform::Program::ShippedDataFolders();
    const std::filesystem::path assets = folders.at(0), packaged = folders.at(1);
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(packaged)) {
        if (entry.path().extension() != ".blocks") continue;
        // The path below the packaged folder is kept and the ending swapped:
        // UI/InterfaceSheet.blocks is checked against UI/InterfaceSheet.png in the assets.
        std::filesystem::path picture = assets / entry.path().lexically_relative(packaged);
        picture.replace_extension(".png");
        EXPECT_TRUE(PictureBlocks::Load(Bytes(entry.path()), Bytes(picture))) << picture;
        ++checked;
    }
    // These two keep the test from passing on a folder where the walk found nothing to check.
    EXPECT_TRUE(std::filesystem::exists(packaged / "UI/InterfaceSheet.blocks"));
    EXPECT_GE(checked, 3);
}

}  // namespace
}  // namespace engine
