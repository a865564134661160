#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "runner/PlayerState.h"
#include "track/ZQTile.h"

namespace engine {
class Animation;
}

// Chooses the clip the pet model plays: run, lane-change turns, jumps, the falling pose, slides,
// stumbles and crashes. Made by the runner at each run start around that run's model and basket;
// the runner and the movement call it at each action, and every frame the runner has it check
// that the clip on screen still fits, falling back to the run clip once an action's clip ends.
// A model without an animation component simply shows nothing moving.
class PlayerAnimation final {
public:
    enum class AnimationState : std::int32_t {
        RUNNING = 0,
        RAMP_RUNNING = 1,
        JUMPING = 2,
        DOUBLE_JUMPING = 3,
        FALLING = 4,
        SLIDING = 5,
        HIT_LARGE = 6,
        HIT_MOVING = 7,
        HIT_JUMP = 8,
        HIT_DUCK = 9,
        STUMBLE_LEFT = 10,
        STUMBLE_RIGHT = 11,
        HELMET_HIT = 12,
        RAMP_JUMP = 13,
        SUPER_BOOST = 14,
        RIDE_DEATH_ROCKET = 15,
    };

    // The clip names the pet models carry; several moments share one clip.
    static constexpr std::string_view RUN = "run";
    static constexpr std::string_view RUN_START = "run";
    static constexpr std::string_view RAMP_RUN = "run";
    static constexpr std::string_view RAMP_JUMP = "run";
    static constexpr std::string_view JUMP_LAND = "run";
    static constexpr std::string_view HELMET_HIT = "run";
    static constexpr std::string_view SWIM = "run";
    static constexpr std::string_view MOVE_LEFT = "turn left";
    static constexpr std::string_view MOVE_RIGHT = "turn right";
    static constexpr std::string_view JUMP1 = "jump1";
    static constexpr std::string_view JUMP2 = "jump2";
    static constexpr std::string_view JUMP3 = "jump3";
    static constexpr std::string_view JUMP_DROP = "drop";
    static constexpr std::string_view SLIDE1 = "slide1";
    static constexpr std::string_view SLIDE2 = "slide2";
    static constexpr std::string_view SLIDE3 = "slide3";
    static constexpr std::string_view HIT_LARGE = "crash1";
    static constexpr std::string_view HIT_MOVING = "crash1";
    static constexpr std::string_view HIT_JUMP = "crash1";
    static constexpr std::string_view HIT_DUCK = "crash1";
    static constexpr std::string_view STUMBLE_LEFT = "stumble";
    static constexpr std::string_view STUMBLE_RIGHT = "stumble";
    static constexpr std::string_view HEAD_TURN = "head turn";
    static constexpr std::string_view BOOST = "basket";
    static constexpr std::string_view RIDE_DEATH_ROCKET = "DeathRocketRide";
    static constexpr std::string_view START_DEATH_ROCKET = "DeathRocketStart";
    static constexpr std::string_view END_DEATH_ROCKET = "DeathRocketEnd";

    static constexpr float kCrossFade = 0.3f;
    static constexpr float kDropCrossFade = 0.175f;

    PlayerAnimation(engine::GameObject* playerObject, engine::GameObject* basket);

    void CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState);
    void UpdateAnimationSpeeds(float playerUpdateTimeMultiplier);

    void PlayRun();
    void PlayPlayerAnimation(std::string_view anim, bool crossfade, float crossFadeDuration);
    void Jump();
    void DoubleJump();
    void ChangeLane(bool left, bool isOnGround);
    void Slide(bool onBelly);
    void Stumble(bool left);
    void JumpDrop(float playerJumpVelocity, bool isDead, float distance);
    void CheckSlide();
    void RampJump();
    void JumpLand();
    void PlayDeathAnim(WZObstacleDefinition::AnimationType deathAnim);
    void StartBoost();
    void EndBoost();
    void PlayBoost();
    void StartDeathRocket() {}
    void StopDeathRocket() {}

    AnimationState State() const { return m_playerAnimationState; }
    void SetState(AnimationState state) { m_playerAnimationState = state; }
    engine::GameObject* Basket() const { return m_Basket.Get(); }

private:
    engine::Animation* Clips() const;
    bool IsPlaying(std::string_view clip) const;
    bool AnyPlaying(std::initializer_list<std::string_view> clips) const;
    void SetSpeed(std::string_view clip, float speed) const;

    bool playedStartRun = false;
    AnimationState m_playerAnimationState = AnimationState::RUNNING;
    engine::Handle<engine::GameObject> m_PlayerObject;
    PlayerState currentPlayerState = PlayerState::Running;
    engine::Handle<engine::GameObject> m_Basket;
};
