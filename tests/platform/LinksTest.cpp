/*
 * Checks which addresses may leave the game and how they are handed over. The first test hears
 * them through a capture, so no program starts. The fixture's tests go through a real process
 * launch, with a script of their own put in place of xdg-open by way of PATH.
 */
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "platform/DataFolder.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Links, OnlyWebStoreAndMailAddressesWithoutControlCharactersGo) {
    struct Case {
        std::string Url;
        bool Opens;
    };
    // The scheme decides, in upper or lower case. A newline, an escape or a delete character bars
    // even a web address.
    const Case cases[] = {
        {"https://example.com/tos", true},
        {"HTTP://example.com/privacy", true},
        {"mailto:support@example.com?subject=What%20I%20think&body=%0A%0Amodel:", true},
        {"market://details?id=com.example.runner", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com/", false},
        {"example.com/no-scheme", false},
        {"", false},
        {"https://example.com/\n--help", false},
        {"https://example.com/\x1b[2J", false},
        {"https://example.com/\x7f", false},
    };
    std::vector<std::string> opened;
    std::vector<std::string> warnings;
    const Links::Capture capture{[&](const std::string& url) { opened.push_back(url); }};
    const Log::Listener listener{[&](Log::Level level, std::string_view line) {
        if (level == Log::Level::Warning) warnings.emplace_back(line);
    }};
    for (const Case& c : cases) EXPECT_EQ(Links::Open(c.Url), c.Opens) << c.Url;

    std::vector<std::string> expected;
    for (const Case& c : cases)
        if (c.Opens) expected.push_back(c.Url);
    EXPECT_EQ(opened, expected);
    // One warning for each refused address: 12 cases less the 4 that open leaves 8.
    ASSERT_EQ(warnings.size(), std::size(cases) - expected.size());
    // The escape character is logged as the four visible characters \x1b, so a refused address
    // can't send commands to the terminal showing the log.
    EXPECT_THAT(warnings, testing::Contains(HasSubstr("https://example.com/\\x1b[2J")));
    for (const std::string& warning : warnings) EXPECT_EQ(warning.find('\x1b'), std::string::npos);
}

// An opener that writes down what it was given, in place of the desktop's.
class LinksWithFakeOpener : public testing::Test {
protected:
    LinksWithFakeOpener() {
        const fs::path script = m_Folder / "xdg-open";
        // Writes the number of arguments and the first of them to a .part file, then renames it,
        // so that Seen never reads a half-written answer.
        std::ofstream{script} << "#!/bin/sh\n"
                                 "printf '%s\\n' \"$#\" \"$1\" > \"$0.part\"\n"
                                 "mv \"$0.part\" \"$0.seen\"\n";
        fs::permissions(script, fs::perms::owner_all);
        const char* path = std::getenv("PATH");
        // The fake comes first on the path, so it is found before any real opener, while printf
        // and mv can still be found.
        setenv("PATH", (m_Folder.Path().string() + ":" + (path ? path : "")).c_str(), 1);
    }

    // What the opener was handed, once it has run.
    std::string Seen() const {
        constexpr auto kPatience = std::chrono::seconds(20);
        const fs::path seen = m_Folder / "xdg-open.seen";
        const auto giveUp = std::chrono::steady_clock::now() + kPatience;
        // The opener may still be running when Open returns, so this polls for its file for up to
        // 20 seconds. If it never comes, the result is an empty string and the comparison fails.
        while (!fs::exists(seen) && std::chrono::steady_clock::now() < giveUp)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        std::ifstream in{seen};
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    rig::TempFolder m_Folder;
};

TEST_F(LinksWithFakeOpener, TheAddressReachesTheOpenerAsOneArgumentThatNoShellReads) {
    // Command substitutions, quotes, spaces and a pipe: if a shell read this, the touch would
    // create the file named ran, and the address would fall apart.
    const std::string url = "https://example.com/?q=$(touch " + (m_Folder / "ran").string() +
                            ")&x=`id`;y='z' \"w\" | more";
    ASSERT_TRUE(Links::Open(url));
    // The opener got exactly one argument, with every character unchanged.
    EXPECT_EQ(Seen(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(m_Folder / "ran"));
}

TEST_F(LinksWithFakeOpener, AMissingOpenerIsLoggedAndTheGameGoesOn) {
    // Nothing else on the path either: a real opener there would start a browser.
    fs::remove(m_Folder / "xdg-open");
    setenv("PATH", m_Folder.Path().c_str(), 1);
    std::vector<std::string> warnings;
    const Log::Listener listener{
        [&](Log::Level, std::string_view line) { warnings.emplace_back(line); }};
    // The failure to start shows in the result, with one warning that names the opener.
    EXPECT_FALSE(Links::Open("https://example.com/"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("xdg-open")));
}

}  // namespace
}  // namespace platform
