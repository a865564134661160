/*
 * Checks how sound sources behave, first by their position and playing state alone, then by the
 * sound the mixer gives out. The first tests step the game by seconds and read the source back
 * with no output device at all. The AudioMix tests install a loopback device, so the mix can be
 * rendered on request and measured by tone, side and loudness; levels there are compared with a
 * measured reference and not with fixed numbers. The last tests load clips by resource path, where
 * a failure shows as a null clip.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "support/GameRig.h"
#include "support/SoundProbe.h"

namespace engine {
namespace {

using rig::Listen;
using rig::Tone;

// Generates its tone, so these tests need no sound files. Giving each clip its own frequency is
// what lets a test pick it out of a mix later.
std::shared_ptr<AudioClip> Clip(double hertz, double seconds = 1) {
    return std::make_shared<AudioClip>("tone", Tone(hertz, seconds));
}

// Every call makes a separate object to carry the source, so two sources in one test share neither
// a transform nor an active state.
AudioSource& NewSource(std::shared_ptr<AudioClip> clip, const char* name = "Source") {
    AudioSource& source = GameObject::Create(name).AddComponent<AudioSource>();
    source.SetClip(std::move(clip));
    return source;
}

// Without a sound card the device is null, and sources keep time by the game's frames.
TEST(AudioSource, KeepsTheGamesTimeWithoutADevice) {
    rig::GameRig game;
    ASSERT_TRUE(platform::SoundDevice::Current().IsNull());
    AudioSource& source = NewSource(Clip(440, 0.5));
    source.Play();
    game.Run(0.3);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-4);
    source.Pause();
    // A whole second passes while paused, twice the clip's length, and the position must not move:
    // a paused source is not playing but remembers where it was.
    game.Run(1);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-4);
    source.UnPause();
    // A zero time scale holds the game still, but sounds play out: they keep unscaled time.
    Time::SetTimeScale(0);
    // 0.3 + 0.15 = 0.45 s is still inside the 0.5 s clip; the 0.1 s after that passes its end, and
    // the source stops by itself.
    game.Run(0.15);
    EXPECT_TRUE(source.IsPlaying());
    game.Run(0.1);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PitchAndLoopShapeTheTime) {
    rig::GameRig game;
    AudioSource& source = NewSource(Clip(440, 0.5));
    source.SetPitch(2);
    source.SetLoop(true);
    source.Play();
    // Pitch 2 doubles the 0.4 s played; taking off the clip's 0.5 s leaves position 0.3.
    game.Run(0.4);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_NEAR(source.Time(), 0.3, 1e-4);  // 0.8 s of sound, once round
    // Clearing the loop in mid-round lets the present round finish. From 0.3 s, the 0.2 s left
    // lasts 0.1 s at pitch 2, so 0.15 s is enough to reach the end.
    source.SetLoop(false);
    game.Run(0.15);
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, OneShotsCountAsPlayingUntilTheyEnd) {
    rig::GameRig game;
    AudioSource& source = NewSource(Clip(440, 0.5));
    source.PlayOneShot(Clip(660, 0.3));
    EXPECT_TRUE(source.IsPlaying()) << "a one-shot alone counts";
    // The one-shot lasts 0.3 s, and the source's own clip was never started, so nothing is left to
    // keep it playing.
    game.Run(0.35);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(Clip(660, 0.3));
    source.Stop();
    EXPECT_FALSE(source.IsPlaying()) << "stopping also stops the one-shots";
}

TEST(AudioSource, DisablingStopsItAndADisabledSourceStaysQuiet) {
    // No frame runs in this test: playing, disabling and deactivating must show in IsPlaying as
    // soon as the call returns.
    AudioSource& source = NewSource(Clip(440));
    source.Play();
    source.SetEnabled(false);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    source.PlayOneShot(Clip(660));
    EXPECT_FALSE(source.IsPlaying());
    source.SetEnabled(true);
    // The component is enabled again by now, so it is the inactive owner alone that must keep Play
    // from starting.
    source.Owner().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

class AudioMix : public testing::Test {
protected:
    // Runs before the test body, so the sources made there already find a device to play into.
    void SetUp() override { platform::SoundDevice::Install(device); }

    // Declared before the device, so it is built first and torn down last, after the fixture has
    // let go of its own hold on the device.
    rig::GameRig game;
    std::shared_ptr<platform::SoundDevice> device =
        platform::SoundDevice::OpenLoopback(rig::kSoundRate);
};

TEST_F(AudioMix, OneShotsMixAtTheSourcesVolumeTimesTheirScale) {
    // One source at its default volume gives the reference level, so the test does not depend on
    // the mixer's absolute scale. It is stopped before the others play, since the next source
    // sounds at 440 Hz too and would add to it.
    AudioSource& calibration = NewSource(Clip(440), "Calibration");
    calibration.Play();
    const double full = Listen(*device).At(440);
    calibration.Stop();

    AudioSource& source = NewSource(Clip(440));
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(Clip(660), 0.5f);
    source.PlayOneShot(Clip(880));
    const rig::Heard heard = Listen(*device);
    // Each level is the source's volume times the one-shot's scale: 0.5 for the clip itself, 0.5 x
    // 0.5 = 0.25 at 660 Hz, and 0.5 x 1 at 880 Hz, where no scale was given. The slack is 2% of
    // the reference.
    EXPECT_NEAR(heard.At(440), 0.5 * full, 0.02 * full);
    EXPECT_NEAR(heard.At(660), 0.25 * full, 0.02 * full);
    EXPECT_NEAR(heard.At(880), 0.5 * full, 0.02 * full);

    source.SetMute(true);
    EXPECT_LT(Listen(*device).Loudness(), rig::kSilence);
    source.SetMute(false);
    source.Pause();
    EXPECT_LT(Listen(*device).Loudness(), rig::kSilence);
    source.UnPause();
    // The one-shot comes back at its old level, so pausing holds one-shots along with the clip and
    // does not end them.
    EXPECT_NEAR(Listen(*device).At(660), 0.25 * full, 0.02 * full);
}

TEST_F(AudioMix, APlacedSourceIsHeardWhereItsObjectIsFromTheListener) {
    GameObject& camera = GameObject::Create("Camera");
    camera.AddComponent<AudioListener>();
    GameObject& cart = GameObject::Create("Cart");
    AudioSource& source = NewSource(Clip(440));
    // Only the cart and the camera are moved below, so any change in balance has to reach the
    // source through its parent's transform.
    source.GetTransform().SetParent(&cart.GetTransform(), false);
    source.SetLoop(true);
    source.Play();

    // Frames run before listening, so that a move made just before can take effect. Above 1 the
    // sound leans right, below 1 left.
    const auto rightOverLeft = [&] {
        game.Frames();
        const rig::Heard heard = Listen(*device);
        return rig::Heard::Rms(heard.Right) / rig::Heard::Rms(heard.Left);
    };
    cart.GetTransform().SetPosition({4, 0, 3});
    EXPECT_NEAR(rightOverLeft(), 1, 0.01) << "flat until it is placed";
    // The cart at x = 4 lies to the right of the unmoved camera. With the camera at x = 8 the same
    // cart is 4 to its left, so the ratio must turn over.
    source.SetSpatialBlend(1);
    EXPECT_GT(rightOverLeft(), 2);
    camera.GetTransform().SetPosition({8, 0, 3});
    EXPECT_LT(rightOverLeft(), 0.5);
}

TEST_F(AudioMix, TheListenersLowPassMufflesHighTonesWhileOn) {
    AudioListener& listener = GameObject::Create("Camera").AddComponent<AudioListener>();
    // One tone lies well below the 500 Hz cutoff and one far above it. Each is compared with its
    // own level before the filter, so the two need not start out equally loud.
    NewSource(Clip(200)).Play();
    NewSource(Clip(12000)).Play();
    const rig::Heard open = Listen(*device);

    listener.SetLowPass(true);
    listener.SetLowPassCutoff(500);
    const rig::Heard muffled = Listen(*device);
    EXPECT_GT(muffled.At(200), 0.9 * open.At(200));
    EXPECT_LT(muffled.At(12000), 0.2 * open.At(12000));

    // Disabling the listener gives back the open sound but keeps the low-pass setting, so enabling
    // it again muffles without a second SetLowPass.
    listener.SetEnabled(false);
    EXPECT_NEAR(Listen(*device).At(12000), open.At(12000), 0.05 * open.At(12000));
    listener.SetEnabled(true);
    EXPECT_LT(Listen(*device).At(12000), 0.2 * open.At(12000)) << "back on with its listener";
}

// The music and the street's loop are kept as their files and decoded as they play, a little
// ahead of the mixer; effects are held whole. The street goes round its seam without a gap.
TEST_F(AudioMix, LongClipsStreamAndPlayRoundTheirLoop) {
    const auto theme = AudioClip::Load("Sound/Music/MainTheme");
    const auto street = AudioClip::Load("Sound/Ambience/Street");
    const auto tick = AudioClip::Load("Sound/Countdown/Tick0");
    ASSERT_TRUE(theme && street && tick);
    EXPECT_TRUE(theme->Buffer()->Encoded());
    EXPECT_TRUE(street->Buffer()->Encoded());
    EXPECT_FALSE(tick->Buffer()->Encoded());

    AudioSource& source = NewSource(street);
    source.SetLoop(true);
    source.Play();
    constexpr double kStep = 0.1;
    // The lowest block is kept and not an average, because an average would hide one silent step
    // at the seam.
    double quietest = 1;
    // Two seconds past the clip's length makes sure the seam is crossed. Each turn advances the
    // game and the rendered sound by the same 0.1 s, so neither runs ahead of the other.
    for (double played = 0; played < street->Length() + 2; played += kStep) {
        game.Run(kStep);
        quietest =
            std::min(quietest, rig::Heard::Rms(device->Render(int(kStep * rig::kSoundRate))));
    }
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_GT(quietest, rig::kSilence);
    EXPECT_FALSE(game.Logged("damaged"));
}

TEST(AudioClip, LoadsByResourcePath) {
    rig::GameRig game;
    // Load takes a path without the resources folder or the extension: "Sounds/Coin" has to find
    // resources/Sounds/Coin.ogg here.
    const std::filesystem::path sounds = game.DataFolder() / "resources/Sounds";
    std::filesystem::create_directories(sounds);
    std::filesystem::copy_file(TESTS_DIR "/platform/data/Tone440.ogg", sounds / "Coin.ogg");
    // Starts like a sound file but holds junk, so the lookup succeeds and the reading fails.
    std::ofstream{sounds / "Broken.wav"} << "RIFF....WAVEjunk";

    const auto clip = AudioClip::Load("Sounds/Coin");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "Coin");
    EXPECT_NEAR(clip->Length(), 0.25, 0.01);
    EXPECT_EQ(clip, AudioClip::Load("Sounds/Coin")) << "shared, not loaded twice";
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
    EXPECT_TRUE(game.Logged("\"Broken\" cannot be read"));
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
}

// Clips decoded ahead come out as if loaded on the spot, and a damaged one still says so.
TEST(AudioClip, DecodedAheadLoadsTheSameAsOnTheSpot) {
    rig::GameRig game;
    const std::filesystem::path sounds = game.DataFolder() / "resources/Sounds";
    std::filesystem::create_directories(sounds);
    std::filesystem::copy_file(TESTS_DIR "/platform/data/Tone440.ogg", sounds / "Coin.ogg");
    // The same bytes under a second name. Gem is left out of DecodeAhead and so takes the direct
    // path, which gives the values Coin must match exactly.
    std::filesystem::copy_file(TESTS_DIR "/platform/data/Tone440.ogg", sounds / "Gem.ogg");
    std::ofstream{sounds / "Broken.wav"} << "RIFF....WAVEjunk";

    // The broken and the missing name go in beside the good one: neither may spoil the batch, and
    // each still gives null when it is loaded.
    AudioClip::DecodeAhead({"Sounds/Coin", "Sounds/Broken", "Sounds/Missing"});
    const auto ahead = AudioClip::Load("Sounds/Coin");
    const auto onTheSpot = AudioClip::Load("Sounds/Gem");
    ASSERT_TRUE(ahead);
    ASSERT_TRUE(onTheSpot);
    EXPECT_EQ(ahead->Name(), "Coin");
    EXPECT_EQ(ahead->Length(), onTheSpot->Length());
    EXPECT_EQ(ahead->Channels(), onTheSpot->Channels());
    EXPECT_FALSE(AudioClip::Load("Sounds/Broken"));
    EXPECT_TRUE(game.Logged("\"Broken\" cannot be read"));
    EXPECT_FALSE(AudioClip::Load("Sounds/Missing"));
}

}  // namespace
}  // namespace engine
