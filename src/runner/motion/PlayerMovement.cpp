/*
 * Moves the pet sideways and up and down around the point the track gives for a step, and times
 * its slides. UpdateLean and UpdateJump add their offsets to gamePlayer.Position, so that position
 * must be set afresh before each step or the offsets pile up. The slide comes last because its end
 * depends on the vertical speed the jump step has just settled. Other actions steer all this
 * through the stored target tilt, vertical speed and slide time.
 */
#include "runner/motion/PlayerMovement.h"

#include <algorithm>
#include <cmath>

#include "core/GameAudioController.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerAnimation.h"
#include "save/Mission.h"
#include "save/TempData.h"

namespace {

// The pet's lane moves at this rate while the run is at its starting speed.
constexpr float kStartRunSpeed = TempData::kStartRunSpeed;
// A drop of more than this between two steps' ground makes the next landing audible.
constexpr float kLandSoundDrop = 1;
// Feet this far into the ground count as having gone through it.
constexpr float kThroughGround = -0.1f;

// A null object counts as no ramp.
bool IsRampTag(const engine::GameObject* object) {
    return object && (object->CompareTag("Ramp") || object->CompareTag("MegaRamp"));
}

// The last step is cut to the remaining gap, so the value does not swing past the target: from
// 0.75 towards 1 with a step of 0.5 it lands on 1.
float MoveToward(float value, float target, float maxStep) {
    if (value < target) return value + std::min(maxStep, target - value);
    if (value > target) return value - std::min(maxStep, value - target);
    return value;
}

}  // namespace

void PlayerMovement::UpdatePlayerMovement(float dTime, GamePlayer& gamePlayer,
                                          PlayerAnimation& playerAnim,
                                          engine::Animation* animation) {
    UpdateLean(dTime, gamePlayer.currentPlayerState, gamePlayer);
    UpdateJump(dTime, gamePlayer, playerAnim);
    UpdateSlide(dTime, gamePlayer, playerAnim, animation);
}

void PlayerMovement::UpdateLean(float dTime, PlayerState currentPlayerState,
                                GamePlayer& gamePlayer) {
    if (currentPlayerState == PlayerState::DeathRocket) {
        UpdateTilt(dTime, gamePlayer);
    } else {
        // Keeps a lane change from leading beyond the outer lanes.
        m_TargetTilt = std::clamp(m_TargetTilt, -kLaneOffset, kLaneOffset);
        // Taken before the move, so the step that reaches the lane still has its sides checked and
        // the checks end one step later.
        const bool arrived = m_tilt == m_TargetTilt;
        // Scales with the run speed, so a lane change covers about the same stretch of track at
        // any pace: at twice the starting speed it takes half the time.
        const float rate = kLaneChangeRate * TempData::PlayerRunSpeed / kStartRunSpeed;
        m_tilt = MoveToward(m_tilt, m_TargetTilt, rate * dTime);
        // Sides are only checked for walls while the pet is between lanes.
        if (arrived) gamePlayer.checkSides = false;
    }
    gamePlayer.Position.x += m_tilt;
}

void PlayerMovement::UpdateTilt(float dTime, GamePlayer& gamePlayer) {
    const float tilted = engine::Input::Acceleration().x * kTiltGain;
    // The share of the gap closed in this frame: 0.02 seconds closes 2 percent, which smooths a
    // shaky device. The upper limit of 1 stops a long frame from overshooting.
    const float follow = std::clamp(engine::Time::DeltaTime(), 0.0f, 1.0f);
    m_GliderTilt =
        std::clamp(m_GliderTilt + (tilted - m_GliderTilt) * follow, -kLaneOffset, kLaneOffset);
    const float gap = std::abs(m_tilt - m_GliderTilt);
    const float step = kLaneChangeRate * dTime * gamePlayer.PlayerUpdateTimeMultiplier;
    // The first case also covers a gap of 0, which would otherwise be divided by. With a gap of
    // 0.5 and a step of 0.1, a fifth of the gap is covered.
    m_tilt = gap <= step ? m_GliderTilt : m_tilt + (m_GliderTilt - m_tilt) * (step / gap);
}

float PlayerMovement::RampDrop(engine::Vec3 feet) {
    float drop = 0;
    const float probeHeight = 1.5f * upOffset;
    for (const float along : {frontOffset, -backOffset}) {
        const engine::Vec3 origin = feet + engine::Vec3{0, probeHeight, along};
        if (engine::Physics::Raycast(origin, -engine::kUp, kGroundRayLength,
                                     GamePlayer::m_BreakableLayerMask, m_RampCheckRayCast))
            drop += m_RampCheckRayCast.Distance - upOffset;
    }
    return drop;
}

void PlayerMovement::Land(GamePlayer& gamePlayer) {
    // A rising pet has not landed, even if the ground has come up to its feet; its upward speed
    // must survive.
    if (m_PlayerJumpVelocity > 0) return;
    m_PlayerJumpVelocity = gamePlayer.ShouldInstaDrop() ? kSlideSurfacePull : 0;
    gamePlayer.OnJumpLanded(m_GroundRayCast.HitTransform(), m_GroundRayCast);
}

