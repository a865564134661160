/*
 * Checks how game events become sounds: which clips an event draws on, when it stays silent, and
 * how the music starts once, pauses for menus and goes quiet for adverts. Tests set the clips they
 * need on the fixture's board, call the static GameAudioController functions, and read the result
 * from the player's pool and its coin, one-shot and music sources. One test runs in a process of
 * its own, plays in real time and measures the file a sound card writes. Another has no board in
 * its scene at all.
 */
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "core/GameAudioController.h"
#include "core/SoundStage.h"
#include "platform/SoundData.h"
#include "save/SaveData.h"
#include "services/BrackwellAdManager.h"
#include "support/FreshProcess.h"
#include "support/SoundCard.h"
#include "support/SoundProbe.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SoundBoard = SoundStage;

TEST_F(SoundBoard, OnlyAHopUnderASecondLandsWithASound) {
    m_Board.Lands = {Tone("Land")};
    // The limit itself is outside: 0.99 lands with a sound and 1.0 does not, so two calls start
    // one sound.
    GameAudioController::PlayLand(0.99f);
    GameAudioController::PlayLand(1.0f);
    EXPECT_THAT(Started(), ElementsAre("Land"));
}

TEST_F(SoundBoard, EventsDrawEachClipOfTheirArray) {
    m_Board.Jumps = {Tone("Jump0"), Tone("Jump1"), Tone("Jump2")};
    std::set<std::string> heard;
    // With even draws, the chance that sixty jumps miss a given one of the three clips is
    // (2/3)^60, less than one in ten thousand million.
    for (int jump = 0; jump < 60; ++jump) {
        GameAudioController::PlayJump();
        for (const std::string& name : Started()) heard.insert(name);
        // Long enough for the tone to end and free its source; sixty jumps without a gap would
        // fill the pool, and later ones would be dropped.
        m_Game.Run(0.6);
    }
    EXPECT_THAT(heard, ElementsAre("Jump0", "Jump1", "Jump2"));
    GameAudioController::PlaySlide();  // no clips set: nothing to draw from
    EXPECT_THAT(Started(), IsEmpty());
}

TEST_F(SoundBoard, EachHitSoundHasItsListAndDefaultSoundsStandard) {
    using Hit = WZObstacleDefinition::HitSound;
    m_Board.StandardHits = {Tone("Thud")};
    m_Board.PondHits = {Tone("Splosh")};
    m_Board.BirdHits = {Tone("Flap")};
    m_Board.WaterHits = {Tone("Splash")};
    m_Board.MetalHits = {Tone("Clang")};
    m_Board.WoodHits = {Tone("Knock")};
    // Eight hits give seven sounds: DEFAULT and STANDARD both play the thud, and Hit(7), made from
    // a bare number, plays nothing.
    for (const Hit hit : {Hit::DEFAULT, Hit::POND, Hit::BIRDS, Hit::WATER, Hit::STANDARD,
                          Hit::METAL, Hit::WOOD, Hit(7)}) {
        GameAudioController::PlayObstacleHit(hit);
        m_Game.Run(0.6);
    }
    EXPECT_THAT(Started(),
                ElementsAre("Thud", "Splosh", "Flap", "Splash", "Thud", "Clang", "Knock"));
}

TEST_F(SoundBoard, ArcCoinsClimbAndLooseCoinsDoNot) {
    m_Board.MoneyChings = {Tone("Ching")};
    m_Game.Run(1);
    GameAudioController::PlayCoin(true);
    m_Game.Run(0.1);
    GameAudioController::PlayCoin(true);
    // The second arc coin is one semitone up, at about 1.0595, which just clears this bound.
    EXPECT_GT(m_Coins.Pitch(), 1.05f);
    GameAudioController::PlayCoin(false);
    // The loose coin plays from the pool and not from the climbing coins' source, so it leaves
    // their pitch alone.
    EXPECT_EQ(Pool()[0]->Clip()->Name(), "Ching");
    EXPECT_EQ(Started().size(), 3u);
}

