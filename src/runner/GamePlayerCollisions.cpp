// The runner's collisions: once a frame the way from the last frame's pose to this one is swept
// in short sub-positions for coins, power-ups and obstacles. An obstacle met head-on kills; one
// grazed while changing lane, or a wall beside the pet, makes it stumble back into its lane.
#include <algorithm>
#include <cmath>

#include "core/GameAudioController.h"
#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/powerups/PlayerPowerups.h"
#include "save/Mission.h"
#include "save/TempData.h"
#include "track/ObstacleOverride.h"
#include "track/SmashObstacle.h"
#include "track/csVelloway.h"

namespace {

// The sweep tests a sub-position about every this many seconds of the frame.
constexpr float kSweepStep = 0.016f;
constexpr float kRayLength = 1000;
constexpr float kSideRayLength = 100;
// Probes rise this much while the pet is going up, so a rising pet clears what it jumps.
const engine::Vec3 kRisingLift{0, 0.25f, 0};
// A hit this close is the pet touching the object.
constexpr float kTouching = 0.2f;
constexpr float kPipeTouching = 0.1f;
constexpr float kSideTouching = 0.2f;
// Between lanes the pet's side probe looks this far ahead for what it would run into.
constexpr float kChangingLane = 0.15f;
constexpr float kSideProbeAhead = 0.9f;
// A stumble lasts half a second and shakes the camera by up to three degrees.
constexpr float kStumbleFade = 2;
constexpr float kStumbleShake = 3;
constexpr float kShakeFollow = 15;
constexpr float kPipeLookAhead = 0.1f;

bool ParentTagged(const engine::Transform& t, std::string_view tag) {
    const engine::Transform* parent = t.Parent();
    return parent && parent->Owner().CompareTag(tag);
}

engine::Transform* CollidesAt(engine::Vec3 point) {
    csVelloway* velloway = csVelloway::Instance.Get();
    return velloway ? velloway->CheckIfCollides(point) : nullptr;
}

}  // namespace

void GamePlayer::UpdateCollisions() {
    const float dt = engine::Time::DeltaTime();
    const engine::Vec3 current = m_PlayerObject->GetTransform().Position();
    if (m_SweepFromHere) {
        m_PreviousPositionForCoinCalc = current;
        previousPlayerPos = engine::Vec3{0};
        m_SweepFromHere = false;
    }
    const int n = ZQUtility::RoundFloatToInt(dt / kSweepStep);
    // The current position itself is the first one tested next frame.
    for (int i = 0; i == 0 || i < n; ++i) {
        const float s = n > 0 ? float(i) / float(n) : 0;
        const engine::Vec3 p = glm::mix(m_PreviousPositionForCoinCalc, current, s);
        UpdateCoins(p);
        UpdateCoinRings(p);
        playerPowerups->UpdatePowerUpCollisions(p);
        CalculateForwardCollisionForPosition(p);
    }
    playerPowerups->UpdatePowerups(dt);
    m_PreviousPositionForCoinCalc = current;
    UpdateDistance();
}

void GamePlayer::CalculateForwardCollisionForPosition(engine::Vec3 p) {
    // Nothing is tested while a super boost is about to start, nor once the pet is down.
    if (TempData::IsSuperBoosting || !IsAlive(currentPlayerState)) return;
    const engine::Vec3 lift =
        playerMovement->m_PlayerJumpVelocity > 0 ? kRisingLift : engine::Vec3{0};
    const bool sliding = playerMovement->m_PlayerSlide > 0;
    const int mask = sliding ? m_SlidingCollisionMask : m_ForwardCollisionMask;
    const engine::Vec3 centre = p + PLAYER_RAY_OFFSET + lift;

    const bool protectedRun = currentPlayerState == PlayerState::DeathRocket ||
                              currentPlayerState == PlayerState::SuperBoost ||
                              TempData::InvincibilityTimeRemaining > 0 ||
                              TempData::SprintTimeRemaining > 0;
    if (protectedRun) {
        previousPlayerPos = p;
        engine::Transform* ahead = CollidesAt(centre);
        if (!ahead &&
            engine::Physics::Raycast(centre, Vec3Forward(), kRayLength, mask, m_FrontRayCast))
            ahead = m_FrontRayCast.HitTransform();
        if (ahead && ParentTagged(*ahead, "SlideStart")) {
            playerMovement->OnSlide(*playerAnim, true);
            Log::Info("slide start");
        }
        return;
    }

    if (previousPlayerPos == engine::Vec3{0}) previousPlayerPos = p;
    bool hitBoth = true;
    if (std::abs(playerMovement->m_tilt - playerMovement->m_TargetTilt) > kChangingLane) {
        const engine::Vec3 side = m_MovingLeft ? PLAYER_RAY_OFFSET_LEFT : PLAYER_RAY_OFFSET_RIGHT;
        hitBoth = CollidesAt(p + side + lift + engine::kForward * kSideProbeAhead) != nullptr;
    }

    // A hit counts when it is touching, or lies within the sub-step just passed.
    const auto withinStep = [&](const engine::RaycastHit& hit, float touching) {
        return hit.Distance < touching ||
               glm::distance(hit.Point, centre) < glm::distance(previousPlayerPos, centre);
    };
    if (engine::Transform* at = CollidesAt(centre)) {
        CheckFrontRayTran(*at, true, hitBoth);
    } else if (engine::Physics::Raycast(previousPlayerPos + PLAYER_RAY_OFFSET + lift, Vec3Forward(),
                                        kRayLength, mask, m_FrontRayCast) &&
               withinStep(m_FrontRayCast, kTouching)) {
        if (engine::Transform* hit = m_FrontRayCast.HitTransform())
            CheckFrontRayTran(*hit, true, hitBoth);
    }

    engine::RaycastHit pipe;
    if (sliding &&
        engine::Physics::Raycast(previousPlayerPos + PLAYER_RAY_OFFSET, Vec3Forward(), kRayLength,
                                 m_ForwardCollisionMask, pipe) &&
        withinStep(pipe, kPipeTouching) && pipe.HitTransform() &&
        ParentTagged(*pipe.HitTransform(), "Pipe")) {
        inPipe = true;
        pipeCollider = dynamic_cast<engine::BoxCollider*>(pipe.Collider.Get());
    }
    previousPlayerPos = p;
}

