#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/SoundData.h"
#include "platform/SoundDevice.h"
#include "support/SoundProbe.h"

namespace {

using platform::SoundDevice;
using platform::Voice;
using platform::VoiceState;

using rig::Heard;
using rig::kSilence;
using rig::Tone;

constexpr int kRate = rig::kSoundRate;

class SoundMix : public testing::Test {
protected:
    std::shared_ptr<SoundDevice> device = SoundDevice::OpenLoopback(kRate);

    Voice Start(double hertz, float volume, double seconds = 1, bool looping = false) {
        Voice voice = device->NewVoice();
        voice.SetSound(device->Upload(Tone(hertz, seconds)));
        voice.SetVolume(volume);
        voice.SetLooping(looping);
        voice.Play();
        return voice;
    }

    Heard Listen(double after = 0) { return rig::Listen(*device, after); }
};

TEST_F(SoundMix, VoicesAddUpAtTheirVolumesUnderTheMasterGain) {
    Voice alone = Start(440, 1);
    const double full = Listen().Loudness();
    ASSERT_GT(full, 0.1);
    alone.Stop();

    Voice quiet = Start(440, 0.3f);
    Voice louder = Start(660, 0.5f);
    // Different tones add up as powers.
    EXPECT_NEAR(Listen().Loudness(), full * std::hypot(0.3, 0.5), full * 0.02);
    device->SetMasterGain(0.5f);
    EXPECT_NEAR(Listen().Loudness(), full * 0.5 * std::hypot(0.3, 0.5), full * 0.02);
}

TEST_F(SoundMix, OnlyALoopingVoiceSoundsPastItsEnd) {
    Voice once = Start(440, 1, 0.2);
    Voice looping = Start(660, 1, 0.2, true);
    const Heard first = Listen();
    ASSERT_NEAR(first.At(440), first.At(660), first.At(660) * 0.02);
    const Heard later = Listen(0.5);
    EXPECT_LT(later.At(440), kSilence);
    EXPECT_NEAR(later.At(660), first.At(660), first.At(660) * 0.02);
}

TEST_F(SoundMix, LowPassMufflesHighTonesOnEveryVoice) {
    Voice low = Start(200, 1);
    Voice high = Start(12000, 1);
    const Heard open = Listen();
    ASSERT_NEAR(open.At(12000), open.At(200), open.At(200) * 0.05);

    // The filter is edited after the voices took it: they must hear the edit.
    device->SetLowPass(20000.0f);
    device->SetLowPass(500.0f);
    Voice later = Start(9000, 1);
    const Heard muffled = Listen();
    EXPECT_GT(muffled.At(200), open.At(200) * 0.9);
    EXPECT_LT(muffled.At(12000), muffled.At(200) * 0.2);
    EXPECT_LT(muffled.At(9000), muffled.At(200) * 0.2);

    device->SetLowPass(std::nullopt);
    EXPECT_NEAR(Listen().At(12000), open.At(12000), open.At(12000) * 0.05);
}

TEST_F(SoundMix, APausedOrStoppedVoiceIsSilent) {
    Voice voice = Start(440, 1, 1, true);
    const double playing = Listen().Loudness();
    voice.Pause();
    EXPECT_LT(Listen().Loudness(), kSilence);
    voice.Resume();
    EXPECT_NEAR(Listen().Loudness(), playing, playing * 0.02);
    voice.Stop();
    EXPECT_LT(Listen().Loudness(), kSilence);
}

TEST_F(SoundMix, PitchRaisesTheTone) {
    Voice voice = Start(440, 1);
    voice.SetPitch(2);
    const Heard heard = Listen();
    EXPECT_GT(heard.At(880), 10 * heard.At(440));
}

TEST_F(SoundMix, APositionalVoiceIsHeardFromItsSide) {
    Voice voice = Start(440, 1, 1, true);
    voice.SetPosition({5, 0, 0});
    const Heard ahead = Listen();
    EXPECT_NEAR(Heard::Rms(ahead.Left), Heard::Rms(ahead.Right), 1e-3) << "not yet positional";

    voice.SetPositional(true);
    const Heard right = Listen();
    EXPECT_GT(Heard::Rms(right.Right), 2 * Heard::Rms(right.Left));
    EXPECT_LT(right.Loudness(), ahead.Loudness()) << "fades with distance";

    device->SetListenerPosition({10, 0, 0});
    const Heard left = Listen();
    EXPECT_GT(Heard::Rms(left.Left), 2 * Heard::Rms(left.Right));
}

// Voices keep the game's time whether or not a mixer plays them.
class VoiceClock : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override { platform::Clock::Install(clock); }

