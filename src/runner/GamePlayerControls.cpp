// The runner's controls: gestures become lane changes, slides, jumps and shields at once, inside
// the input's event or the autopilot's call; the tutorial lets through only the gesture its tile
// teaches. Standing on the ground decides queued jumps, springs, water and the landing sound.
#include <string>
#include <string_view>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/UnpausedWait.h"
#include "runner/camera/GameCamera.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/powerups/PlayerPowerups.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/NoJumpZone.h"
#include "track/stCell.h"

namespace {

constexpr float kJumpSpeed = 3.96f;  // up: the arc peaks 1.06 above the take-off
constexpr float kSpringBoost = 1.5f;
constexpr float kSpringPause = 0.5f;  // before another spring can throw the pet
// A slide or a jump is refused while a super boost has more than this left.
constexpr float kBoostGroundedFrom = 2;

// Which gestures the tutorial tile lets through, and the step it reports; nothing is reported
// for a tile that teaches nothing.
struct TutorialGate {
    bool Up = false, Down = false, Left = false, Right = false;
    const char* Step = nullptr;
};

bool EndsWithEither(std::string_view name, std::string_view a, std::string_view b) {
    return name.ends_with(a) || name.ends_with(b);
}

TutorialGate GateFor(std::string_view name, float timer) {
    if (!name.starts_with("Tutorial") && !name.starts_with("Tut")) return {};
    if (EndsWithEither(name, "Swipe Left", "Swipe Left 2"))
        return {.Left = true, .Step = name.ends_with("Swipe Left") ? "Left" : "Left2"};
    if (name.ends_with("Swipe Right")) return {.Right = true, .Step = "Right"};
    if (EndsWithEither(name, "Sliding", "Sliding 2") && timer > GamePlayer::kTutorialSlideFrom)
        return {.Down = true, .Step = name.ends_with("Sliding") ? "Slide" : "Slide2"};
    if (EndsWithEither(name, "Jumping", "Jumping 2") && timer > GamePlayer::kTutorialJumpFrom)
        return {.Up = true, .Step = name.ends_with("Jumping") ? "Jump" : "Jump2"};
    if (name.starts_with("Tutorial FreeMove") || name.starts_with("Tut FreeMove"))
        return {true, true, true, true, "FreeMove"};
    return {};
}

ZQTile* CurrentTile() {
    stCell* cell = TempData::PlayerCurrentCell.get();
    return cell ? cell->TileDefinition.get() : nullptr;
}

// A tutorial prompt that has been answered is blanked in the shared tile, so it teaches once.
void AnswerPrompt(ZQTile* tile, std::string_view endA, std::string_view endB) {
    if (tile && tile->Name.starts_with("Tutorial") && EndsWithEither(tile->Name, endA, endB))
        tile->Name.clear();
}

}  // namespace

void GamePlayer::OnSwipeReceived(InputManager* /*sender*/, Swipe::SwipeDirection direction) {
    using Direction = Swipe::SwipeDirection;
    if (TempData::GameState != GameState::Playing || !IsAlive(currentPlayerState) ||
        TempData::IsPaused || !playerMovement)
        return;
    ZQTile* tile = CurrentTile();
    TutorialGate gate{true, true, true, true};
    if (!SaveData::CompletedTutorial()) {
        gate = GateFor(tile ? std::string_view{tile->Name} : "", TempData::PlayerTimer);
        if (gate.Step) platform::Analytics::LogEvent("tutorial_steps", "step", gate.Step);
        if (TempData::CoinSprintTime > 0) gate = {true, true, true, true};
    }
    if (currentPlayerState == PlayerState::DeathRocket) return;

    const bool free = !inPipe && !onSlide;
    if (PlayerUpdateTimeMultiplier <= 1 && free &&
        ((direction == Direction::Left && gate.Left) ||
         (direction == Direction::Right && gate.Right))) {
        m_MovingLeft = direction == Direction::Left;
        checkSides = true;
        float& target = playerMovement->m_TargetTilt;
        target += m_MovingLeft ? -PlayerMovement::kLaneOffset : PlayerMovement::kLaneOffset;
        playerAnim->ChangeLane(m_MovingLeft, IsOnGround());
        if (m_MovingLeft) {
            AnswerPrompt(tile, "Swipe Left", "Swipe Left 2");
        } else {
            AnswerPrompt(tile, "Swipe Right", "Swipe Right");
        }
        // A swipe off the outer lane bumps the pet back; the movement clamps the target.
        if (target < -PlayerMovement::kLaneOffset || target > PlayerMovement::kLaneOffset)
            Stumble(m_MovingLeft, true);
    }
    const bool grounded = TempData::SuperBoostTime <= kBoostGroundedFrom;
    if (direction == Direction::Down && gate.Down && free && grounded) {
        playerMovement->OnSlide(*playerAnim, false);
        AnswerPrompt(tile, "Sliding", "Sliding 2");
    }
    if (direction == Direction::Up && gate.Up && free && grounded) {
        OnJump();
        AnswerPrompt(tile, "Jumping", "Jumping 2");
    }
}

