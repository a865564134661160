/*
 * Starts clips on the pet's model and remembers, in m_playerAnimationState, which action the clip
 * belongs to. Action methods such as Jump and Slide start a clip and set the state;
 * CheckRightAnimationPlaying later reads the state to decide when the run clip may take over
 * again. Jumping states have no case of their own there: JumpDrop, called in the movement's steps,
 * turns them into FALLING, which has one. The player state is a copy from the latest check, so
 * Stumble and JumpDrop act on that.
 */
#include "runner/motion/PlayerAnimation.h"

#include <algorithm>

#include "core/GameAudioController.h"
#include "engine/anim/Animation.h"
#include "engine/core/Random.h"
#include "save/Mission.h"

namespace {

// The jump clips are long takes slowed to the arc's length; the slides run a little slow.
constexpr float kJump1Speed = 0.2f;
constexpr float kJump2Speed = 0.5f;
constexpr float kSlideSpeedShare = 0.7f;
// Below this fall the pet keeps its pose: a drop from a kerb is no fall.
constexpr float kDropPoseHeight = 0.75f;

}  // namespace

PlayerAnimation::PlayerAnimation(engine::GameObject* playerObject, engine::GameObject* basket)
    : m_PlayerObject(playerObject), m_Basket(basket) {
    // Needs m_PlayerObject set, because SetSpeed finds the clips through it.
    SetSpeed(JUMP1, kJump1Speed);
    SetSpeed(JUMP2, kJump2Speed);
}

// Looked up at each call, as the model may be gone by then. A null result makes the playing tests
// false and the play and speed calls do nothing.
engine::Animation* PlayerAnimation::Clips() const {
    engine::GameObject* model = m_PlayerObject.Get();
    return model ? model->GetComponent<engine::Animation>() : nullptr;
}

bool PlayerAnimation::IsPlaying(std::string_view clip) const {
    engine::Animation* clips = Clips();
    return clips && clips->IsPlaying(clip);
}

bool PlayerAnimation::AnyPlaying(std::initializer_list<std::string_view> clips) const {
    return std::ranges::any_of(clips, [this](std::string_view clip) { return IsPlaying(clip); });
}

void PlayerAnimation::SetSpeed(std::string_view clip, float speed) const {
    if (engine::Animation* clips = Clips())
        if (engine::AnimationState* state = clips->State(clip)) state->SetSpeed(speed);
}

void PlayerAnimation::CheckRightAnimationPlaying(bool isOnGround, PlayerState currentState) {
    // Stored before the early return, so that Stumble and JumpDrop also learn of states that are
    // not checked here.
    currentPlayerState = currentState;
    if (currentState != PlayerState::Running && currentState != PlayerState::SuperBoost) return;
    bool backToRun = false;
    switch (m_playerAnimationState) {
        case AnimationState::RUNNING:
            // The turns belong here because ChangeLane leaves the state as it is; without them a
            // turn would be cut off by the run at the next check.
            backToRun = !AnyPlaying({RUN, HEAD_TURN, MOVE_LEFT, MOVE_RIGHT});
            break;
        case AnimationState::FALLING:
            // The drop clip is not in this list, so a pet on the ground leaves the falling pose
            // even while that clip still plays, whereas jump1 is allowed to finish.
            backToRun =
                isOnGround && !AnyPlaying({RUN, HEAD_TURN, MOVE_LEFT, MOVE_RIGHT, JUMP1, SLIDE1});
            break;
        case AnimationState::SLIDING:
            backToRun = isOnGround && !AnyPlaying({SLIDE1, SLIDE2, SLIDE3});
            break;
        case AnimationState::STUMBLE_LEFT:
        case AnimationState::STUMBLE_RIGHT:
            // Serves both sides, since the two stumble names stand for the same clip.
            backToRun = isOnGround && !IsPlaying(STUMBLE_RIGHT);
            break;
        case AnimationState::SUPER_BOOST:  // nothing enters this state at present
            PlayBoost();
            break;
        default:
            break;
    }
    if (backToRun) PlayRun();
}

void PlayerAnimation::UpdateAnimationSpeeds(float playerUpdateTimeMultiplier) {
    SetSpeed(RUN, 1);
    // At exactly 1 the jumps and slides keep the speeds they were last given.
    if (playerUpdateTimeMultiplier == 1) return;
    // Slows but does not speed up: 0.5 gives jumps 0.5 and slides 0.35, while 1.5 gives 1 and 0.7.
    const float m = std::min(playerUpdateTimeMultiplier, 1.0f);
    for (std::string_view jump : {JUMP1, JUMP2, JUMP3}) SetSpeed(jump, m);
    for (std::string_view slide : {SLIDE1, SLIDE2, SLIDE3}) SetSpeed(slide, kSlideSpeedShare * m);
}

