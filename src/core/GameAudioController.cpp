#include "core/GameAudioController.h"

#include <array>
#include <utility>

#include "core/AudioManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "save/SaveData.h"
#include "services/BrackwellAdManager.h"

namespace {

using Board = GameAudioController;

// A landing after this long in the air was a fall, not a hop.
constexpr float kLongestHop = 1;

using HitSound = WZObstacleDefinition::HitSound;
constexpr std::array<std::pair<HitSound, GameAudioController::Clips Board::*>, 7> kHitLists{{
    {HitSound::DEFAULT, &Board::StandardHits},
    {HitSound::POND, &Board::PondHits},
    {HitSound::BIRDS, &Board::BirdHits},
    {HitSound::WATER, &Board::WaterHits},
    {HitSound::STANDARD, &Board::StandardHits},
    {HitSound::METAL, &Board::MetalHits},
    {HitSound::WOOD, &Board::WoodHits},
}};

// The board's clip in a slot, or null while there is no board.
GameAudioController::Clip Slot(GameAudioController::Clip Board::*slot) {
    return Board::Instance ? (*Board::Instance).*slot : nullptr;
}

// One clip of an array, each as likely; null for no board or an empty array.
GameAudioController::Clip AnyOf(GameAudioController::Clips Board::*slot) {
    if (!Board::Instance) return nullptr;
    const GameAudioController::Clips& clips = (*Board::Instance).*slot;
    if (clips.empty()) return nullptr;
    return clips[std::size_t(engine::Random::Range(0, int(clips.size())))];
}

void Play(GameAudioController::Clip Board::*slot) {
    if (Board::Instance) AudioManager::PlaySound(Slot(slot));
}

// Menus play these in scenes without a board, or before its clips are set.
void PlayIfSet(GameAudioController::Clip Board::*slot) {
    if (const auto clip = Slot(slot)) AudioManager::PlaySound(clip);
}

void PlayAny(GameAudioController::Clips Board::*slot) {
    if (Board::Instance) AudioManager::PlaySound(AnyOf(slot));
}

void Loop(GameAudioController::Clip Board::*slot) {
    if (Board::Instance) AudioManager::PlaySoundLooping(Slot(slot));
}

void Stop(GameAudioController::Clip Board::*slot) { AudioManager::StopSound(Slot(slot)); }

void PlayTune(GameAudioController::Clip Board::*slot) {
    engine::AudioSource* music = AudioManager::MusicSource();
    const auto tune = Slot(slot);
    if (!music || !Board::Instance || music->Clip() == tune) return;
    music->SetClip(tune);
    // The tunes go round for as long as the game runs: the theme is a minute long, and a
    // player stays for many.
    music->SetLoop(true);
    music->Play();
}

}  // namespace

void GameAudioController::Awake() { Instance = this; }

void GameAudioController::Start() {
    // The advert manager outlives scenes, so each game scene adds one more pair of listeners;
    // the handlers only touch the static sound player, so the repeats are harmless. Both events
    // come on the main thread, in order.
    auto& rewarded = PluginInterface::AdsInstance().Rewarded;
    rewarded.RewardedAdOpening.Subscribe([] {
        if (Instance) Instance->MuteGame();
    });
    rewarded.RewardedAdClosing.Subscribe([] {
        if (Instance) Instance->UnMuteGame();
    });
}

void GameAudioController::PlayStandardUIClick() { Play(&Board::StandardUIClick); }
void GameAudioController::PlayMenuForward() { PlayIfSet(&Board::MenuForward); }
void GameAudioController::PlayMenuBack() { PlayIfSet(&Board::MenuBack); }
void GameAudioController::PlayShopUpgrade() { PlayIfSet(&Board::ShopUpgrade); }

void GameAudioController::PlayCoin(bool raisePitch) {
    if (!Instance || Instance->MoneyChings.empty()) return;
    const Clip& ching = Instance->MoneyChings.front();
    if (raisePitch) {
        AudioManager::PlaySoundWithIncreasingPitch(ching);
    } else {
        AudioManager::PlaySound(ching);
    }
}

void GameAudioController::PlayMagnet() { Loop(&Board::Magnet); }
void GameAudioController::PlayShield() { Loop(&Board::Shield); }
void GameAudioController::PlayHeadStart() { Loop(&Board::HeadStart); }
void GameAudioController::StopMagnet() { Stop(&Board::Magnet); }
void GameAudioController::StopShield() { Stop(&Board::Shield); }
void GameAudioController::StopHeadStart() { Stop(&Board::HeadStart); }
void GameAudioController::PlaySaveMeCountdown() { Play(&Board::SaveMeCountdown); }
void GameAudioController::StopSaveMeCountdown() { Stop(&Board::SaveMeCountdown); }
void GameAudioController::PlayScoreTally() { Play(&Board::ScoreTally); }
void GameAudioController::StopScoreTally() { Stop(&Board::ScoreTally); }
void GameAudioController::PlayCountdownGo() { Play(&Board::CountdownGo); }

void GameAudioController::PlayCountdown(int time) {
    if (!Instance || time < 0 || std::size_t(time) >= Instance->Countdown.size()) return;
    AudioManager::PlaySound(Instance->Countdown[std::size_t(time)]);
}

void GameAudioController::PlayOpenGiftBox() { Play(&Board::OpenGiftBox); }
void GameAudioController::PlayResurrect() { Play(&Board::Resurrect); }
void GameAudioController::PlayPickupLetter() { Play(&Board::PickupLetter); }
void GameAudioController::PlayMissionComplete() { Play(&Board::MissionComplete); }
void GameAudioController::PlayEquip() { Play(&Board::Equip); }
void GameAudioController::PlayJump() { PlayAny(&Board::Jumps); }
void GameAudioController::PlaySlide() { PlayAny(&Board::Slides); }
void GameAudioController::PlayDodge() { PlayAny(&Board::Dodges); }

void GameAudioController::PlayLand(float timeInAir) {
    if (timeInAir < kLongestHop) PlayAny(&Board::Lands);
}

void GameAudioController::PlayObstacleHit(HitSound hitSound) {
    for (const auto& [sound, list] : kHitLists)
        if (sound == hitSound) return PlayAny(list);
}

void GameAudioController::PlayMainMusic() { PlayTune(&Board::MainMusic); }
void GameAudioController::PlayAmbientStreet() { PlayTune(&Board::AmbientNoise); }

void GameAudioController::PauseMusic() {
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetMute(true);
}

void GameAudioController::ResumeMusic() {
    // The options' one sound switch stores both mutes alike, so this is the player's setting.
    if (SaveData::GetBoolSecure(AudioManager::SOUND_MUTED, false)) return;
    if (engine::AudioSource* music = AudioManager::MusicSource()) music->SetMute(false);
}

void GameAudioController::MuteGame() {
    AudioManager::MuteMusic(true, true);
    AudioManager::MuteSFX(true, true);
}

void GameAudioController::UnMuteGame() {
    AudioManager::UnMuteMusic(true);
    AudioManager::UnMuteSFX(true);
}
