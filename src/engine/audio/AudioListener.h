#pragma once

#include "engine/core/Component.h"

namespace engine {

// The ears of the scene, usually on its camera: placed sounds are heard from its object's
// position (facing +z). It can also muffle everything, as menus do over the run. One listener is
// active at a time; the muffle goes when it is disabled.
class AudioListener final : public Component {
public:
    // A gentle muffle, that still lets speech and tunes through; scenes choose their own.
    static constexpr float kDefaultCutoff = 5000;

    bool LowPass() const { return m_LowPass; }
    void SetLowPass(bool on);
    // Frequencies above this, in hertz, are lowered while the low-pass is on.
    float LowPassCutoff() const { return m_Cutoff; }
    void SetLowPassCutoff(float hertz);

protected:
    void OnEnable() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void ApplyLowPass() const;

    bool m_LowPass = false;
    float m_Cutoff = kDefaultCutoff;
};

}  // namespace engine
