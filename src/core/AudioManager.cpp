#include "core/AudioManager.h"

#include <cassert>
#include <cmath>

#include "core/GameAudioController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "save/SaveData.h"
#include "save/TempData.h"

namespace {

using engine::AudioSource;

// The climb stops nine semitones up, at step 10, and stays there while coins keep coming.
constexpr int kTopPitchStep = 10;
// Piano keys: key 49 is the A at 440 Hz, key 1 the lowest A at 27.5 Hz.
constexpr float kConcertA = 440;
constexpr int kConcertAKey = 49;
constexpr float kLowestA = 27.5f;
constexpr float kSemitonesPerOctave = 12;

constexpr float kSilent = 0;
constexpr float kFull = 1;

const char* TrueOrFalse(bool value) { return value ? "True" : "False"; }

void LogMissingClip() { Log::Error("AudioManager: PlaySound() - * AudioClip == null *"); }

void SetMusicVolume(float volume) {
    if (AudioSource* music = AudioManager::MusicSource()) music->SetVolume(volume);
}

}  // namespace

void AudioManager::Awake() { Manager = this; }

AudioSource* AudioManager::MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetComponent<AudioSource>() : nullptr;
}

void AudioManager::Start() {
    MusicMuted = SaveData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = SaveData::GetBoolSecure(SOUND_MUTED, false);
    Log::Info("START YER ENGINES");
    const std::vector<AudioSource*> own = Owner().GetComponents<AudioSource>();
    assert(own.size() >= 2 &&
           "AudioManager: give its object two audio sources, for one-shots and for coins");
    m_AudioSource = own.at(0);
    m_PitchAudioSource = own.at(1);
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i)
        m_AudioSourcePool.emplace_back(&Owner().AddComponent<AudioSource>());
    m_AudioPaused.assign(m_AudioSourcePool.size(), false);
    // Both store their flag again, so the two keys exist from the first start on.
    MuteMusic(MusicMuted, false);
    MuteSFX(SFXMuted, false);
}

bool AudioManager::IsFree(std::size_t source) const {
    const AudioSource& pooled = *m_AudioSourcePool[source];
    return !m_AudioPaused[source] && (!pooled.Clip() || !pooled.IsPlaying());
}

std::size_t AudioManager::FirstFree() const {
    std::size_t i = 0;
    while (i < m_AudioSourcePool.size() && !IsFree(i)) ++i;
    return i;
}

std::size_t AudioManager::FirstHolding(const Clip& clip) const {
    std::size_t i = 0;
    while (i < m_AudioSourcePool.size() && m_AudioSourcePool[i]->Clip() != clip) ++i;
    return i;
}

void AudioManager::ResetOneShotPitch() {
    if (m_AudioSource) m_AudioSource->SetPitch(1);
}

// ---- playing

void AudioManager::PlaySound(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager) return;
    AudioManager& player = *Manager;
    if (const std::size_t free = player.FirstFree(); free < player.m_AudioSourcePool.size()) {
        player.m_AudioSourcePool[free]->SetClip(clip);
        player.m_AudioSourcePool[free]->Play();
        player.m_AudioPaused[free] = false;
    }
    player.ResetOneShotPitch();
}

void AudioManager::PlaySoundLooping(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager) return;
    AudioManager& player = *Manager;
    std::size_t chosen = player.FirstHolding(clip);
    if (chosen == player.m_AudioSourcePool.size()) chosen = player.FirstFree();
    if (chosen < player.m_AudioSourcePool.size()) {
        AudioSource& source = *player.m_AudioSourcePool[chosen];
        source.SetClip(clip);
        source.SetLoop(true);
        source.Play();
        player.m_AudioPaused[chosen] = false;
    }
    player.ResetOneShotPitch();
}

void AudioManager::PlaySoundOneShot(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager || !Manager->m_AudioSource) return;
    Manager->ResetOneShotPitch();
    Manager->m_AudioSource->PlayOneShot(clip, TempData::OptionSoundVolume);
}

void AudioManager::PlayVideoRewardSound() {
    if (Manager) PlaySoundOneShot(Manager->videoRewardClip);
}

float AudioManager::GetSoundTone(int i) {
    return std::pow(2.0f, float(i - kConcertAKey) / kSemitonesPerOctave) * kConcertA / kLowestA;
}