void PlayerAnimation::PlayRun() {
    // The first call starts the run even if the clip is already playing. A later call that returns
    // here leaves the state untouched, so a caller that needs RUNNING has to set it itself.
    if (playedStartRun && IsPlaying(RUN)) return;
    playedStartRun = true;
    PlayPlayerAnimation(RUN, true, kCrossFade);
    m_playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::PlayPlayerAnimation(std::string_view anim, bool crossfade,
                                          float crossFadeDuration) {
    // Does not touch the state; the callers set it. The duration counts only for a cross-fade.
    engine::Animation* clips = Clips();
    if (!clips) return;
    if (crossfade) {
        clips->CrossFade(anim, crossFadeDuration);
    } else {
        clips->Play(anim);
    }
}

void PlayerAnimation::Jump() {
    PlayPlayerAnimation(JUMP1, false, 0);
    m_playerAnimationState = AnimationState::JUMPING;
}

void PlayerAnimation::DoubleJump() {
    Mission::AddProgressToMissions(MissionType::DoubleJump, 1);
    PlayPlayerAnimation(JUMP2, false, 0);
    m_playerAnimationState = AnimationState::DOUBLE_JUMPING;
}

void PlayerAnimation::ChangeLane(bool left, bool isOnGround) {
    GameAudioController::PlayDodge();
    const std::string_view turn = left ? MOVE_LEFT : MOVE_RIGHT;
    // The same turn twice in a row starts over from its beginning. Clips() cannot be null here,
    // since IsPlaying has just found the clip through it.
    if (IsPlaying(turn)) {
        Clips()->Rewind(turn);
        PlayPlayerAnimation(turn, true, kCrossFade);
    } else {
        // On the ground the turn cuts in at once; in the air it blends with the clip already
        // playing.
        PlayPlayerAnimation(turn, !isOnGround, kCrossFade);
    }
}

void PlayerAnimation::Slide(bool onBelly) {
    engine::Animation* clips = Clips();
    // Stops what is playing first, so the slide does not blend with the clip before it.
    if (clips && clips->IsPlaying()) clips->Stop();
    // Drawn even for a belly slide, so the random sequence does not depend on how it began.
    const int pick = engine::Random::Range(0, 3);
    // A belly slide overrides the draw: it gives slide2 even when pick is 0.
    const std::string_view slide = onBelly || pick == 1 ? SLIDE2 : pick == 0 ? SLIDE1 : SLIDE3;
    PlayPlayerAnimation(slide, true, kCrossFade);
    m_playerAnimationState = AnimationState::SLIDING;
}

void PlayerAnimation::Stumble(bool /*left*/) {
    if (currentPlayerState == PlayerState::SuperBoost) return;
    m_playerAnimationState = AnimationState::STUMBLE_RIGHT;
    PlayPlayerAnimation(STUMBLE_RIGHT, true, kCrossFade);
}

void PlayerAnimation::JumpDrop(float playerJumpVelocity, bool isDead, float distance) {
    if (isDead || currentPlayerState != PlayerState::Running) return;
    // These clips keep both their pose and their state, so a running or sliding pet is not marked
    // as falling.
    if (AnyPlaying({SLIDE1, JUMP_DROP, SLIDE2, SLIDE3, RUN})) return;
    if (playerJumpVelocity < 0 && distance > kDropPoseHeight)
        PlayPlayerAnimation(JUMP_DROP, true, kDropCrossFade);
    // Set even while the pet still rises or the drop is too small for the pose; this is what lets
    // a jump return to the run after landing.
    m_playerAnimationState = AnimationState::FALLING;
}

void PlayerAnimation::CheckSlide() {
    if (!AnyPlaying({SLIDE1, SLIDE2, SLIDE3})) PlayRun();
}

void PlayerAnimation::RampJump() {
    PlayPlayerAnimation(RAMP_JUMP, false, 0);
    m_playerAnimationState = AnimationState::RAMP_JUMP;
}

void PlayerAnimation::JumpLand() {
    // Acts only on the falling pose, so a landing does not cut off a slide or a jump clip.
    if (!IsPlaying(JUMP_DROP)) return;
    PlayPlayerAnimation(JUMP_LAND, false, 0);
    m_playerAnimationState = AnimationState::RUNNING;
}

void PlayerAnimation::PlayDeathAnim(WZObstacleDefinition::AnimationType deathAnim) {
    using Type = WZObstacleDefinition::AnimationType;
    // Types without a case below keep this clip and state. The hit cases change just the state, as
    // the crash names share one clip.
    std::string_view clip = HIT_LARGE;
    AnimationState state = AnimationState::HIT_LARGE;
    switch (deathAnim) {
        case Type::HIT_MOVING:
            GameAudioController::PlayCarSkid();
            state = AnimationState::HIT_MOVING;
            break;
        case Type::HIT_DUCK:
            state = AnimationState::HIT_DUCK;
            break;
        case Type::HIT_JUMP:
            state = AnimationState::HIT_JUMP;
            break;
        case Type::HIT_BANANA:
            state = AnimationState::HIT_MOVING;
            break;
        case Type::SWIM:  // a drowning pet paddles on, it does not crash
            clip = SWIM;
            state = AnimationState::HIT_MOVING;
            break;
        default:
            break;
    }
    PlayPlayerAnimation(clip, false, 0);
    m_playerAnimationState = state;
}

void PlayerAnimation::StartBoost() {
    // Set here because PlayRun returns without setting it when the run clip is already playing.
    m_playerAnimationState = AnimationState::RUNNING;
    PlayRun();
}

void PlayerAnimation::EndBoost() {
    m_playerAnimationState = AnimationState::RUNNING;
    PlayRun();
    if (engine::GameObject* basket = m_Basket.Get()) {
        // Taken off its parent first, so the pet no longer carries the basket whenever the
        // destruction takes effect.
        basket->GetTransform().SetParent(nullptr);
        engine::GameObject::Destroy(basket);
    }
}

void PlayerAnimation::PlayBoost() {
    // The check lets this be called frame after frame without starting the clip over.
    if (!IsPlaying(BOOST)) PlayPlayerAnimation(BOOST, false, 0);
}
