/*
 * Tests the rig itself: that fresh processes share a folder but not statics, that failures inside
 * them come back as false, that the driven clock and game time agree, and that taps, keys and
 * sounds pass through the engine. The tests of time, input and sound each make a GameRig first and
 * then drive or inspect the game through it.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"
#include "support/SoundProbe.h"

namespace rig {
namespace {

int g_Launches = 0;  // a static of "the game": each fresh process sees it from 0

TEST(Rig, EachFreshProcessStartsTheGameAnewOnTheSameFolder) {
    const TempFolder shared;
    for (int launch = 1; launch <= 2; ++launch) {
        EXPECT_TRUE(InFreshProcess([&] {
            ++g_Launches;
            // An increment left over from the first launch would make this 2 in the second.
            EXPECT_EQ(g_Launches, 1);
            // Append mode keeps the first launch's digit, so the file ends as "12"; truncating
            // would leave only "2".
            std::ofstream{shared / "launches", std::ios::app} << launch;
        }));
    }
    std::string written;
    std::ifstream{shared / "launches"} >> written;
    EXPECT_EQ(written, "12");
}

TEST(Rig, AFailureOrCrashInsideTheFreshProcessIsReported) {
    // Three different ways to fail: a recorded test failure, an exception that escapes, and death
    // by a signal.
    EXPECT_FALSE(InFreshProcess([] { ADD_FAILURE() << "expected inside the child"; }));
    EXPECT_FALSE(InFreshProcess([] { throw std::runtime_error("expected inside the child"); }));
    EXPECT_FALSE(InFreshProcess([] { std::abort(); }));
}

TEST(Rig, FramesAdvanceTheDrivenClockAndGameTimeTogether) {
    GameRig game;
    game.Run(1.0);
    EXPECT_NEAR(game.Clock().Seconds(), 1.0, 1e-9);
    EXPECT_NEAR(engine::Time::GameTime(), 1.0, 1e-9);
    // One second in 60 frames: the rig steps a sixtieth of a second per frame.
    EXPECT_EQ(engine::Time::FrameCount(), 60u);
}

// What the game's own input reading would see, frame by frame.
class TouchWatcher : public engine::Component {
public:
    std::vector<engine::Touch> Seen;
    bool EscapePressed = false;

protected:
    void Update() override {
        for (const engine::Touch& touch : engine::Input::Touches()) Seen.push_back(touch);
        // Once true it stays true, so the test can ask after the frame of the key press has
        // passed.
        EscapePressed = EscapePressed || engine::Input::GetKeyDown(engine::Key::Escape);
    }
};

TEST(Rig, ATapReachesTheGameAsATouchAtThatPlaceFromTheBottomLeft) {
    GameRig game;
    auto& watcher = engine::GameObject::Create("Watcher").AddComponent<TouchWatcher>();
    game.Tap({100, 200});
    // ASSERT rather than EXPECT, because the lines below index Seen and must not run when it is
    // shorter.
    ASSERT_EQ(watcher.Seen.size(), 2u);
    EXPECT_EQ(watcher.Seen[0].Phase, engine::TouchPhase::Began);
    EXPECT_EQ(watcher.Seen[1].Phase, engine::TouchPhase::Ended);
    EXPECT_EQ(watcher.Seen[0].Position, engine::Vec2(100, 200));
    EXPECT_FALSE(watcher.Seen[0].Synthetic);
    game.PressKey(engine::Key::Escape);
    EXPECT_TRUE(watcher.EscapePressed);
}

TEST(Rig, StartedSoundsAreHeardByTheRigWithTheirVolume) {
    GameRig game;
    auto clip = std::make_shared<engine::AudioClip>("Coin", Tone(880, 0.2));
    auto& source = engine::GameObject::Create("Speaker").AddComponent<engine::AudioSource>();
    source.SetVolume(0.5f);
    source.PlayOneShot(clip, 0.5f);
    ASSERT_EQ(game.Sounds().size(), 1u);
    EXPECT_EQ(game.Sounds()[0].Clip, "Coin");
    // The source's volume times the shot's own: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(game.Sounds()[0].Volume, 0.25f);
}

}  // namespace
}  // namespace rig
