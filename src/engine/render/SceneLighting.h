#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The light and air of a scene: two-tone light from the sky above and the ground below, one sun,
// haze that swallows the far end of the track, the sky's gradient and the blob shadows under
// things that ask for one. Colours are as picked (sRGB); alpha is unused.
struct Atmosphere {
    Vec4 SkyLight{0.72f, 0.76f, 0.86f, 1};     // light on faces that look up
    Vec4 GroundLight{0.46f, 0.40f, 0.44f, 1};  // light on faces that look down
    Vec4 SunColor{1.0f, 0.95f, 0.84f, 1};
    float SunIntensity = 0.55f;

    bool Haze = true;
    Vec4 HazeColor{0.80f, 0.88f, 0.96f, 1};
    float HazeStart = 40;  // distance from the camera where haze begins
    float HazeEnd = 140;   // where it hides everything

    Vec4 SkyTop{0.33f, 0.60f, 0.93f, 1};
    Vec4 SkyHorizon{0.80f, 0.88f, 0.96f, 1};
    Vec4 SkyBottom{0.62f, 0.72f, 0.62f, 1};

    float GroundHeight = 0;       // where blob shadows lie
    float BlobDarkness = 0.45f;   // at the middle of a shadow under a grounded object
    float BlobRadius = 1.1f;      // times the object's half width across x and z
    float BlobFadeHeight = 2.5f;  // height above the ground at which a shadow has faded away
};

// The scene's one lighting set-up; the sun shines along this object's forward. The renderer uses
// the first that is active and enabled, and a default Atmosphere when there is none.
class SceneLighting final : public Component {
public:
    const Atmosphere& Settings() const { return m_Settings; }
    Atmosphere& Settings() { return m_Settings; }
    void SetSettings(const Atmosphere& settings) { m_Settings = settings; }
    Vec3 SunDirection() const { return GetTransform().Forward(); }

    // The lighting set-up that drawing uses now, or nullptr for the defaults.
    static SceneLighting* Current();
    // Where the sun shines without a lighting set-up: down, forward and to the right, so the
    // faces a camera behind the runner sees are lit.
    static constexpr Vec3 kDefaultSunDirection{0.35f, -0.8f, 0.48f};

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Atmosphere m_Settings;
};

}  // namespace engine
