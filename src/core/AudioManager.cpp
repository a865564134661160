/*
 * Plays effects through a pool of sources and two separate ones, and applies the mutes to them and
 * to the music. Static calls reach the player that Awake publishes; Start then gathers the sources
 * and applies the stored mutes. A pool source can be reused once it is neither playing nor marked
 * paused, so each method that plays, pauses or stops one must keep that mark right. On these
 * sources a mute only sets the volume, so a muted sound runs on unheard.
 */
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
#include "track/csVelloway.h"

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

// Between this and Start the pool is empty and the two other sources are unset, so a sound asked
// for in that time is dropped.
void AudioManager::Awake() { Manager = this; }

AudioSource* AudioManager::MusicSource() {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->GetComponent<AudioSource>() : nullptr;
}

void AudioManager::Start() {
    MusicMuted = SaveData::GetBoolSecure(MUSIC_MUTED, false);
    SFXMuted = SaveData::GetBoolSecure(SOUND_MUTED, false);
    Log::Info("START YER ENGINES");
    // Listed before the pool adds its own sources to the same object. Their order decides their
    // use: the first plays one-shots, the second coins.
    const std::vector<AudioSource*> own = Owner().GetComponents<AudioSource>();
    assert(own.size() >= 2 &&
           "AudioManager: give its object two audio sources, for one-shots and for coins");
    m_AudioSource = own.at(0);
    m_PitchAudioSource = own.at(1);
    // The pool gets its size only here, so a later change of MAX_AUDIO_SOURCES has no effect, and
    // pointers into the vector stay valid.
    for (int i = 0; i < MAX_AUDIO_SOURCES; ++i)
        m_AudioSourcePool.push_back({&Owner().AddComponent<AudioSource>()});
    // Both store their flag again, so the two keys exist from the first start on.
    MuteMusic(MusicMuted, false);
    MuteSFX(SFXMuted, false);
}

template <class Fn>
void AudioManager::ForEachPooled(Fn&& fn) {
    if (!Manager) return;
    for (PoolSource& pooled : Manager->m_AudioSourcePool) fn(pooled, *pooled.Source);
}

bool AudioManager::IsFree(const PoolSource& pooled) {
    // The mark is tested first: a paused source that reports it is not playing would otherwise be
    // handed to a new sound, leaving nothing to resume.
    return !pooled.Paused && (!pooled.Source->Clip() || !pooled.Source->IsPlaying());
}

AudioManager::PoolSource* AudioManager::FirstFree() {
    for (PoolSource& pooled : m_AudioSourcePool)
        if (IsFree(pooled)) return &pooled;
    return nullptr;
}

// Finds a source whether or not it is still playing, since a source keeps its clip after the sound
// ends.
AudioManager::PoolSource* AudioManager::FirstHolding(const Clip& clip) {
    for (PoolSource& pooled : m_AudioSourcePool)
        if (pooled.Source->Clip() == clip) return &pooled;
    return nullptr;
}

void AudioManager::ResetOneShotPitch() {
    if (m_AudioSource) m_AudioSource->SetPitch(1);
}

// ---- playing

void AudioManager::PlaySound(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager) return;
    if (PoolSource* free = Manager->FirstFree()) {
        free->Source->SetClip(clip);
        free->Source->Play();
        free->Paused = false;
    }
    Manager->ResetOneShotPitch();
}

