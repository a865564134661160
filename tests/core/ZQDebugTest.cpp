#include <fstream>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/ZQDebug.h"
#include "core/ZQUtils/EditorDebug.h"
#include "core/ZQUtils/EventList.h"
#include "core/ZQUtils/IOUtilities.h"
#include "engine/ui/text/Text.h"
#include "support/GameRig.h"

namespace {

using testing::HasSubstr;

std::vector<std::string> Texts(const rig::GameRig& game) {
    std::vector<std::string> texts;
    for (const rig::LogLine& line : game.LogLines()) texts.push_back(line.Text);
    return texts;
}

TEST(ZQDebug, OnlyFailedNetworkActionsAndPlainValuesReachTheLog) {
    rig::GameRig game;
    ZQDebug::Log("the editor talking to itself");
    ZQDebug::LogNetworkAction("routine");
    ZQDebug::LogNetworkAction("also routine", false);
    EXPECT_TRUE(game.LogLines().empty());
    ZQDebug::LogNetworkAction("lost the server", true);
    ZQDebug::Log(42);
    ZQUtils::EditorDebug::LogWarning("{0} of {1}", 3, 7);
    EXPECT_TRUE(ZQUtils::FileLogger::LogErrorToFile("kept"));
    ASSERT_EQ(game.LogLines().size(), 4u);
    EXPECT_EQ(game.LogLines()[0].Level, Log::Level::Warning);
    EXPECT_EQ(game.LogLines()[0].Text, "[Network]lost the server");
    EXPECT_EQ(game.LogLines()[1].Text, "42");
    EXPECT_EQ(game.LogLines()[2].Text, "3 of 7");
    EXPECT_EQ(game.LogLines()[3].Level, Log::Level::Error);
}

TEST(ZQDebug, ExceptionDumpReportsTheNestedExceptionToo) {
    rig::GameRig game;
    try {
        try {
            throw std::out_of_range("no such tile");
        } catch (...) {
            std::throw_with_nested(std::runtime_error("level did not load"));
        }
    } catch (const std::exception& e) {
        ZQDebug::DumpException(e);
    }
    const auto texts = Texts(game);
    ASSERT_EQ(texts.size(), 5u);
    EXPECT_THAT(texts[0], HasSubstr("level did not load"));
    EXPECT_EQ(texts[1], "--------- Outer Exception Data ---------");
    EXPECT_THAT(texts[2], testing::StartsWith("Message: level did not load\nException Type: "));
    EXPECT_THAT(texts[2], testing::EndsWith("\nSource: \nStrackTrace: \nTargetSite: "));
    EXPECT_EQ(texts[3], "--------- Inner Exception Data ---------");
    EXPECT_EQ(texts[4],
              "Message: no such tile\nException Type: std::out_of_range\nSource: \nStrackTrace: "
              "\nTargetSite: ");

    ZQSharedScripts::ZQDebug::DumpException(std::logic_error("once"));
    EXPECT_THAT(Texts(game).back(), testing::StartsWith("Message: once\nMessage: once\n"));
    EXPECT_EQ(game.LogLines().size(), 8u);
}

TEST(ZQDebug, OnScreenLogKeepsTheLatestFifty) {
    rig::GameRig game;
    ZQDebug& screen = ZQDebug::Instance();
    EXPECT_EQ(&ZQDebug::Instance(), &screen);
    std::string expected;
    for (int line = 1; line <= 51; ++line) {
        screen.AddLog(fmt::format("line {}", line));
        if (line >= 2) expected += fmt::format("line {}\n", line);
    }
    const auto* text = screen.Owner().GetComponentInChildren<engine::ui::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->String(), expected);
}

TEST(IOUtilities, CopiesLandBesideTheFileUnderTheFirstFreeNumber) {
    rig::GameRig game;
    const auto folder = game.DataFolder() / "a";
    std::filesystem::path path = folder / "b.txt";
    EXPECT_TRUE(ZQUtils::IOUtilities::GenerateOverwritePath(path));
    EXPECT_EQ(path, folder / "b.txt");

    const std::string first = "first";
    const auto bytes = [](const std::string& text) { return std::as_bytes(std::span{text}); };
    ASSERT_TRUE(ZQUtils::IOUtilities::CreateDataAtPath(folder / "b.txt", bytes(first), false));
    ASSERT_TRUE(ZQUtils::IOUtilities::CreateDataAtPath(folder / "b.txt", bytes(first), false));
    ASSERT_TRUE(ZQUtils::IOUtilities::CreateDataAtPath(folder / "b.txt", bytes(first), false));
    EXPECT_TRUE(std::filesystem::exists(folder / "b - Copy (0).txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "b - Copy (1).txt"));
    path = folder / "b.txt";
    EXPECT_TRUE(ZQUtils::IOUtilities::GenerateOverwritePath(path));
    EXPECT_EQ(path, folder / "b - Copy (2).txt");

    const std::string second = "second!";
    ASSERT_TRUE(ZQUtils::IOUtilities::CreateDataAtPath(folder / "b.txt", bytes(second), true));
    EXPECT_EQ(std::filesystem::file_size(folder / "b.txt"), second.size());
    EXPECT_THROW(
        ZQUtils::IOUtilities::CreateDataAtPath(folder / "b.txt" / "c", bytes(second), true),
        std::filesystem::filesystem_error);
}

TEST(EventList, OnlyAddIsHeard) {
    ZQUtils::EventList<int> ids;
    int changes = 0;
    ids.OnChangeEvent.Subscribe([&] { ++changes; });
    ids.Add(4);
    ids.Add(9);
    EXPECT_EQ(changes, 2);
    ids.push_back(1);
    ids.erase(ids.begin());
    ids.clear();
    EXPECT_EQ(changes, 2);
}

}  // namespace
