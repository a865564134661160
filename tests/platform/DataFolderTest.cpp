/*
 * Checks where the data folder lies, that it is made on demand, and that files in it are written
 * whole or not at all. Location tests steer it through environment variables, while the others
 * call UseRoot with a temporary folder before touching a file. Several tests end by listing the
 * folder, to catch stray files that reading back the expected ones would miss.
 */
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// A null value removes the variable, which is a different case from setting it to an empty string;
// setenv can't be given null.
void SetOrUnset(const char* name, const char* value) {
    if (value)
        setenv(name, value, 1);
    else
        unsetenv(name);
}

// Directory order is unspecified, so compare a list of several files without regard to order.
std::vector<fs::path> FilesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder)) files.push_back(entry.path());
    return files;
}

TEST(DataFolder, FollowsTheDataHomeAndFallsBackToTheHomeFolder) {
    struct Case {
        const char* DataHome;
        const char* Home;
        fs::path Expected;
    };
    // Only an absolute data home counts. Unset, empty and relative values all fall back to
    // .local/share under the home folder.
    const Case cases[] = {
        {"/srv/data", "/home/pat", "/srv/data/scamperly"},
        {nullptr, "/home/pat", "/home/pat/.local/share/scamperly"},
        {"", "/home/pat", "/home/pat/.local/share/scamperly"},
        {"relative/data", "/home/pat", "/home/pat/.local/share/scamperly"},
    };
    for (const Case& c : cases) {
        SetOrUnset("XDG_DATA_HOME", c.DataHome);
        SetOrUnset("HOME", c.Home);
        EXPECT_EQ(DataFolder::DefaultRoot(), c.Expected) << (c.DataHome ? c.DataHome : "unset");
    }
}

TEST(DataFolder, IsMadeOnFirstUseWithItsResourcesFolder) {
    const rig::TempFolder temporary;
    // The data home itself doesn't exist yet, so Root has to make two levels: not-yet and the
    // game's folder in it.
    setenv("XDG_DATA_HOME", (temporary / "not-yet").c_str(), 1);
    EXPECT_EQ(DataFolder::Root(), temporary / "not-yet" / "scamperly");
    EXPECT_TRUE(fs::is_directory(DataFolder::Root()));
    EXPECT_EQ(DataFolder::ResourcesFolder(), DataFolder::Root() / "resources");
    EXPECT_TRUE(fs::is_directory(DataFolder::ResourcesFolder()));
}

TEST(DataFolder, FilesAreReplacedWholeAndReadBackByteForByte) {
    const rig::TempFolder root;
    DataFolder::UseRoot(root.Path());
    EXPECT_FALSE(DataFolder::Exists("HouseAds/advertCache.xml"));
    EXPECT_EQ(DataFolder::ReadFile("HouseAds/advertCache.xml"), std::nullopt);
    ASSERT_TRUE(DataFolder::CreateFolder("HouseAds"));

    // The length is given because the bytes contain zeros: without it the string would end at the
    // first one, after 8 of its 11 bytes.
    const std::string picture{"\x89PNG\r\n\x1a\n\0\0\xff", 11};
    ASSERT_TRUE(DataFolder::WriteFile("HouseAds/advertCache.xml", "<ads>a long old feed</ads>"));
    // Shorter than the text before it, so any tail left from the old file would show when it is
    // read back.
    ASSERT_TRUE(DataFolder::WriteFile("HouseAds/advertCache.xml", "<ads/>"));
    ASSERT_TRUE(DataFolder::WriteFile("HouseAds/slot7.png", picture));

    EXPECT_TRUE(DataFolder::Exists("HouseAds/advertCache.xml"));
    EXPECT_EQ(DataFolder::ReadFile("HouseAds/advertCache.xml"), "<ads/>");
    EXPECT_EQ(DataFolder::ReadFile("HouseAds/slot7.png"), picture);
    EXPECT_THAT(FilesIn(root / "HouseAds"),
                testing::UnorderedElementsAre(root / "HouseAds/advertCache.xml",
                                              root / "HouseAds/slot7.png"));
}

TEST(DataFolder, PathsThatWouldLeaveTheFolderAreRefused) {
    const rig::TempFolder temporary;
    DataFolder::UseRoot(temporary / "data");
    int warnings = 0;
    // The comparison adds 1 for a warning and 0 for any other level.
    const Log::Listener listener{
        [&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; }};
    // A step up, a climb out through a subfolder, an absolute path and an empty one.
    for (const char* path : {"../escaped", "HouseAds/../../escaped", "/escaped", ""}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(DataFolder::PathOf(path), std::nullopt);
        EXPECT_FALSE(DataFolder::WriteFile(path, "x"));
        EXPECT_FALSE(DataFolder::CreateFolder(path));
        EXPECT_FALSE(DataFolder::Exists(path));
        EXPECT_EQ(DataFolder::ReadFile(path), std::nullopt);
    }
    // Four paths, each refused by five calls with one warning a call: 20 in all.
    EXPECT_EQ(warnings, 4 * 5);
    EXPECT_THAT(FilesIn(temporary.Path()), testing::ElementsAre(temporary / "data"));
}

TEST(DataFolder, AWriteThatFailsForWantOfSpaceLeavesTheOldFile) {
    const rig::TempFolder root;
    DataFolder::UseRoot(root.Path());
    ASSERT_TRUE(DataFolder::WriteFile("moreGames.json", "{\"slots\":[]}"));

    // The size limit holds for a whole process, so it is set in a child, which exits with 0 when
    // the write fails as it should.
    rig::ChildProcess child{[](rig::Channel&) {
        // The new text is 26 bytes long, so a limit of 8 stops it partway.
        rig::LimitFileSize(8);
        return DataFolder::WriteFile("moreGames.json", "{\"slots\":[{\"slotid\":\"a\"}]}") ? 1 : 0;
    }};
    EXPECT_EQ(child.Wait(), 0);
    EXPECT_EQ(DataFolder::ReadFile("moreGames.json"), "{\"slots\":[]}");
    // The failed attempt must not leave a partly written file beside the old one.
    EXPECT_THAT(FilesIn(root.Path()), testing::ElementsAre(root / "moreGames.json"));
}

}  // namespace
}  // namespace platform
