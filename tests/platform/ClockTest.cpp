#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/Clock.h"

namespace platform {
namespace {

using std::chrono::duration_cast;
using std::chrono::minutes;

TEST(Clock, TheWallCalendarIsTheMomentMovedByTheLocalZone) {
    setenv("TZ", "PLAY-5:45", 1);  // a zone 5 h 45 min ahead of UTC
    tzset();
    const SystemClock clock;
    const auto shift = duration_cast<minutes>(clock.LocalNow() - clock.Now());
    EXPECT_EQ(shift.count(), 5 * 60 + 45);
}

TEST(Clock, ADrivenCalendarIsTheWallsAndMovesWithTheClock) {
    const Clock::CalendarTime start = std::chrono::sys_days{std::chrono::year{2026} / 12 / 31};
    DrivenClock clock{start};
    clock.Advance(90);
    EXPECT_EQ(clock.LocalNow(), start + std::chrono::seconds{90});
    clock.SetNow(start);
    EXPECT_EQ(clock.Now(), start);
    EXPECT_DOUBLE_EQ(clock.Seconds(), 90);  // the game's own time never goes back
}

}  // namespace
}  // namespace platform