void GamePlayer::OnJump() {
    // Leaving from the pause screen takes the pet off the track before the run's state is reset.
    if (!m_PlayerObject) return;
    const bool onGround = IsOnGround();
    if (onGround || (playerPowerups->CanDoubleJump && canDoubleJump)) {
        GameAudioController::PlayJump();
        EndActiveTrail();
        if (NoJumpZone::IsInNoJumpZone(m_PlayerObject->GetTransform().Position())) {
            Log::Info("Was in no jump zone!");
            return;
        }
        if (onGround) {
            ApplyJumpForce(false, 1);
        } else {
            ApplyJumpForce(true, 1);
            canDoubleJump = false;
        }
        gameCamera->SetJumpUp(true);
    } else if (playerMovement->m_PlayerJumpVelocity < 0) {
        // Falling: kept for a landing in the next moment. Rising, it is dropped.
        m_ActionQueue.push_back(
            {QueueableAction::QueueableActionType::JUMP, engine::Time::GameTime()});
    }
}

void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    timeInAir = 0;
    EndActiveTrail();
    float& velocity = playerMovement->m_PlayerJumpVelocity;
    velocity = std::max(velocity, kJumpSpeed * jumpMod);
    playerMovement->m_PlayerSlide = 0;  // a jump ends a slide
    doubleJump ? playerAnim->DoubleJump() : playerAnim->Jump();
    playerMovement->OnJump();
    GameAudioController::PlayJump();
    if (doubleJump) return;
    Mission::AddProgressToMissions(MissionType::Jumps, 1);
    Mission::AddProgressToMissions(MissionType::JumpSlide, 1);
}

void GamePlayer::OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& hit) {
    canDoubleJump = true;
    if (currentPlayerState == PlayerState::DeathRocket) {
        timeInAir = 0;
        return;
    }
    const bool alive = IsAlive(currentPlayerState);
    if (alive) playerAnim->JumpLand();
    if (!m_ActionQueue.empty()) {
        m_ActionQueue.pop_back();
        ApplyJumpForce(false, 1);
        return;
    }
    const engine::GameObject* ground = rayTran ? &rayTran->Owner() : nullptr;
    if (ground && ground->CompareTag("Spring")) {
        if (canSpring) {
            ApplyJumpForce(false, kSpringBoost);
            canSpring = false;
            Mission::AddProgressToMissions(MissionType::UseSlides, 1);
            StartRoutine(SpringPause());
        }
    } else if (ground && ground->CompareTag("Water") &&
               currentPlayerState != PlayerState::SuperBoost) {
        // A pet that has already died does not drown again.
        if (alive) {
            deathAnim = WZObstacleDefinition::AnimationType::SWIM;
            if (engine::GameObject* shadow = m_PlayerShadow.Get()) shadow->SetActive(false);
            if (!TempData::IsInvincible) KillPlayer(false, rayTran, true);
            for (const auto& splash : SplashParticles) {
                if (engine::ParticleSystem* particles = splash.Get()) {
                    particles->GetTransform().SetPosition(hit.Point);
                    particles->Play();
                }
            }
        }
    } else if (alive && canJumpLand) {
        GameAudioController::PlayLand(timeInAir);
    }
    canJumpLand = false;
    timeInAir = 0;
}

engine::Routine GamePlayer::SpringPause() {
    AWAIT(WaitUnpaused(kSpringPause));
    if (RunStillOn()) canSpring = true;
}

void GamePlayer::OnDoubleTap(InputManager* /*sender*/, const engine::Touch& /*touch*/) {
    if (TempData::IsPaused || TempData::InvincibilityCooldown > 0 || !playerPowerups) return;
    if (TempData::InvincibilityTimeRemaining > 0 || TempData::SuperBoostTime > 0 ||
        !IsAlive(currentPlayerState))
        return;
    ZQTile* tile = CurrentTile();
    if (tile && tile->Name.starts_with("Tutorial")) {
        if (tile->Name.ends_with("Invincibility")) {
            tile->Name.clear();
            playerPowerups->StartShield();
            platform::Analytics::LogEvent("tutorial_steps", "step", "Invincibility");
        }
    } else if (SaveData::Helmet() >= 1 && SaveData::CompletedTutorial()) {
        SaveData::SetHelmet(SaveData::Helmet() - 1);
        playerPowerups->StartShield();
    }
    platform::Analytics::LogEvent("Boost", "Used", "RainbowShield");
}