TEST_F(SoundBoard, PowerUpLoopsRunUntilStopped) {
    // The clip lasts 0.2 s and the test runs for 1 s, so only a looping source can still be
    // playing.
    m_Board.Shield = Tone("Shield", 440, 0.2);
    GameAudioController::PlayShield();
    m_Game.Run(1);
    EXPECT_TRUE(Pool()[0]->IsPlaying());
    GameAudioController::StopShield();
    EXPECT_FALSE(Pool()[0]->IsPlaying());
}

TEST_F(SoundBoard, MainMusicStartsOnceAndPausesForMenus) {
    m_Board.MainMusic = Tone("Main", 440, 10);
    GameAudioController::PlayMainMusic();
    m_Game.Run(0.5);
    // The second call must leave the running music alone: a restart would put its time back to 0
    // and list a second start.
    GameAudioController::PlayMainMusic();
    EXPECT_NEAR(m_Music.Time(), 0.5, 0.02);
    EXPECT_THAT(Started(), ElementsAre("Main"));

    GameAudioController::PauseMusic();
    // The menus' pause shows in the source's Mute flag, while the mutes of adverts and of the
    // player show in its volume.
    EXPECT_TRUE(m_Music.Mute());
    GameAudioController::ResumeMusic();
    EXPECT_FALSE(m_Music.Mute());
    // Written straight to the store, without MuteSFX, so ResumeMusic has to look at the stored
    // value; it is the sound key, not the music key, that keeps the music quiet here.
    SaveData::SetBoolSecure(AudioManager::SOUND_MUTED, true);
    GameAudioController::PauseMusic();
    GameAudioController::ResumeMusic();
    EXPECT_TRUE(m_Music.Mute()) << "the player has the sound off";
}

// Three seconds of two tones, streamed as the theme is: a lap of the music in seconds.
std::shared_ptr<engine::AudioClip> StreamedTwoTones() {
    // Gives null when the file cannot be read as encoded sound; the caller asserts on that before
    // playing it.
    std::ifstream in{TESTS_DIR "/platform/data/TwoTones.ogg", std::ios::binary};
    auto encoded = platform::ReadEncoded({std::istreambuf_iterator<char>{in}, {}}, "TwoTones");
    return encoded ? std::make_shared<engine::AudioClip>("TwoTones", std::move(*encoded)) : nullptr;
}

// The game's frames with its clock keeping to the wall's, as on a player's device: a sound card
// plays on its own time, and only the game's frames top up what it streams.
void RunInRealTime(rig::GameRig& game, double seconds) {
    // Each frame waits for a time counted from this one start, so a slow frame is caught up by the
    // next ones and the delays do not add up.
    const auto start = std::chrono::steady_clock::now();
    for (double run = 0; run < seconds; run += game.FrameTime()) {
        game.Frames();
        std::this_thread::sleep_until(start + std::chrono::duration<double>(run));
    }
}

