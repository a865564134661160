/*
 * Drives the analytics log through its static calls, then reads back the JSON lines left in
 * analytics.jsonl, or the events a capture heard instead. The fixture points the process-wide data
 * folder and clock at members of its own before a test logs anything. That clock stands still
 * unless it is driven, so the expected lines can be written out whole, time included.
 */
#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using namespace std::chrono_literals;

class AnalyticsTest : public testing::Test {
protected:
    AnalyticsTest() {
        DataFolder::UseRoot(m_Root.Path());
        Clock::Install(m_Clock);
    }
    ~AnalyticsTest() override {
        // A static outlives the fixture, so a usable clock stays installed once m_Clock is
        // destroyed.
        static SystemClock system;
        Clock::Install(system);
    }

    std::vector<std::string> Lines() const {
        // With no file there, the text is empty and the result is no lines rather than a failure.
        std::istringstream file{DataFolder::ReadFile("analytics.jsonl").value_or("")};
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    rig::TempFolder m_Root;
    DrivenClock m_Clock{std::chrono::sys_days{std::chrono::December / 14 / 2016} + 18h + 15min};
};

TEST_F(AnalyticsTest, EveryKindOfEventIsOneJsonLineInTheDataFolder) {
    Analytics::LogEvent("tutorial_begin", "step", "began");
    Analytics::LogEvent("level_up", "level_number", 3);
    Analytics::LogEvent("new_highscore", "highscore", 1234.5);
    Analytics::EarnCurrency("gems", "5");
    Analytics::SpendCurrency("coins", "300", "rainbow_shield");
    Analytics::LogScreen("Shop", "MenuShop");
    // The value holds quotes and the byte 0xff, which can't occur in UTF-8. The quotes come out
    // escaped and the byte as the replacement character, ef bf bd, so the line stays valid JSON.
    Analytics::LogEvent("Died", "deathtile", "Start_\"Cone\"\xff");
    Analytics::LogEvent("opened");

    // Nobody advances the clock, so all eight lines carry this one time.
    const std::string time = R"("time":"2016-12-14T18:15:00Z")";
    EXPECT_EQ(Analytics::File(), m_Root / "analytics.jsonl");
    EXPECT_THAT(
        Lines(),
        ElementsAre(
            "{" + time + R"(,"event":"tutorial_begin","parameters":{"step":"began"}})",
            "{" + time + R"(,"event":"level_up","parameters":{"level_number":3}})",
            "{" + time + R"(,"event":"new_highscore","parameters":{"highscore":1234.5}})",
            "{" + time +
                R"(,"event":"currency_earned","parameters":{"currency":"gems","value":"5"}})",
            "{" + time +
                R"(,"event":"currency_spent","parameters":{"currency":"coins","value":"300",)"
                R"("item":"rainbow_shield"}})",
            "{" + time +
                R"(,"event":"screen_shown","parameters":{"screen":"Shop","class":"MenuShop"}})",
            "{" + time +
                R"(,"event":"Died","parameters":{"deathtile":"Start_\"Cone\")"
                "\xef\xbf\xbd"
                R"("}})",
            "{" + time + R"(,"event":"opened","parameters":{}})"));
}

TEST_F(AnalyticsTest, AFileOverItsCapKeepsItsNewestWholeLines) {
    constexpr std::size_t kCap = 2000;
    constexpr int kEvents = 200;
    Analytics::SetFileCap(kCap);
    for (int i = 0; i < kEvents; ++i)
        Analytics::LogEvent("award_complete", "award", fmt::format("{}", i));

    const std::vector<std::string> lines = Lines();
    EXPECT_LE(DataFolder::ReadFile("analytics.jsonl")->size(), kCap);
    ASSERT_GT(lines.size(), 10u);
    // Events count up from 0 to 199, so the survivors must be the last ones without a gap. With 50
    // lines left, first is 150 and the lines run from 150 to 199.
    const int first = kEvents - int(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_THAT(lines[i], testing::StartsWith("{\"time\""));
        // fmt turns each doubled brace into one, so a line must end in two closing braces: a cut
        // line would fail here.
        EXPECT_THAT(lines[i],
                    testing::EndsWith(fmt::format("\"award\":\"{}\"}}}}", first + int(i))));
    }
}

TEST_F(AnalyticsTest, ACaptureHearsEventsAndKeepsThemFromTheFileUnlessAsked) {
    std::vector<AnalyticsEvent> heard;
    const auto hear = [&](const AnalyticsEvent& event) { heard.push_back(event); };
    {
        const Analytics::Capture capture{hear};
        Analytics::LogEvent("Rate_Me", "Stars", 4);
        // A capture made without a route keeps its events out of the file, so the file isn't even
        // created.
        EXPECT_FALSE(DataFolder::Exists("analytics.jsonl"));
    }
    {
        const Analytics::Capture capture{hear, Analytics::FileRoute::Keep};
        Analytics::SpendCurrency("gems", "2", "resurrection");
    }
    // Both captures went with their blocks, so this event reaches the file but not the listener.
    Analytics::LogEvent("unheard");
    EXPECT_THAT(heard,
                ElementsAre(AnalyticsEvent{"Rate_Me", {{"Stars", 4.0}}},
                            AnalyticsEvent{
                                std::string(Analytics::kCurrencySpent),
                                {{"currency", "gems"}, {"value", "2"}, {"item", "resurrection"}}}));
    // The spending, logged under FileRoute::Keep, and the unheard event.
    EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
}  // namespace platform
