/*
 * Holds the interface's art to what the screens and the downloads need. The names the code lists
 * are matched with the sprites in the atlas, in both directions, and the sprites' sizes, borders
 * and opacity are then checked. The big pictures outside the atlas get the same size and blankness
 * checks, and the folders are weighed against fixed budgets. Each test starts with its own game
 * rig and a loaded atlas.
 */
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "engine/ui/SpriteAtlas.h"
#include "platform/Program.h"
#include "scenes/InterfaceArt.h"
#include "support/GameRig.h"

namespace scenes {
namespace {

using engine::Vec2;
using engine::Vec4;

// Every GPU the game runs on takes textures this big; a bigger one may simply not show.
constexpr int kLargestTexture = 2048;
// What the downloads may weigh: the whole of the game's data, and the interface's share of it.
constexpr std::uintmax_t kAssetsBudget = 25u << 20;
// A shift by 20 turns mebibytes into bytes: 3 << 20 is 3,145,728.
constexpr std::uintmax_t kInterfaceBudget = 3u << 20;
// A sprite whose most opaque pixel is fainter than this has come out of its drawing blank.
constexpr float kVisible = 0.5f;

// The buttons' names and the other sprites' names come from two lists; joined, they should name
// the whole atlas, with no name in both.
std::vector<std::string> AllNames() {
    std::vector<std::string> names = ButtonSpriteNames();
    for (const InterfaceSprite& sprite : kInterfaceSprites) names.emplace_back(sprite.Name);
    return names;
}

// Includes subfolders. Only regular files have a size worth adding, so directories are passed
// over.
std::uintmax_t FolderBytes(const std::filesystem::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) bytes += entry.file_size();
    return bytes;
}

// Looks at every second pixel both ways, a quarter of them, which is enough to tell a drawing from
// a blank. The maximum edges are left out, so a rectangle ending at the sheet's edge stays inside
// it; an empty one gives 0.
float MostOpaque(const engine::Texture& picture, const engine::ui::Rect& pixels) {
    float most = 0;
    for (int y = int(pixels.Min.y); y < int(pixels.Max.y); y += 2)
        for (int x = int(pixels.Min.x); x < int(pixels.Max.x); x += 2)
            most = std::max(most, picture.PixelAt(x, y).a);
    return most;
}

class InterfaceArt : public testing::Test {
protected:
    // Declared before the atlas because members are built in order: the rig has to be up when the
    // atlas loads, and it is destroyed after it.
    rig::GameRig m_Game;
    std::shared_ptr<engine::ui::SpriteAtlas> m_Atlas =
        engine::ui::SpriteAtlas::Load(kInterfaceAtlas);
};

TEST_F(InterfaceArt, EveryNameTheScreensUseIsADrawnSpriteOnTheSheet) {
    ASSERT_NE(m_Atlas, nullptr);
    const engine::Texture& sheet = *m_Atlas->Picture();
    EXPECT_LE(sheet.Width(), kLargestTexture);
    EXPECT_LE(sheet.Height(), kLargestTexture);
    const Vec2 sheetSize{float(sheet.Width()), float(sheet.Height())};

    const std::vector<std::string> names = AllNames();
    for (const std::string& name : names) {
        const auto frame = m_Atlas->Find(name);
        // Stops the test here, as the frame is dereferenced on the next line.
        ASSERT_TRUE(frame.has_value()) << "no sprite called \"" << name << "\"";
        const engine::ui::Rect& pixels = frame->Pixels;
        EXPECT_GE(pixels.Min.x, 0) << name;
        EXPECT_GE(pixels.Min.y, 0) << name;
        EXPECT_LE(pixels.Max.x, sheetSize.x) << name;
        EXPECT_LE(pixels.Max.y, sheetSize.y) << name;
        EXPECT_GT(MostOpaque(sheet, pixels), kVisible) << name << " is blank";
    }
    const std::set<std::string> distinct(names.begin(), names.end());
    EXPECT_EQ(distinct.size(), names.size()) << "a name is listed twice";
    // Every name was found and none is repeated, so equal counts leave no sprite over. With 3
    // names and 4 sprites, one sprite would be unused.
    EXPECT_EQ(m_Atlas->Count(), names.size()) << "the atlas holds sprites nobody names";
}

TEST_F(InterfaceArt, PressedButtonsKeepTheirSizeAndSlices) {
    const std::vector<std::string> names = ButtonSpriteNames();
    // Relies on ButtonSpriteNames giving pairs, each plain name followed by its pressed one; the
    // check on the names below catches a list that breaks this order.
    for (std::size_t i = 0; i < names.size(); i += 2) {
        const auto up = m_Atlas->Find(names[i]);
        const auto down = m_Atlas->Find(names[i + 1]);
        ASSERT_TRUE(up && down) << names[i];
        ASSERT_EQ(names[i + 1], names[i] + "_pressed");
        // The press swaps the sprite's name, so any change of size would make the button jump.
        EXPECT_EQ(up->Pixels.Size(), down->Pixels.Size()) << names[i];
        EXPECT_EQ(up->Borders, down->Borders) << names[i];
    }
}

TEST_F(InterfaceArt, SlicedSpritesKeepAMiddleToStretch) {
    for (const std::string& name : AllNames()) {
        const auto frame = m_Atlas->Find(name);
        ASSERT_TRUE(frame) << name;
        const Vec4 borders = frame->Borders;  // left, bottom, right, top
        const Vec2 size = frame->Pixels.Size();
        // Opposite borders may meet but not overlap. A pill 96 high has ends of 48, so it must be
        // at least 96 wide.
        EXPECT_LE(borders.x + borders.z, size.x) << name;
        EXPECT_LE(borders.y + borders.w, size.y) << name;
    }
    // A pill's ends are half its height, so they stay round at any length.
    for (const std::string& name : ButtonSpriteNames()) {
        if (name.starts_with("round_")) continue;
        const auto frame = m_Atlas->Find(name);
        // The frame needs no check here: the loop above covers the button names too, and would
        // have ended the test at a missing one.
        EXPECT_FLOAT_EQ(frame->Borders.x, frame->Pixels.Size().y / 2) << name;
        EXPECT_FLOAT_EQ(frame->Borders.z, frame->Pixels.Size().y / 2) << name;
    }
}

TEST_F(InterfaceArt, TheBigPicturesLoadAndFitEveryGpu) {
    for (const std::string_view path : kInterfacePictures) {
        const auto picture = engine::Resources::Load<engine::Texture>(path);
        ASSERT_NE(picture, nullptr) << path;
        EXPECT_LE(picture->Width(), kLargestTexture) << path;
        EXPECT_LE(picture->Height(), kLargestTexture) << path;
        // The rectangle spans the whole picture, since these are not cut from a sheet.
        EXPECT_GT(
            MostOpaque(*picture, {{0, 0}, {float(picture->Width()), float(picture->Height())}}),
            kVisible)
            << path;
    }
}

TEST_F(InterfaceArt, StaysWithinTheDownloadBudget) {
    // Only the first shipped folder is weighed. The interface's files count towards both budgets,
    // as their folder lies inside it.
    const std::filesystem::path assets = platform::Program::ShippedDataFolders().front();
    EXPECT_LT(FolderBytes(assets / "UI"), kInterfaceBudget);
    EXPECT_LT(FolderBytes(assets), kAssetsBudget);
}

}  // namespace
}  // namespace scenes
