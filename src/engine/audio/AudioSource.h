#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "platform/SoundDevice.h"

namespace engine {

class AudioClip;

// Plays clips from its object: one clip of its own, which may loop, and any number of one-shots
// laid over it. Volume, pitch, mute and place apply to all of them. It sounds only while it is
// enabled on an active object; disabling it stops everything. Its state keeps the engine's time,
// so it behaves the same with no sound device.
class AudioSource final : public Component {
public:
    const std::shared_ptr<AudioClip>& Clip() const { return m_Clip; }
    // A different clip stops the one that plays.
    void SetClip(std::shared_ptr<AudioClip> clip);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume);  // 0 to 1
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);  // 1 as recorded, 2 an octave up and twice as fast
    bool Loop() const { return m_Loop; }
    void SetLoop(bool loop);
    bool Mute() const { return m_Mute; }
    void SetMute(bool mute);
    // 0 plays flat, as if at the listener's ears; 1 places the sound at the object, where it fades
    // and pans with distance. The mixer does one or the other, so from one half it is placed.
    float SpatialBlend() const { return m_SpatialBlend; }
    void SetSpatialBlend(float blend);

    // Plays the clip from its start, also when it already plays.
    void Play();
    // Plays another clip once over whatever plays, at the source's volume times the scale.
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1);
    void Pause();
    void UnPause();
    void Stop();
    // True while the clip or a one-shot plays; false while paused.
    bool IsPlaying() const;
    // Raised for every clip a source starts, one-shots included, with the volume it starts at
    // (zero when muted): how tests and tools know what a player heard.
    using StartedEvent = Event<const AudioSource&, const AudioClip&, float>;
    static StartedEvent& Started();

    // Seconds into the clip.
    float Time() const { return m_Voice ? float(m_Voice->Time()) : 0.0f; }

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct OneShot {
        platform::Voice Voice;
        float Scale;
    };

    bool CanSound() const;
    platform::Voice& ClipVoice();
    // Gives a voice the source's volume (times the scale), pitch and place.
    void Tune(platform::Voice& voice, float scale) const;
    void TuneAll();
    template <class Fn>
    void ForEachVoice(Fn&& fn);

    std::shared_ptr<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Loop = false;
    bool m_Mute = false;
    float m_SpatialBlend = 0;
    std::optional<platform::Voice> m_Voice;  // made when first needed: the mixer's are few
    std::vector<OneShot> m_OneShots;
};

}  // namespace engine