void GamePlayer::CheckFrontRayTran(engine::Transform& frontRayTran, bool canHarm, bool hitBoth) {
    engine::GameObject& hit = frontRayTran.Owner();
    if (hit.CompareTag("Spring")) {
        if (canSpring) {
            Mission::AddProgressToMissions(MissionType::UseSlides, 1);
            ApplyJumpForce(false, 1.5f);
            canSpring = false;
            StartRoutine(SpringPause());
        }
        return;
    }
    if (ParentTagged(frontRayTran, "Pipe") && IsOnGround()) {
        inPipe = true;
        pipeCollider = hit.GetComponent<engine::BoxCollider>();
        return;
    }
    if (ParentTagged(frontRayTran, "SlideStart")) {
        playerMovement->OnSlide(*playerAnim, true);
        return;
    }

    // The obstacle is the collider's parent; it says how the crash looks and sounds.
    engine::Transform* obstacle = frontRayTran.Parent();
    const bool harmless = !canHarm || hit.CompareTag("HarmlessObstacle") || hit.CompareTag("Grind");
    if (!hit.CompareTag("HarmlessObstacle") && hitBoth) {
        auto hitSound = WZObstacleDefinition::HitSound::DEFAULT;
        deathAnim = WZObstacleDefinition::AnimationType::DEFAULT;
        if (obstacle) {
            if (auto* smash = obstacle->Owner().GetComponent<SmashObstacle>()) smash->OnHit(true);
            if (const auto* marker = obstacle->Owner().GetComponent<ObstacleOverride>()) {
                deathAnim = marker->animationToPlay;
                hitSound = marker->hitSoundToPlay;
            }
        }
        if (!harmless) GameAudioController::PlayObstacleHit(hitSound);
    }
    if (harmless) return;
    if (!hitBoth) {
        Stumble(true, true);  // grazed while changing lane
        return;
    }
    Mission::AddProgressToMissions(MissionType::Crash, 1);
    if (!TempData::IsInvincible) KillPlayer(false, obstacle ? obstacle : &frontRayTran, false);
}

void GamePlayer::CheckLeft(engine::Vec3 position) { CheckSide(position, true); }

void GamePlayer::CheckRight(engine::Vec3 position) { CheckSide(position, false); }

// A wall just beside the pet on that side: a lane change toward it is turned back, and either
// way the pet stumbles.
void GamePlayer::CheckSide(engine::Vec3 position, bool left) {
    const engine::Vec3 side = left ? Vec3Left() : Vec3Right();
    engine::RaycastHit hit;
    const bool found = engine::Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE, side,
                                                kSideRayLength, m_SideCheckCollisionMask, hit) ||
                       engine::Physics::Raycast(position + PLAYER_RAY_OFFSET_SIDE2, side,
                                                kSideRayLength, m_SideCheckCollisionMask, hit);
    if (!found || hit.Distance >= kSideTouching) return;
    if (m_MovingLeft == left)
        playerMovement->m_TargetTilt +=
            left ? PlayerMovement::kLaneOffset : -PlayerMovement::kLaneOffset;
    Stumble(left, true);
    checkSides = false;
}

void GamePlayer::Stumble(bool leftOrRight, bool playAnim) {
    stumbleRot = 0;
    if (playAnim && playerAnim) playerAnim->Stumble(leftOrRight);
    m_Stumble = 1;
}

void GamePlayer::UpdateStumble() {
    if (m_Stumble <= 0) return;
    const float dt = engine::Time::DeltaTime();
    m_Stumble = std::max(0.0f, m_Stumble - dt * PlayerUpdateTimeMultiplier * kStumbleFade);
    const float shake = kStumbleShake * m_Stumble;
    const float target = engine::Random::Range(-shake, shake);
    stumbleRot = (target - stumbleRot) * std::min(dt * kShakeFollow, 1.0f);
    if (engine::Camera* camera = engine::Camera::Main()) {
        engine::Transform& view = camera->GetTransform();
        view.SetRotation(glm::angleAxis(glm::radians(stumbleRot), engine::kUp) * view.Rotation());
    }
}

void GamePlayer::CheckInPipe(engine::Vec3 position) {
    const engine::BoxCollider* pipe = pipeCollider.Get();
    if (pipe && pipe->WorldBounds().Contains(position + engine::kForward * kPipeLookAhead)) return;
    inPipe = false;
}