void AudioManager::PlaySoundLooping(const Clip& clip) {
    if (!clip) return LogMissingClip();
    if (!Manager) return;
    // Looking for the clip first means that asking twice for the same loop restarts it instead of
    // layering a second copy.
    PoolSource* chosen = Manager->FirstHolding(clip);
    if (!chosen) chosen = Manager->FirstFree();
    if (chosen) {
        chosen->Source->SetClip(clip);
        chosen->Source->SetLoop(true);
        chosen->Source->Play();
        chosen->Paused = false;
    }
    Manager->ResetOneShotPitch();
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

// The ratio of key i to the lowest A. At step 1 the power is 1/16 and 440 / 27.5 is 16, which
// gives 1; step 10 gives 2^(9/12), about 1.68.
float AudioManager::GetSoundTone(int i) {
    return std::pow(2.0f, float(i - kConcertAKey) / kSemitonesPerOctave) * kConcertA / kLowestA;
}

void AudioManager::PlaySoundWithIncreasingPitch(const Clip& clip) {
    if (!clip || !Manager || !Manager->m_PitchAudioSource) return;
    AudioManager& player = *Manager;
    AudioSource& coins = *player.m_PitchAudioSource;
    const double now = engine::Time::GameTime();
    // The gap is measured from the previous coin, not from the start of the run. After a long gap
    // a coin sounds at step 1; coins 0.2 seconds apart then take steps 2, 3 and so on, and from
    // the tenth coin on the step stays at 10.
    if (now - player.m_TimeSinceLastPitchIncrease > TIME_BEFORE_PITCH_RESET) {
        coins.SetPitch(1);
        player.m_PitchCount = InitialPitch;
    } else {
        if (player.m_PitchCount < kTopPitchStep) ++player.m_PitchCount;
        coins.SetPitch(GetSoundTone(player.m_PitchCount));
    }
    coins.PlayOneShot(clip, TempData::OptionSoundVolume);
    player.m_TimeSinceLastPitchIncrease = now;
}

// ---- stopping and pausing

void AudioManager::StopSound(const Clip& clip) {
    if (!clip) return;
    ForEachPooled([&](PoolSource& pooled, AudioSource& source) {
        if (source.Clip() != clip) return;
        source.Stop();
        // PlaySound does not set the loop flag itself, so a flag left on would make the next clip
        // on this source repeat.
        source.SetLoop(false);
        pooled.Paused = false;
    });
}

void AudioManager::PauseSound(const Clip& clip) {
    if (!clip) return LogMissingClip();
    ForEachPooled([&](PoolSource& pooled, AudioSource& source) {
        // Only a source that is playing gets the mark, so a later resume does not touch sounds
        // that had already finished.
        if (source.Clip() != clip || !source.IsPlaying()) return;
        source.Pause();
        pooled.Paused = true;
    });
}

void AudioManager::ResumeSound(const Clip& clip) {
    ForEachPooled([&](PoolSource& pooled, AudioSource& source) {
        if (source.Clip() != clip || !pooled.Paused) return;
        source.UnPause();
        pooled.Paused = false;
    });
}

void AudioManager::PauseAll() {
    ForEachPooled([](PoolSource& pooled, AudioSource& source) {
        if (!source.IsPlaying()) return;
        source.Pause();
        pooled.Paused = true;
    });
}

// PauseSound and PauseAll share one mark, so this also resumes sounds that were paused singly
// before.
void AudioManager::ResumeAll() {
    ForEachPooled([](PoolSource& pooled, AudioSource& source) {
        if (!pooled.Paused) return;
        source.UnPause();
        pooled.Paused = false;
    });
}

void AudioManager::StopAll() {
    ForEachPooled([](PoolSource& pooled, AudioSource& source) {
        source.Pause();
        source.Stop();
        source.SetLoop(false);
        pooled.Paused = false;
    });
    if (GameAudioController::Instance) GameAudioController::Instance->ResetSounds();
}

// ---- mutes

void AudioManager::MuteMusic(bool muted, bool check) {
    Log::Info("Muteings + {}", TrueOrFalse(muted));
    // An unmute by this way drops check: it takes effect and is stored in any case. To respect the
    // stored setting, call UnMuteMusic(true).
    if (!muted) return UnMuteMusic(false);
    SetMusicVolume(kSilent);
    MusicMuted = true;
    if (!check) SaveData::SetBoolSecure(MUSIC_MUTED, true);
}

void AudioManager::UnMuteMusic(bool check) {
    // If the key is missing, the current flag stands in for it, and after a temporary mute that
    // flag is true, so the music would stay muted. Start avoids this by storing both keys.
    if (check && SaveData::GetBoolSecure(MUSIC_MUTED, MusicMuted)) return;
    SetMusicVolume(kFull);
    MusicMuted = false;
    SaveData::SetBoolSecure(MUSIC_MUTED, false);
}

void AudioManager::SetEffectsVolume(float volume) {
    for (const PoolSource& pooled : m_AudioSourcePool) pooled.Source->SetVolume(volume);
    if (m_AudioSource) m_AudioSource->SetVolume(volume);
    if (m_PitchAudioSource) m_PitchAudioSource->SetVolume(volume);
}

void AudioManager::MuteSFX(bool muted, bool check) {
    Log::Info("MuteSFX + {}", TrueOrFalse(muted));
    if (!muted) return UnMuteSFX(false);
    if (Manager) Manager->SetEffectsVolume(kSilent);
    // Set even when no player is published; if it is stored as well, the next player's Start
    // applies it to its sources.
    SFXMuted = true;
    // The obstacles on the placed cells play their own sounds, and fall silent with the rest.
    if (csVelloway::Instance) csVelloway::Instance->MuteObstacles(true);
    if (!check) SaveData::SetBoolSecure(SOUND_MUTED, true);
}

void AudioManager::UnMuteSFX(bool check) {
    if (check && SaveData::GetBoolSecure(SOUND_MUTED, SFXMuted)) return;
    if (Manager) Manager->SetEffectsVolume(kFull);
    SFXMuted = false;
    // With check, this is reached only if the setting read as not muted, so the write does not
    // overturn a mute the player chose.
    SaveData::SetBoolSecure(SOUND_MUTED, false);
}
