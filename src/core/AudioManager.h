#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

// The one player of the game's sound effects, on the game scene: a pool of sources for ordinary
// and looping effects, one source for one-shots and one for the coin sound whose pitch climbs
// while coins come quickly. It also applies and stores the player's mutes. The music plays on
// the main camera's source; this sets its volume for the mute, the sound board picks the tune.
//
// The operations are static and do nothing to the pool while no player is published.
class AudioManager final : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    static inline engine::Handle<AudioManager> Manager;
    // The mutes as they stand; obstacles read the effects mute as they are set up.
    static inline bool SFXMuted = false;
    static inline bool MusicMuted = false;

    // Keys of the stored mutes.
    static constexpr std::string_view MUSIC_MUTED = "MusicMuted";
    static constexpr std::string_view SOUND_MUTED = "SoundMuted";
    // Coins further apart than this in game seconds start the climb again from the bottom.
    static constexpr float TIME_BEFORE_PITCH_RESET = 0.4f;
    static constexpr int InitialPitch = 1;

    // Scene-set: how many effects can sound at once, and the jingle of a granted video reward.
    int MAX_AUDIO_SOURCES = 10;
    Clip videoRewardClip;

    // On the first free pool source; with none free the sound is dropped.
    static void PlaySound(const Clip& clip);
    // Restarts the source that already holds the clip, or takes a free one.
    static void PlaySoundLooping(const Clip& clip);
    // Over whatever plays on the one-shot source, at the player's sound volume.
    static void PlaySoundOneShot(const Clip& clip);
    static void PlayVideoRewardSound();
    // The coin sound: each coin within TIME_BEFORE_PITCH_RESET of the last sounds a semitone
    // higher, up to nine semitones.
    static void PlaySoundWithIncreasingPitch(const Clip& clip);
    // Every pool source holding the clip.
    static void StopSound(const Clip& clip);
    static void PauseSound(const Clip& clip);
    static void ResumeSound(const Clip& clip);
    // Every pool source; the one-shot and coin sources are left alone.
    static void PauseAll();
    static void ResumeAll();
    static void StopAll();

    // `check` mutes without storing, and unmutes only where the stored setting is not muted:
    // how an advert silences the game and gives the player's own setting back afterwards.
    static void MuteMusic(bool muted, bool check);
    static void UnMuteMusic(bool check);
    static void MuteSFX(bool muted, bool check);
    static void UnMuteSFX(bool check);

    // Where the music plays: the main camera's audio source, if it has one.
    static engine::AudioSource* MusicSource();

    // The pitch of step i of the climb: 1 at step 1, a semitone more for each step after.
    static float GetSoundTone(int i);

protected:
    void Awake() override;
    void Start() override;

private:
    struct PoolSource {
        engine::Handle<engine::AudioSource> Source;
        bool Paused = false;  // paused here, and waiting to be resumed
    };

    // Calls fn(pooled, source) for every pool source of the published player.
    template <class Fn>
    static void ForEachPooled(Fn&& fn);
    // Not marked paused, and holding no clip or not playing it.
    static bool IsFree(const PoolSource& pooled);
    // The first free pool source, or the first that holds the clip; null when there is none.
    PoolSource* FirstFree();
    PoolSource* FirstHolding(const Clip& clip);
    void SetEffectsVolume(float volume);
    void ResetOneShotPitch();

    engine::Handle<engine::AudioSource> m_AudioSource;       // one-shots
    engine::Handle<engine::AudioSource> m_PitchAudioSource;  // the climbing coin sound
    std::vector<PoolSource> m_AudioSourcePool;
    int m_PitchCount = InitialPitch;
    double m_TimeSinceLastPitchIncrease = 0;  // game time of the last coin sound
};
