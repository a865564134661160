/*
 * Runs the frame pacer on a driven clock, where a wait moves the time at once, so each test reads
 * the exact length of a wait from Seconds.
 */
#include <gmock/gmock.h>

#include "platform/FramePacer.h"

using platform::DrivenClock;
using platform::FramePacer;

TEST(FramePacer, AQuickFrameWaitsOutTheRestOfItsTime) {
    DrivenClock clock;
    FramePacer pacer{60, clock};
    pacer.Wait();
    EXPECT_EQ(clock.Seconds(), 0);  // nothing to wait for before the first frame
    clock.Advance(0.004);
    pacer.Wait();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1.0 / 60);
}

TEST(FramePacer, ALateFrameEarnsNoQuickOneAfterIt) {
    DrivenClock clock;
    FramePacer pacer{60, clock};
    pacer.Wait();
    clock.Advance(0.05);
    pacer.Wait();
    // The frame took 50 ms of its 16.7, so there is no wait, and the next frame is timed from
    // 0.05.
    EXPECT_DOUBLE_EQ(clock.Seconds(), 0.05);
    clock.Advance(0.001);
    pacer.Wait();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 0.05 + 1.0 / 60);
}

TEST(FramePacer, ChangingTheRateTakesEffectNextFrame) {
    DrivenClock clock;
    FramePacer pacer{60, clock};
    pacer.Wait();
    pacer.SetTargetRate(30);
    pacer.Wait();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1.0 / 30);
    // A rate of zero means no pacing: Wait returns without moving the clock.
    pacer.SetTargetRate(0);
    pacer.Wait();
    EXPECT_DOUBLE_EQ(clock.Seconds(), 1.0 / 30);
}
