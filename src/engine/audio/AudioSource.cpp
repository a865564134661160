/*
 * Plays one main clip and any number of overlapping one-shots, each on a device voice of its own.
 * The source holds the settings: setters store a value and push it to the voices that exist, while
 * a new voice is given the stored values before it plays. Playing needs an enabled source, and
 * disabling stops everything.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "platform/Log.h"

namespace engine {
namespace {

constexpr float kPlacedFromBlend = 0.5f;  // where a blend counts as placed in the world

}  // namespace

template <class Fn>
void AudioSource::ForEachVoice(Fn&& fn) {
    if (m_Voice) fn(*m_Voice);
    for (OneShot& shot : m_OneShots) fn(shot.Voice);
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    if (clip == m_Clip) return;
    m_Clip = std::move(clip);
    // With no voice yet there is nothing to update: ClipVoice reads the stored clip when it makes
    // one.
    if (m_Voice) m_Voice->SetSound(m_Clip ? m_Clip->Buffer() : nullptr);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = std::clamp(volume, 0.0f, 1.0f);
    TuneAll();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = std::max(pitch, 0.0f);
    TuneAll();
}

void AudioSource::SetLoop(bool loop) {
    m_Loop = loop;
    if (m_Voice) m_Voice->SetLooping(loop);
}

void AudioSource::SetMute(bool mute) {
    m_Mute = mute;
    TuneAll();
}

void AudioSource::SetSpatialBlend(float blend) {
    m_SpatialBlend = std::clamp(blend, 0.0f, 1.0f);
    TuneAll();
}

void AudioSource::Play() {
    if (!m_Clip || !CanSound()) return;
    ClipVoice().Play();
    Started().Invoke(*this, *m_Clip, m_Mute ? 0.0f : m_Volume);
}

// One event serves all sources, so handlers tell them apart by the source passed in; a muted start
// is still reported, at volume 0.
AudioSource::StartedEvent& AudioSource::Started() {
    static StartedEvent started;
    return started;
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
    if (!clip || !CanSound()) return;
    // Finished shots are dropped only here and in Stop, so the list can hold silent voices until
    // the next one-shot.
    std::erase_if(m_OneShots, [](const OneShot& shot) { return !shot.Voice.IsPlaying(); });
    OneShot& shot = m_OneShots.emplace_back(OneShot{AudioDevice().NewVoice(), volumeScale});
    shot.Voice.SetSound(clip->Buffer());
    // The scale is kept with the shot so that later volume or mute changes retune it without
    // losing its own loudness.
    Tune(shot.Voice, shot.Scale);
    shot.Voice.Play();
    Started().Invoke(*this, *clip, m_Mute ? 0.0f : m_Volume * volumeScale);
}

void AudioSource::Pause() {
    ForEachVoice([](platform::Voice& voice) { voice.Pause(); });
}

void AudioSource::UnPause() {
    ForEachVoice([](platform::Voice& voice) { voice.Resume(); });
}

void AudioSource::Stop() {
    if (m_Voice) m_Voice->Stop();
    m_OneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return (m_Voice && m_Voice->IsPlaying()) ||
           std::any_of(m_OneShots.begin(), m_OneShots.end(),
                       [](const OneShot& shot) { return shot.Voice.IsPlaying(); });
}

void AudioSource::LateUpdate() {
    // Unplaced voices need no following; when the blend crosses the threshold, SetSpatialBlend
    // retunes them, position included.
    if (m_SpatialBlend < kPlacedFromBlend) return;
    const Vec3 position = GetTransform().Position();
    ForEachVoice([&](platform::Voice& voice) { voice.SetPosition(position); });
}

void AudioSource::OnDisable() { Stop(); }

bool AudioSource::CanSound() const {
    if (IsActiveAndEnabled()) return true;
    Log::Warning("AudioSource on \"{}\" cannot play while it is disabled", Owner().Name());
    return false;
}

platform::Voice& AudioSource::ClipVoice() {
    if (!m_Voice) {
        m_Voice.emplace(AudioDevice().NewVoice());
        m_Voice->SetSound(m_Clip ? m_Clip->Buffer() : nullptr);
        m_Voice->SetLooping(m_Loop);
        Tune(*m_Voice, 1);
    }
    return *m_Voice;
}

void AudioSource::Tune(platform::Voice& voice, float scale) const {
    // A negative scale counts as 0, but there is no upper limit: volume 0.8 at scale 1.5 asks the
    // voice for 1.2.
    voice.SetVolume(m_Mute ? 0 : m_Volume * std::max(scale, 0.0f));
    voice.SetPitch(m_Pitch);
    // The blend acts as a switch here: 0.49 plays unplaced, 0.5 fully placed.
    voice.SetPositional(m_SpatialBlend >= kPlacedFromBlend);
    voice.SetPosition(GetTransform().Position());
}

void AudioSource::TuneAll() {
    if (m_Voice) Tune(*m_Voice, 1);
    for (OneShot& shot : m_OneShots) Tune(shot.Voice, shot.Scale);
}

}  // namespace engine
