/*
 * Drives the sound player's static calls and checks which sources start, at what pitch, volume and
 * position, and which mute choices reach the save data. Most tests use the SoundStage fixture:
 * they make tones, let game time pass with m_Game.Run, and then look at the sources or at Started,
 * which gives the names begun since it was last asked. One test reads the mixed output back
 * through a loopback device. The last two build scenes of their own, for the player's start and
 * for obstacles on the track.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "core/SoundStage.h"
#include "save/SaveData.h"
#include "support/SoundProbe.h"
#include "track/TrackFixture.h"
#include "track/obstacles/WZObstacle.h"

namespace {

using testing::ElementsAre;

using SoundPlayer = SoundStage;

// The twelfth root of two: twelve steps double the pitch, and nine multiply it by about 1.6818.
constexpr float kSemitone = 1.0594631f;
// A full tone measures about 0.3 in the mix; a tone heard at all measures near that.
constexpr double kHeard = 0.2;

TEST_F(SoundPlayer, CoinsInQuickSuccessionClimbNineSemitonesThenHold) {
    const Clip ching = Tone("Ching");
    m_Game.Run(1);
    std::vector<float> pitches;
    // Twelve coins go past the top of the climb: entries 0 to 9 rise, and 10 and 11 must stay
    // where entry 9 is.
    for (int coin = 0; coin < 12; ++coin) {
        AudioManager::PlaySoundWithIncreasingPitch(ching);
        pitches.push_back(m_Coins.Pitch());
        m_Game.Run(0.3);
    }
    // The first coin plays at the plain pitch, the semitone to the power 0; the second is at about
    // 1.0595.
    for (int step = 0; step < 10; ++step)
        EXPECT_NEAR(pitches[std::size_t(step)], std::pow(kSemitone, float(step)), 1e-4) << step;
    EXPECT_NEAR(pitches[9], 1.6818f, 1e-4);
    EXPECT_FLOAT_EQ(pitches[11], pitches[9]);

    m_Game.Run(0.2);  // now 0.5 s after the last coin
    // A gap of 0.3 s kept the climb going, but one of 0.5 s ends it, so this coin is back at pitch
    // 1.
    AudioManager::PlaySoundWithIncreasingPitch(ching);
    EXPECT_EQ(m_Coins.Pitch(), 1);
    // Twelve coins in the loop and one after it: coins at the held pitch still start a sound each.
    EXPECT_EQ(Started().size(), 13u);
}

TEST_F(SoundPlayer, TheClimbingCoinAndTheMutesAreHeardInTheMix) {
    const auto device = platform::SoundDevice::OpenLoopback(rig::kSoundRate);
    // From here the mix goes to the loopback, where the test can measure how loud each frequency
    // is.
    platform::SoundDevice::Install(device);
    const Clip ching = Tone("Ching", 440, 0.35);
    m_Game.Run(1);
    AudioManager::PlaySoundWithIncreasingPitch(ching);
    const rig::Heard first = rig::Listen(*device);
    EXPECT_GT(first.At(440), kHeard);
    // Coin 0 has been played, so nine more reach the ninth step: 440 Hz times 1.6818 is about 740
    // Hz.
    for (int coin = 1; coin < 10; ++coin) {
        m_Game.Run(0.3);
        AudioManager::PlaySoundWithIncreasingPitch(ching);
    }
    // Nine semitones over 440 Hz.
    const rig::Heard top = rig::Listen(*device);
    EXPECT_GT(top.At(740), kHeard);
    // A pitch set on the source but not used by the mix would leave the peak at 440 Hz, so that
    // tone must have sunk below a tenth of the new one.
    EXPECT_LT(top.At(440), 0.1 * top.At(740));

    // The effect is at 440 Hz and the music at 660 Hz, so a single mix shows which of the two a
    // mute has silenced.
    const Clip loop = Tone("Loop", 440, 2);
    AudioManager::PlaySoundLooping(loop);
    m_Music.SetClip(Tone("Tune", 660, 2));
    m_Music.SetLoop(true);
    m_Music.Play();
    m_Game.Run(0.5);
    EXPECT_GT(rig::Listen(*device).At(440), kHeard);
    AudioManager::MuteSFX(true, false);
    rig::Heard muted = rig::Listen(*device);
    EXPECT_LT(muted.At(440), 1e-3);
    EXPECT_GT(muted.At(660), kHeard) << "the music has its own mute";
    AudioManager::MuteMusic(true, false);
    EXPECT_LT(rig::Listen(*device).Loudness(), rig::kSilence);
    AudioManager::MuteSFX(false, false);
    AudioManager::MuteMusic(false, false);
    const rig::Heard back = rig::Listen(*device);
    EXPECT_GT(back.At(440), kHeard);
    EXPECT_GT(back.At(660), kHeard);
}

TEST_F(SoundPlayer, AFullPoolDropsTheSoundAndLeavesTheOneShotSourceAlone) {
    // The pool has ten sources, so Effect0 to Effect9 take them all and Effect10 finds none.
    for (int i = 0; i < 11; ++i) AudioManager::PlaySound(Tone("Effect" + std::to_string(i)));
    const std::vector<std::string> started = Started();
    ASSERT_EQ(started.size(), 10u);
    EXPECT_EQ(started.back(), "Effect9");
    // The pool is still full at this point, so hearing the jingle shows that one-shots do not draw
    // on it.
    AudioManager::PlaySoundOneShot(Tone("Jingle"));
    EXPECT_THAT(Started(), ElementsAre("Jingle"));
    // Once a sound has ended its source is free again.
    m_Game.Run(0.6);
    AudioManager::PlaySound(Tone("Later"));
    EXPECT_THAT(Started(), ElementsAre("Later"));
}

TEST_F(SoundPlayer, LoopingTheSameClipRestartsItsSource) {
    const Clip shield = Tone("Shield", 440, 2);
    AudioManager::PlaySoundLooping(shield);
    m_Game.Run(0.5);
    // The two-second clip is still running on its source. Asking for it again must send that
    // source back to 0, not lay a second loop over the first.
    AudioManager::PlaySoundLooping(shield);
    AudioManager::PlaySoundLooping(Tone("Magnet", 440, 2));
    const auto pool = Pool();
    EXPECT_EQ(pool[0]->Clip(), shield);
    EXPECT_NEAR(pool[0]->Time(), 0, 1e-4);
    EXPECT_TRUE(pool[0]->Loop());
    // Another clip takes the next source, and pool[2] stays empty because the repeated shield used
    // no source of its own.
    EXPECT_EQ(pool[1]->Clip()->Name(), "Magnet");
    EXPECT_EQ(pool[2]->Clip(), nullptr);
}

TEST_F(SoundPlayer, PausedSourcesAreKeptForResumingAndStoppingReachesEveryCopy) {
    const Clip tally = Tone("Tally", 440, 3);
    AudioManager::PlaySound(tally);
    AudioManager::PlaySound(tally);
    m_Game.Run(0.5);
    AudioManager::PauseAll();
    // A paused source is not playing, yet it must not count as free: the click has to go to
    // pool[2], or it would replace a sound that is waiting to be resumed.
    AudioManager::PlaySound(Tone("Click"));
    const auto pool = Pool();
    EXPECT_EQ(pool[0]->Clip(), tally);
    EXPECT_EQ(pool[2]->Clip()->Name(), "Click");
    m_Game.Run(1);
    AudioManager::ResumeAll();
    EXPECT_TRUE(pool[0]->IsPlaying());
    // The tally was paused at 0.5 s, and the second that passed since must not have moved it on.
    EXPECT_NEAR(pool[0]->Time(), 0.5, 0.02);

    // Stopping goes by clip, so one call has to end both copies.
    AudioManager::StopSound(tally);
    EXPECT_FALSE(pool[0]->IsPlaying());
    EXPECT_FALSE(pool[1]->IsPlaying());
    AudioManager::PlaySound(nullptr);
    EXPECT_TRUE(m_Game.Logged("AudioManager: PlaySound() - * AudioClip == null *"));
}

TEST_F(SoundPlayer, AnAdvertsMuteStoresNothingAndGivesBackOnlyWhatThePlayerHadOn) {
    // A true second argument marks the mute as an advert's, which is not stored; false makes it
    // the player's own choice, which is.
    AudioManager::MuteSFX(true, true);
    AudioManager::MuteMusic(true, true);
    EXPECT_EQ(Pool()[0]->Volume(), 0);
    EXPECT_EQ(m_Music.Volume(), 0);
    // The fallback given is true, so an answer of false can only come from the store.
    EXPECT_FALSE(SaveData::GetBoolSecure(AudioManager::SOUND_MUTED, true));
    AudioManager::UnMuteSFX(true);
    AudioManager::UnMuteMusic(true);
    EXPECT_EQ(Pool()[0]->Volume(), 1);
    EXPECT_EQ(m_Coins.Volume(), 1);
    EXPECT_EQ(m_Music.Volume(), 1);

    // The player turns the sound off; an advert's end leaves it off.
    AudioManager::MuteSFX(true, false);
    AudioManager::MuteMusic(true, false);
    // An advert's end has to respect the player's own mute: the flags stay set and the volumes
    // stay at 0.
    AudioManager::UnMuteSFX(true);
    AudioManager::UnMuteMusic(true);
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_TRUE(AudioManager::MusicMuted);
    EXPECT_EQ(m_OneShots.Volume(), 0);
    EXPECT_EQ(m_Music.Volume(), 0);
    EXPECT_TRUE(SaveData::GetBoolSecure(AudioManager::MUSIC_MUTED, false));
    EXPECT_TRUE(m_Game.Logged("MuteSFX + True"));
    EXPECT_TRUE(m_Game.Logged("Muteings + True"));
}

TEST(SoundPlayerStart, TakesTheStoredMutesAndStoresBothKeys) {
    rig::GameRig game;
    // This has to be stored before the first frame, when the player starts and reads it.
    SaveData::SetBoolSecure(AudioManager::SOUND_MUTED, true);
    engine::GameObject& sound = engine::GameObject::Create("Sound");
    sound.AddComponent<engine::AudioSource>();
    sound.AddComponent<engine::AudioSource>();
    AudioManager& player = sound.AddComponent<AudioManager>();
    // Also needed before the start, which adds this many sources to the two above, making six.
    player.MAX_AUDIO_SOURCES = 4;
    game.Frames();
    EXPECT_TRUE(AudioManager::SFXMuted);
    EXPECT_FALSE(AudioManager::MusicMuted);
    const auto sources = sound.GetComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 6u);
    for (const engine::AudioSource* source : sources) EXPECT_EQ(source->Volume(), 0);
    // Nothing was stored under this key before, so false in spite of the true fallback shows that
    // the start wrote it.
    EXPECT_FALSE(SaveData::GetBoolSecure(AudioManager::MUSIC_MUTED, true));
    EXPECT_TRUE(game.Logged("START YER ENGINES"));
}

}  // namespace

namespace {

// An obstacle model with a sound of its own, as the moving ones carry.
engine::Template NoisyObstacle() {
    // The function builds a new object at each call, so every model made from it has its own
    // source, outside the player's pool.
    return engine::Template{"Noisy", [](engine::Transform* parent) -> engine::GameObject& {
                                engine::GameObject& root =
                                    engine::GameObject::Create("Noisy", parent);
                                root.AddComponent<ObstacleOverride>();
                                root.AddComponent<engine::AudioSource>();
                                return root;
                            }};
}

TEST(SoundPlayerOnTheTrack, MutingEffectsSilencesTheObstaclesOnThePlacedCells) {
    using namespace track_test;
    const std::string tiles = TilesFile(
        {Tile("Road", "Run", fmt::format(R"(, "Obstacles": [{}])", Obstacle("BARRICADE")))});
    // The noisy model goes into slot 0 of the track's obstacles, so that those laid from it carry
    // a source.
    TrackScene scene{{.Tiles = tiles},
                     [](TrackScene& stage) { stage.Track->Obstacles[0] = NoisyObstacle(); }};
    scene.Game.Frames();
    std::vector<engine::AudioSource*> sounds;
    for (const auto& cell : scene.Cells())
        for (const auto& obstacle : cell->m_ObstacleList)
            if (engine::GameObject* model = obstacle->ObjectMesh->SceneObject())
                if (auto* source = model->GetComponent<engine::AudioSource>())
                    sounds.push_back(source);
    // With no source found the loop below would check nothing and still pass.
    ASSERT_FALSE(sounds.empty());
    AudioManager::MuteSFX(true, false);
    for (const engine::AudioSource* source : sounds) EXPECT_EQ(source->Volume(), 0);
}

}  // namespace
