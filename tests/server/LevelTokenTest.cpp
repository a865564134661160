/*
 * Runs the level-token script twice under a private XDG_CONFIG_HOME and checks the file it leaves:
 * the token's form, the permissions, and that the second run keeps the first token.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& file) {
    std::ifstream in{file};
    std::string text;
    // Takes the first line without its newline, so the pattern, which has to match the whole
    // string, sees the token alone.
    std::getline(in, text);
    return text;
}

// What ./play runs before the game: the token is made once, and only the player can read it.
TEST(LevelToken, IsMadeOnFirstUseAndKeptReadableOnlyByThePlayer) {
    const rig::TempFolder config;
    ::setenv("XDG_CONFIG_HOME", config.Path().c_str(), 1);
    const std::string script = std::string{TESTS_DIR} + "/../scripts/level-token";
    ASSERT_EQ(rig::RunProgram({"sh", "-c", script + " >/dev/null"}), 0);
    const fs::path file = config / "scamperly" / "level-token";
    const std::string token = Read(file);
    EXPECT_THAT(token, testing::MatchesRegex("[A-Za-z0-9_-]{32}"));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The folder must give group and others nothing; the owner's own bits are masked out.
    EXPECT_EQ(fs::status(file.parent_path()).permissions() &
                  (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
    ASSERT_EQ(rig::RunProgram({"sh", "-c", script + " >/dev/null"}), 0);
    EXPECT_EQ(Read(file), token);
}

}  // namespace