void PlayerMovement::UpdateJump(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim) {
    // Sideways and in height the ray starts from where the pet was last placed, since Position.y
    // holds no jump height yet in this step; along the track it uses the new position.
    const engine::Vec3 previous = gamePlayer.PlayerTransform()
                                      ? gamePlayer.PlayerTransform()->Position()
                                      : gamePlayer.Position;
    playerPosAtJump = engine::Vec3{previous.x, previous.y, gamePlayer.Position.z} +
                      engine::Vec3{0, kGroundRayHeight, 0};
    // Nothing under the pet: it stays on the track's own level for this step.
    if (!engine::Physics::Raycast(playerPosAtJump, -engine::kUp, kGroundRayLength,
                                  GamePlayer::m_BreakableLayerMask, m_GroundRayCast))
        return;
    const float groundY = m_GroundRayCast.Point.y;

    rampDistanceToGround = RampDrop(playerPosAtJump - engine::Vec3{0, kGroundRayHeight, 0});
    const bool onRamp = IsRampTag(m_GroundRayCast.HitObject());
    if (rampDistanceToGround > 1) {
        if (!jumped) {
            // Set for the whole time the drop lasts, so one ramp launches the pet once; a drop of
            // 1 or less arms it again.
            jumped = true;
            if (wasOnRamp) {  // ran off the top of a ramp
                m_PlayerJumpVelocity = kRampLaunchSpeed;
                playerAnim.RampJump();
                gamePlayer.resetTime();
            }
        }
    } else {
        jumped = false;
    }
    // Updated after the test above, which needs the ramp of the step before: at the launch the pet
    // is already past the edge.
    wasOnRamp = onRamp;

    // Height of the feet above the ground, with the raised start of the ray taken off; negative
    // when they have sunk in.
    const float d = m_GroundRayCast.Distance - kGroundRayHeight;
    // The speed test lets a jump get away: in its first step the pet still stands on the ground
    // and would be put back on it.
    if ((d <= 0 || gamePlayer.IsOnGround()) && m_PlayerJumpVelocity <= 0) {
        m_PlayerJumpHeight = groundY;
        Land(gamePlayer);
    } else {
        // Scales both the climb and gravity, so a smaller value stretches the same arc over more
        // time instead of changing its height much.
        const float scale = dTime * kArcTimeScale * TempData::HelicopterMod;
        m_PlayerJumpHeight += m_PlayerJumpVelocity * scale;
        // Catches a fall that would pass through the ground within one step and puts the pet on
        // the surface.
        if (d < kThroughGround || m_PlayerJumpHeight < groundY) {
            m_PlayerJumpHeight = groundY;
            Land(gamePlayer);
        } else if (gamePlayer.currentPlayerState != PlayerState::DeathRocket ||
                   m_PlayerJumpVelocity > 0) {
            // A rocket that has stopped climbing holds its height.
            m_PlayerJumpVelocity += kGravity * scale;
        }
    }
    gamePlayer.Position.y += m_PlayerJumpHeight;
    playerAnim.JumpDrop(m_PlayerJumpVelocity, gamePlayer.currentPlayerState == PlayerState::Dead,
                        d);
    if (d > kLandSoundDrop) gamePlayer.canJumpLand = true;
}

void PlayerMovement::UpdateSlide(float dTime, GamePlayer& gamePlayer, PlayerAnimation& playerAnim,
                                 engine::Animation* animation) {
    if (m_PlayerSlide <= 0) return;
    const float used = kSlideRate * dTime * std::min(gamePlayer.PlayerUpdateTimeMultiplier, 1.0f);
    // Inside a pipe the time stands still, so the pet cannot get up there.
    if (!gamePlayer.inPipe) m_PlayerSlide -= used;
    if (m_PlayerSlide > 0) return;
    const bool slideClipPlaying = animation && animation->IsPlaying(PlayerAnimation::SLIDE1);
    if (gamePlayer.IsOnGround() && m_PlayerJumpVelocity <= 0 &&
        gamePlayer.currentPlayerState != PlayerState::Dead && !slideClipPlaying) {
        m_PlayerSlide = 0;
        playerAnim.CheckSlide();
    } else if (slideClipPlaying) {
        // Gives back what this step took, so the time is above 0 again and the end is tested anew
        // next step: 0.01 less 0.02 is -0.01, then 0.01 again.
        m_PlayerSlide += used;  // the slide lasts at least as long as its clip
    }
}

void PlayerMovement::OnSlide(PlayerAnimation& playerAnim, bool onBelly) {
    // Ignores a new slide until the current one is nearly over.
    if (m_PlayerSlide > kSlideRestartWindow) return;
    GameAudioController::PlaySlide();
    // Replaces the vertical speed, so a slide begun in the air breaks off the jump.
    m_PlayerJumpVelocity = kSlidePullDown;
    m_PlayerSlide = kSlideSeconds;
    playerAnim.Slide(onBelly);
    Mission::AddProgressToMissions(MissionType::Slide, 1);
    Mission::AddProgressToMissions(MissionType::JumpSlide, 1);
}

bool PlayerMovement::CheckDeathRocket(PlayerState& currentPlayerState,
                                      PlayerAnimation& /*playerAnim*/) {
    if (currentPlayerState == PlayerState::DeathRocket || !TempData::ShouldDeathRocket)
        return false;
    // Clearing the request makes it count once. The caller's own state is changed through the
    // reference, and true is returned just for the call that makes the switch.
    TempData::ShouldDeathRocket = false;
    currentPlayerState = PlayerState::DeathRocket;
    return true;
}