    Voice HalfSecondVoice() {
        Voice voice = device->NewVoice();
        voice.SetSound(device->Upload(Tone(440, 0.5)));
        return voice;
    }

    platform::DrivenClock clock;
    std::shared_ptr<SoundDevice> device =
        GetParam() == "Null" ? SoundDevice::OpenNull() : SoundDevice::OpenLoopback(kRate);
};

TEST_P(VoiceClock, ASoundFinishesWhenItsLengthHasPassed) {
    Voice voice = HalfSecondVoice();
    voice.Play();
    clock.Advance(0.3);
    EXPECT_EQ(voice.State(), VoiceState::Playing);
    EXPECT_NEAR(voice.Time(), 0.3, 1e-9);
    clock.Advance(0.3);
    EXPECT_EQ(voice.State(), VoiceState::Stopped);
    EXPECT_EQ(voice.Time(), 0);
    voice.Resume();
    EXPECT_FALSE(voice.IsPlaying()) << "a finished sound does not resume";
}

TEST_P(VoiceClock, PausingHoldsThePosition) {
    Voice voice = HalfSecondVoice();
    voice.Play();
    clock.Advance(0.2);
    voice.Pause();
    clock.Advance(5);
    EXPECT_EQ(voice.State(), VoiceState::Paused);
    EXPECT_NEAR(voice.Time(), 0.2, 1e-9);
    voice.Resume();
    clock.Advance(0.25);
    EXPECT_NEAR(voice.Time(), 0.45, 1e-9);
    clock.Advance(0.1);
    EXPECT_EQ(voice.State(), VoiceState::Stopped);
}

TEST_P(VoiceClock, PitchSetsHowFastThePositionMoves) {
    Voice voice = HalfSecondVoice();
    voice.SetPitch(2);
    voice.Play();
    clock.Advance(0.1);
    EXPECT_NEAR(voice.Time(), 0.2, 1e-9);
    voice.SetPitch(0.5f);
    clock.Advance(0.4);
    EXPECT_NEAR(voice.Time(), 0.4, 1e-9);
    clock.Advance(0.21);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(VoiceClock, ALoopGoesRoundUntilItIsLetGo) {
    Voice voice = HalfSecondVoice();
    voice.SetLooping(true);
    voice.Play();
    clock.Advance(1.3);
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 0.3, 1e-9);
    voice.SetLooping(false);  // plays out the lap it is on
    clock.Advance(0.15);
    EXPECT_NEAR(voice.Time(), 0.45, 1e-9);
    clock.Advance(0.1);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(VoiceClock, StoppingOrHavingNoSoundKeepsItStill) {
    Voice voice = HalfSecondVoice();
    voice.Play();
    clock.Advance(0.1);
    voice.Stop();
    EXPECT_EQ(voice.State(), VoiceState::Stopped);
    EXPECT_EQ(voice.Time(), 0);
    voice.Resume();
    EXPECT_FALSE(voice.IsPlaying());

    Voice empty = device->NewVoice();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    voice.SetSound(nullptr);
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(VoiceClock, FollowsTheTimeSourceItIsGiven) {
    double gameTime = 10;
    device->SetTimeSource([&] { return gameTime; });
    Voice voice = HalfSecondVoice();
    voice.Play();
    clock.Advance(1);  // the platform clock no longer counts
    EXPECT_TRUE(voice.IsPlaying());
    gameTime += 0.6;
    EXPECT_FALSE(voice.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Devices, VoiceClock, testing::Values("Null", "Loopback"),
                         [](const auto& param) { return param.param; });

TEST(SoundDevice, IsNullUntilTheGameInstallsOne) {
    EXPECT_TRUE(SoundDevice::Current().IsNull());
    SoundDevice::Install(SoundDevice::OpenLoopback(kRate));
    EXPECT_FALSE(SoundDevice::Current().IsNull());
    SoundDevice::Install(nullptr);
    EXPECT_TRUE(SoundDevice::Current().IsNull());
}

}  // namespace