void AudioManager::PlaySoundWithIncreasingPitch(const Clip& clip) {
    if (!clip || !Manager || !Manager->m_PitchAudioSource) return;
    AudioManager& player = *Manager;
    AudioSource& coins = *player.m_PitchAudioSource;
    const double now = engine::Time::GameTime();
    if (now - player.timeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET) {
        coins.SetPitch(1);
        player.pitchCount = InitialPitch;
    } else {
        if (player.pitchCount < kTopPitchStep) ++player.pitchCount;
        coins.SetPitch(GetSoundTone(player.pitchCount));
    }
    coins.PlayOneShot(clip, TempData::OptionSoundVolume);
    player.timeSinceLastPitchIncrease = now;
}

// ---- stopping and pausing

void AudioManager::StopSound(const Clip& clip) {
    if (!clip || !Manager) return;
    AudioManager& player = *Manager;
    for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
        AudioSource& source = *player.m_AudioSourcePool[i];
        if (source.Clip() != clip) continue;
        source.Stop();
        source.SetLoop(false);
        player.m_AudioPaused[i] = false;
    }
}

void AudioManager::PauseSound(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager) return;
    AudioManager& player = *Manager;
    for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
        AudioSource& source = *player.m_AudioSourcePool[i];
        if (source.Clip() != clip || !source.IsPlaying()) continue;
        source.Pause();
        player.m_AudioPaused[i] = true;
    }
}

void AudioManager::ResumeSound(const Clip& clip) {
    if (!clip || !Manager) return;
    AudioManager& player = *Manager;
    for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
        if (player.m_AudioSourcePool[i]->Clip() != clip || !player.m_AudioPaused[i]) continue;
        player.m_AudioSourcePool[i]->UnPause();
        player.m_AudioPaused[i] = false;
    }
}

void AudioManager::PauseAll() {
    if (!Manager) return;
    AudioManager& player = *Manager;
    for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
        if (!player.m_AudioSourcePool[i]->IsPlaying()) continue;
        player.m_AudioSourcePool[i]->Pause();
        player.m_AudioPaused[i] = true;
    }
}

void AudioManager::ResumeAll() {
    if (!Manager) return;
    AudioManager& player = *Manager;
    for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
        if (!player.m_AudioPaused[i]) continue;
        player.m_AudioSourcePool[i]->UnPause();
        player.m_AudioPaused[i] = false;
    }
}

void AudioManager::StopAll() {
    if (Manager) {
        AudioManager& player = *Manager;
        for (std::size_t i = 0; i < player.m_AudioSourcePool.size(); ++i) {
            AudioSource& source = *player.m_AudioSourcePool[i];
            source.Pause();
            source.Stop();
            source.SetLoop(false);
            player.m_AudioPaused[i] = false;
        }
    }
    if (GameAudioController::Instance) GameAudioController::Instance->ResetSounds();
}

// ---- mutes

void AudioManager::MuteMusic(bool muted, bool check) {
    Log::Info("Muteings + {}", TrueOrFalse(muted));
    if (!muted) return UnMuteMusic(false);
    SetMusicVolume(kSilent);
    MusicMuted = true;
    if (!check) SaveData::SetBoolSecure(MUSIC_MUTED, true);
}

void AudioManager::UnMuteMusic(bool check) {
    if (check && SaveData::GetBoolSecure(MUSIC_MUTED, MusicMuted)) return;
    SetMusicVolume(kFull);
    MusicMuted = false;
    SaveData::SetBoolSecure(MUSIC_MUTED, false);
}

void AudioManager::SetEffectsVolume(float volume) {
    for (const auto& source : m_AudioSourcePool) source->SetVolume(volume);
    if (m_AudioSource) m_AudioSource->SetVolume(volume);
    if (m_PitchAudioSource) m_PitchAudioSource->SetVolume(volume);
}

void AudioManager::MuteSFX(bool muted, bool check) {
    Log::Info("MuteSFX + {}", TrueOrFalse(muted));
    if (!muted) return UnMuteSFX(false);
    if (Manager) Manager->SetEffectsVolume(kSilent);
    SFXMuted = true;
    if (!check) SaveData::SetBoolSecure(SOUND_MUTED, true);
}

void AudioManager::UnMuteSFX(bool check) {
    if (check && SaveData::GetBoolSecure(SOUND_MUTED, SFXMuted)) return;
    if (Manager) Manager->SetEffectsVolume(kFull);
    SFXMuted = false;
    SaveData::SetBoolSecure(SOUND_MUTED, false);
}
