/*
 * Plays tones through SoundDevice and checks two things separately: what the mixer renders, and
 * what each voice says about its time and state. A loopback device returns its mix from Render, so
 * loudness and single frequencies can be measured, while a driven clock decides where a voice is
 * in its sound. Moving the clock and rendering are separate steps, and some tests let them drift
 * apart on purpose to show that the clock wins. Streamed sounds are compared with the same file
 * decoded whole, then put through stalls and damage.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "platform/Log.h"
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

    // Volume and looping are set before Play, so they hold from the first sample rendered.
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
    // One tone at full volume is the unit that the later levels are measured in.
    const double full = Listen().Loudness();
    ASSERT_GT(full, 0.1);
    alone.Stop();

    // The expected level is hypot(0.3, 0.5), about 0.58 of full, and not the plain sum 0.8.
    // Halving the master gain brings it to about 0.29.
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
    // Both voices are equally loud at first, so the silence checked later can only come from the
    // sound's end.
    ASSERT_NEAR(first.At(440), first.At(660), first.At(660) * 0.02);
    const Heard later = Listen(0.5);
    EXPECT_LT(later.At(440), kSilence);
    EXPECT_NEAR(later.At(660), first.At(660), first.At(660) * 0.02);
}

TEST_F(SoundMix, LowPassMufflesHighTonesOnEveryVoice) {
    Voice low = Start(200, 1);
    // The two tones lie far below and far above the 500 Hz cut that follows.
    Voice high = Start(12000, 1);
    const Heard open = Listen();
    ASSERT_NEAR(open.At(12000), open.At(200), open.At(200) * 0.05);

    // The filter is edited after the voices took it: they must hear the edit.
    device->SetLowPass(20000.0f);
    device->SetLowPass(500.0f);
    // Started after the filter was set, to show that new voices take it as well as those already
    // playing.
    Voice later = Start(9000, 1);
    const Heard muffled = Listen();
    EXPECT_GT(muffled.At(200), open.At(200) * 0.9);
    EXPECT_LT(muffled.At(12000), muffled.At(200) * 0.2);
    EXPECT_LT(muffled.At(9000), muffled.At(200) * 0.2);

    device->SetLowPass(std::nullopt);
    EXPECT_NEAR(Listen().At(12000), open.At(12000), open.At(12000) * 0.05);
}

TEST_F(SoundMix, APausedOrStoppedVoiceIsSilent) {
    // The voice loops, so silence can only come from Pause or Stop and not from the sound running
    // out.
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
    // Pitch 2 doubles 440 Hz to 880 Hz.
    EXPECT_GT(heard.At(880), 10 * heard.At(440));
}

TEST_F(SoundMix, APositionalVoiceIsHeardFromItsSide) {
    Voice voice = Start(440, 1, 1, true);
    voice.SetPosition({5, 0, 0});
    const Heard ahead = Listen();
    EXPECT_NEAR(Heard::Rms(ahead.Left), Heard::Rms(ahead.Right), 1e-3) << "not yet positional";

    voice.SetPositional(true);
    const Heard right = Listen();
    // The voice is 5 units along x from a listener that has not been moved, which is heard on the
    // right.
    EXPECT_GT(Heard::Rms(right.Right), 2 * Heard::Rms(right.Left));
    EXPECT_LT(right.Loudness(), ahead.Loudness()) << "fades with distance";

    // With the listener at x = 10 the voice at x = 5 lies on the other side, at the same distance.
    device->SetListenerPosition({10, 0, 0});
    const Heard left = Listen();
    EXPECT_GT(Heard::Rms(left.Left), 2 * Heard::Rms(left.Right));
}

// Voices keep the game's time whether or not a mixer plays them.
class VoiceClock : public testing::TestWithParam<std::string> {
protected:
    // The device is a member and is already open when this runs, so it has to look up the
    // installed clock when it needs the time rather than when it is created.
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

// Nothing is rendered here, so the end has to follow from the clock alone: 0.3 s is inside the
// half-second sound and 0.6 s is past it.
TEST_P(VoiceClock, ASoundFinishesWhenItsLengthHasPassed) {
    Voice voice = HalfSecondVoice();
    voice.Play();
    clock.Advance(0.3);
    EXPECT_EQ(voice.State(), VoiceState::Playing);
    EXPECT_NEAR(voice.Time(), 0.3, 1e-9);
    clock.Advance(0.3);
    EXPECT_EQ(voice.State(), VoiceState::Stopped);
    // A finished voice goes back to 0 and does not stay at its end.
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
    // The five seconds spent paused do not count: 0.2 + 0.25 = 0.45. Another 0.1 passes the end at
    // 0.5.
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
    // A new pitch counts only from now on: 0.1 s at double speed gave 0.2, and 0.4 s at half speed
    // adds 0.2 more. The last 0.21 s adds 0.105, which ends the sound.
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
    // Two whole laps of 0.5 s are taken off 1.3 s, leaving 0.3.
    EXPECT_NEAR(voice.Time(), 0.3, 1e-9);
    voice.SetLooping(false);  // plays out the lap it is on
    clock.Advance(0.15);
    // Measured from the start of the current lap. Counted from Play, 1.45 s would be long past the
    // end and the voice would have stopped at once.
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

    // Playing with no sound does nothing, whether none was ever set or it was taken away.
    Voice empty = device->NewVoice();
    empty.Play();
    EXPECT_FALSE(empty.IsPlaying());
    voice.SetSound(nullptr);
    voice.Play();
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_P(VoiceClock, FollowsTheTimeSourceItIsGiven) {
    // Starts at 10 and not 0, so a voice has to count from the moment it was played; the raw time
    // would be past the end already.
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

// Three seconds at the mixer's own rate, 440 Hz for the first half and 660 Hz for the second, at a
// quarter of full scale: made with sox and oggenc.
std::vector<std::uint8_t> TwoTonesFile() {
    std::ifstream in{TESTS_DIR "/platform/data/TwoTones.ogg", std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// Which tone is heard tells the tests where a voice is: 440 Hz before this point, 660 Hz after it.
constexpr double kToneChange = 1.5;  // seconds into the sound where the tone goes up
constexpr double kQueueAtMost = 2;   // seconds a streamed voice may have decoded ahead

// The same file with the start of its first page of sound wiped, as a disk error leaves it: its
// headers and its last page, and so its length, still read.
std::vector<std::uint8_t> DamagedTwoTones() {
    std::vector<std::uint8_t> file = TwoTonesFile();
    constexpr std::string_view kPageStart = "OggS";
    auto page = file.begin();
    for (int pages = 0; pages < 3; ++pages)  // the two pages of headers, then the first of sound
        page = std::search(page + (pages > 0), file.end(), kPageStart.begin(), kPageStart.end());
    std::fill_n(page, kPageStart.size(), 0);
    return file;
}

// Long sounds stream: each voice decodes its own way through the file, a short queue ahead.
class StreamedSound : public testing::Test {
protected:
    void SetUp() override { platform::Clock::Install(clock); }

    std::shared_ptr<const platform::SoundBuffer> Streamed(std::vector<std::uint8_t> file) {
        // The check does not stop the test, so an unreadable file returns null below and the empty
        // result is never opened.
        auto encoded = platform::ReadEncoded(std::move(file), "TwoTones");
        EXPECT_TRUE(encoded);
        return encoded ? device->Stream(std::move(*encoded)) : nullptr;
    }

    Voice Start(const std::shared_ptr<const platform::SoundBuffer>& sound, bool looping = false) {
        Voice voice = device->NewVoice();
        voice.SetSound(sound);
        voice.SetLooping(looping);
        voice.Play();
        return voice;
    }

    // The game and the mixer going on together, a frame at a time.
    void Run(double seconds) {
        // The clock and the mixer move by the same amount each round. The small margin keeps
        // rounding from adding a frame: half a second is 15 frames and not 16.
        for (double run = 0; run < seconds - 1e-9; run += kFrame) {
            clock.Advance(kFrame);
            device->Render(int(kFrame * kRate));
        }
    }

    Heard Listen() { return rig::Listen(*device); }

    static constexpr double kFrame = 1.0 / 30;
    platform::DrivenClock clock;
    std::shared_ptr<SoundDevice> device = SoundDevice::OpenLoopback(kRate);
};

// Looping from the start, and looping only once the end is already queued.
TEST_F(StreamedSound, LoopsWithoutASeamExactlyAsTheWholeSoundDoes) {
    const auto file = TwoTonesFile();
    // Frame 80 is 2.67 s into a 3 s sound. With up to two seconds decoded ahead, the end may
    // already be queued as a final one when looping is switched on.
    for (const int loopsFrom : {0, 80}) {
        // A second device plays the fully decoded sound on the same clock, as the reference for
        // every sample.
        const auto whole = SoundDevice::OpenLoopback(kRate);
        Voice held = whole->NewVoice();
        held.SetSound(whole->Upload(*platform::DecodeSound(file, "TwoTones")));
        held.Play();
        Voice streamed = Start(Streamed(file));

        double worst = 0;
        // 250 frames are about 8.3 s, and the seams fall at 3 s and 6 s.
        for (int frame = 0; frame < 250; ++frame) {  // past two seams
            if (frame == loopsFrom) {
                held.SetLooping(true);
                streamed.SetLooping(true);
            }
            clock.Advance(kFrame);
            const std::vector<float> expected = whole->Render(int(kFrame * kRate));
            const std::vector<float> heard = device->Render(int(kFrame * kRate));
            for (std::size_t i = 0; i < heard.size(); ++i)
                worst = std::max(worst, double(std::abs(heard[i] - expected[i])));
            // The queue must neither run dry nor grow past its limit in any frame, whatever the
            // final comparison says.
            ASSERT_GT(streamed.QueuedSeconds(), 0) << "frame " << frame;
            ASSERT_LE(streamed.QueuedSeconds(), kQueueAtMost) << "frame " << frame;
        }
        EXPECT_LT(worst, 1e-6) << "looping from frame " << loopsFrom;
        EXPECT_TRUE(streamed.IsPlaying());
    }
}

TEST_F(StreamedSound, EachVoiceKeepsItsOwnPlaceInOneStream) {
    const auto sound = Streamed(TwoTonesFile());
    Voice first = Start(sound);
    // The first voice is now at 1.7 s, in the higher tone, while the second starts in the lower
    // one. If they shared one place in the file, only one tone would be heard.
    Run(kToneChange + 0.2);
    Voice second = Start(sound);
    const Heard both = Listen();
    EXPECT_GT(both.At(660), 0.05);
    EXPECT_NEAR(both.At(440), both.At(660), both.At(660) * 0.05);
}

// The clock is the truth, wherever the mixer has got to: here it has played far less than the
// game's time when the voice pauses.
TEST_F(StreamedSound, ResumesWhereTheClockSays) {
    Voice voice = Start(Streamed(TwoTonesFile()));
    // The mixer has played only 0.2 s when the clock jumps to 1.7 s. Resuming from the mixer's
    // place would give 440 Hz, and resuming from the clock's gives 660 Hz.
    device->Render(int(0.2 * kRate));
    clock.Advance(kToneChange + 0.2);
    voice.Pause();
    EXPECT_LT(Listen().Loudness(), kSilence);
    clock.Advance(5);
    voice.Resume();
    EXPECT_NEAR(voice.Time(), kToneChange + 0.2, 1e-9);
    const Heard resumed = Listen();
    EXPECT_GT(resumed.At(660), 0.05);
    EXPECT_LT(resumed.At(440), resumed.At(660) * 0.05);
}

TEST_F(StreamedSound, AStallLongerThanTheQueueRecoversWhereTheClockSays) {
    Voice voice = Start(Streamed(TwoTonesFile()), true);
    Run(0.5);
    // One frame of 3.3 s: the queue runs dry part way through it.
    clock.Advance(3.3);
    const std::vector<float> stalled = device->Render(int(3.3 * kRate));
    // At most two seconds were queued for a render of 3.3 s, so its last half second must be
    // empty. The count is doubled because left and right samples alternate.
    const auto tail = std::span{stalled}.last(std::size_t(0.5 * kRate) * 2);
    EXPECT_LT(Heard::Rms(tail), kSilence) << "ran dry";
    ASSERT_NEAR(voice.Time(), 0.8, 1e-9);  // 3.8 s into a 3 s loop
    const Heard after = Listen();
    EXPECT_GT(after.At(440), 0.05);
    EXPECT_LT(after.At(660), after.At(440) * 0.05);
}

TEST_F(StreamedSound, ADamagedStreamWarnsOnceAndKeepsTimeInSilence) {
    int warnings = 0;
    const Log::Listener listener{[&](Log::Level level, std::string_view line) {
        // Counts only warnings that name this sound, so others do not disturb the total.
        warnings += level == Log::Level::Warning && line.find("TwoTones") != line.npos;
    }};
    const auto sound = Streamed(DamagedTwoTones());
    ASSERT_EQ(warnings, 0) << "its length still reads";
    Voice one = Start(sound);
    Voice two = Start(sound);
    Run(2.5);
    // Two voices play the same damaged stream, and there is still one warning between them.
    EXPECT_EQ(warnings, 1);
    EXPECT_LT(Listen().Loudness(), kSilence);
    EXPECT_TRUE(one.IsPlaying());
    // Listening renders sound without moving the clock, so the time is still 2.5 s. The next 0.6 s
    // goes past the end at 3 s.
    EXPECT_NEAR(two.Time(), 2.5, 1e-6);
    Run(0.6);
    EXPECT_FALSE(one.IsPlaying());
}

// The null device keeps a stream's time from its length alone: decoding this damaged one would
// warn.
TEST(StreamedSoundWithoutADevice, KeepsTimeWithoutDecoding) {
    platform::DrivenClock clock;
    platform::Clock::Install(clock);
    int warnings = 0;
    // Counts every warning whatever its text, since none at all is expected here.
    const Log::Listener listener{
        [&](Log::Level level, std::string_view) { warnings += level == Log::Level::Warning; }};
    const auto device = SoundDevice::OpenNull();
    auto encoded = platform::ReadEncoded(DamagedTwoTones(), "TwoTones");
    ASSERT_TRUE(encoded);
    Voice voice = device->NewVoice();
    voice.SetSound(device->Stream(std::move(*encoded)));
    // The length comes from the file's last page, which the damage left alone.
    ASSERT_NEAR(voice.Sound()->Seconds(), 3, 1e-3);
    voice.Play();
    for (int frame = 0; frame < 84; ++frame) {
        clock.Advance(1.0 / 30);
        // Called every frame as a game would, so that any decoding done here would show up in the
        // warning count. 84 frames make 2.8 s.
        device->Refill();
    }
    EXPECT_TRUE(voice.IsPlaying());
    EXPECT_NEAR(voice.Time(), 2.8, 1e-6);
    clock.Advance(0.3);
    EXPECT_FALSE(voice.IsPlaying());
    EXPECT_EQ(warnings, 0);
}

TEST(SoundDevice, IsNullUntilTheGameInstallsOne) {
    EXPECT_TRUE(SoundDevice::Current().IsNull());
    SoundDevice::Install(SoundDevice::OpenLoopback(kRate));
    EXPECT_FALSE(SoundDevice::Current().IsNull());
    // Installing null brings back the null device, so Current can still be used, and the loopback
    // device does not stay installed for tests that run later.
    SoundDevice::Install(nullptr);
    EXPECT_TRUE(SoundDevice::Current().IsNull());
}

}  // namespace