// On a sound card, through laps of the tune, an advert's silence and the menus' pause: the music
// keeps going round, and comes back each time it is let.
TEST_F(SoundBoard, TheMusicGoesRoundOnASoundCardThroughAdvertsAndMenus) {
    const rig::TempFolder folder;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        const rig::SoundCard card{folder / "card.wav"};
        if (!card.IsOpen()) GTEST_SKIP() << "the mixer has no wave writer here";
        m_Board.MainMusic = StreamedTwoTones();
        ASSERT_TRUE(m_Board.MainMusic);
        GameAudioController::PlayMainMusic();
        RunInRealTime(m_Game, 4.5);  // past the end of the first lap
        m_Board.MuteGame();
        RunInRealTime(m_Game, 3);
        m_Board.UnMuteGame();
        RunInRealTime(m_Game, 2.5);
        GameAudioController::PauseMusic();
        RunInRealTime(m_Game, 2.5);
        GameAudioController::ResumeMusic();
        RunInRealTime(m_Game, 3);  // into the sixth lap

        // Seconds of the card's output, each whole second away from a change.
        const std::vector<double> heard = rig::LoudnessByWindow(card.File());
        // The steps add up to 15.5 s, which holds fifteen whole seconds, numbered 0 to 14.
        ASSERT_GE(heard.size(), 15u);
        // Music plays from 0 to 4.5 s, from 7.5 to 10 and from 12.5 to 15.5. Seconds 4, 7 and 12
        // are left out because a change falls in the middle of them.
        for (const int second : {1, 2, 3, 8, 9, 13, 14})
            EXPECT_GT(heard[second], 0.05) << "the music is silent in second " << second;
        // The advert's silence lasts from 4.5 to 7.5 s and the menus' pause from 10 to 12.5.
        // Second 10 is left out because it begins right at a change.
        for (const int second : {5, 6, 11})
            EXPECT_LT(heard[second], rig::kSilence) << "the music sounds in second " << second;
    }));
}

TEST_F(SoundBoard, AfterAnAdvertSoundComesBackOnlyWhereThePlayerHasItOn) {
    m_Board.MuteGame();
    EXPECT_EQ(m_Music.Volume(), 0);
    EXPECT_EQ(Pool()[0]->Volume(), 0);
    m_Board.UnMuteGame();
    EXPECT_EQ(m_Music.Volume(), 1);
    EXPECT_EQ(Pool()[0]->Volume(), 1);

    // The options' sound switch turned off.
    AudioManager::MuteSFX(true, false);
    AudioManager::MuteMusic(true, false);
    // The same pair of calls brought the volumes back to 1 above; now the player's own mutes are
    // set, and UnMuteGame must leave them at 0.
    m_Board.MuteGame();
    m_Board.UnMuteGame();
    EXPECT_EQ(m_Music.Volume(), 0);
    EXPECT_EQ(m_OneShots.Volume(), 0);
    EXPECT_EQ(Pool()[0]->Volume(), 0);
}

TEST_F(SoundBoard, ARewardedVideoSilencesTheGameUntilItCloses) {
    m_Game.Frames();  // the board has started and listens to the advert manager
    auto& rewarded = PluginInterface::AdsInstance().Rewarded;
    // The test never calls MuteGame here: the advert's own events have to reach the board and do
    // it.
    rewarded.RewardedAdOpening.Invoke();
    EXPECT_EQ(m_Music.Volume(), 0);
    EXPECT_EQ(Pool()[0]->Volume(), 0);
    rewarded.RewardedAdClosing.Invoke();
    EXPECT_EQ(m_Music.Volume(), 1);
    EXPECT_EQ(Pool()[0]->Volume(), 1);
}

TEST(SoundBoardAbsent, MenusStayQuietInASceneWithoutABoard) {
    rig::GameRig game;
    // With no board to take clips from, each call must return without a sound and without a line
    // in the log.
    GameAudioController::PlayMenuBack();
    GameAudioController::PlayMenuForward();
    GameAudioController::PlayStandardUIClick();
    GameAudioController::PlayJump();
    GameAudioController::PlayMainMusic();
    game.Frames();
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_TRUE(game.LogLines().empty());
}

TEST_F(SoundBoard, MenuSoundsWaitForTheirClips) {
    // Neither clip is set. The back sound stops before it reaches the player, while the equip
    // sound hands on its null clip and the player logs it. The log keeps its lines, so the quiet
    // call has to come first.
    GameAudioController::PlayMenuBack();
    EXPECT_FALSE(m_Game.Logged("AudioClip == null"));
    GameAudioController::PlayEquip();
    EXPECT_TRUE(m_Game.Logged("AudioManager: PlaySound() - * AudioClip == null *"));
}

}  // namespace
