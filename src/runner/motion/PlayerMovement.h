#pragma once

#include "engine/physics/Physics.h"
#include "runner/PlayerState.h"

class GamePlayer;
class PlayerAnimation;

namespace engine {
class Animation;
}

// The runner's motion within one step: the sideways move between lanes, the jump arc over the
// ground found under the pet, and the slide timer. The runner first puts itself on the track at
// height 0 and then hands its position here; this adds the lane offset and the height of the
// feet. The controls only change the lane target, the vertical speed and the slide time held
// here. Made afresh by the runner at each run start.
class PlayerMovement final {
public:
    // The lanes lie at -kLaneOffset, 0 and +kLaneOffset.
    static constexpr float kLaneOffset = 1.5f;
    // A lane change takes 0.25 s at the starting speed and shortens as the run speeds up.
    static constexpr float kLaneChangeRate = 6;  // units per second at the starting speed
    // Gravity and the time scale of the arc: 3.96 up peaks 1.06 above the take-off after
    // 0.41 s, and a jump lasts 0.83 s.
    static constexpr float kGravity = -7.38f;
    static constexpr float kArcTimeScale = 1.3f;
    // The ground ray starts this far above the feet.
    static constexpr float kGroundRayHeight = 0.55f;
    static constexpr float kGroundRayLength = 1000;
    // On a slide surface the pet is pressed onto the slope, and drops at once where it ends.
    static constexpr float kSlideSurfacePull = -16.2f;
    static constexpr float kRampLaunchSpeed = 5;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kSlideRate = 1.63f;    // slide seconds used per second
    static constexpr float kSlidePullDown = -10;  // a slide begun in the air drops the pet fast
    // A slide may be started afresh only in the last this-many seconds of the one before.
    static constexpr float kSlideRestartWindow = 0.2f;
    // Sideways tilt of the device during the death-rocket ride, to lanes.
    static constexpr float kTiltGain = 7.3f * 3;

    void UpdatePlayerMovement(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim,
                              engine::Animation* animation);
    void UpdateLean(float dTime, PlayerState currentPlayerState, GamePlayer& gamePlayer);
    void UpdateTilt(float dTime, GamePlayer& gamePlayer);
    void UpdateJump(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim);
    void UpdateSlide(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim,
                     engine::Animation* animation);

    void OnSlide(PlayerAnimation& playerAnim, bool onBelly);
    void OnJump() {}
    float GetXRot() const { return xRot; }
    // Takes an armed death rocket: true when the fatal hit becomes a ride instead.
    bool CheckDeathRocket(PlayerState& currentPlayerState, PlayerAnimation& playerAnim);
    void EndDeathRocket(PlayerState& /*currentPlayerState*/, PlayerAnimation& /*playerAnim*/) {}

    float m_tilt = 0;        // sideways offset from the centre line
    float m_TargetTilt = 0;  // the lane being moved to
    float m_GliderTilt = 0;
    float m_PlayerJumpHeight = 0;     // of the feet
    float m_PlayerJumpVelocity = 0;   // upward
    engine::Vec3 playerPosAtJump{0};  // the latest ground ray's origin
    float m_PlayerSlide = 0;          // slide seconds left
    engine::RaycastHit m_GroundRayCast;
    float rampDistanceToGround = 0;

private:
    // The ground's drop below the two ramp probes; above 1 the ground falls away.
    float RampDrop(engine::Vec3 feet);
    void Land(GamePlayer& gamePlayer);

    engine::RaycastHit m_RampCheckRayCast;
    float frontOffset = 0.5f;
    float backOffset = 0.1f;
    float upOffset = 0.4f;
    bool wasOnRamp = false;
    bool jumped = false;
    float xRot = 0;
};
