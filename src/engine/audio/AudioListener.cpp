/*
 * Passes the listener's position and muffle on to the sound device, holding the settings itself so
 * that they outlast being disabled.
 */
#include "engine/audio/AudioListener.h"

#include <algorithm>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"

namespace engine {

void AudioListener::SetLowPass(bool on) {
    m_LowPass = on;
    ApplyLowPass();
}

void AudioListener::SetLowPassCutoff(float hertz) {
    m_Cutoff = std::max(hertz, 0.0f);
    ApplyLowPass();
}

void AudioListener::OnEnable() {
    ApplyLowPass();
    LateUpdate();
}

void AudioListener::LateUpdate() { AudioDevice().SetListenerPosition(GetTransform().Position()); }

void AudioListener::OnDisable() { AudioDevice().SetLowPass(std::nullopt); }

void AudioListener::ApplyLowPass() const {
    // A setter called while disabled only stores its value; OnEnable sends it on, so a disabled
    // listener never muffles the sound.
    if (!IsActiveAndEnabled()) return;
    AudioDevice().SetLowPass(m_LowPass ? std::optional{m_Cutoff} : std::nullopt);
}

}  // namespace engine
