/*
 * Plays the run by looking first and acting second in every frame. Update casts one ray per lane,
 * RateLane turns each hit into a rating and jump or slide flags held in members, and Decide
 * compares those ratings and sends swipes to a runner. Every action goes through Send, which
 * refuses new ones while hasSwiped is up; SwipeLock lowers it again after the wait.
 */
#include "runner/dev/AIController.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/motion/PlayerMovement.h"
#include "save/TempData.h"
#include "track/ObstacleOverride.h"
#include "track/csVelloway.h"

namespace {

using Direction = Swipe::SwipeDirection;
using Type = ObstacleOverride::ObstacleType;

// A lane change is taken only from a lane's exact place, not while one is under way.
constexpr float kLeftLaneX = -1.5f;
constexpr float kRightLaneX = 1.5f;
// Rising, the pet's rays look from higher up, as its own obstacle probes do.
constexpr float kRisingLift = 0.25f;
// How close the obstacle in the lane left must be before a lane change is worth it.
constexpr float kNearSide = 11;
// From the centre, a plain move left waits until the obstacle is within 4.5 units, while a move
// right already goes at 11.
constexpr float kNearCentreForLeft = 4.5f;
constexpr float kNearCentreForRight = 11;
// The autopilot acts half a second of base running speed before what it jumps or slides.
constexpr float kActLead = 25 * 0.5f;
// Indexed by Side, so the order must match that enum: left red, centre yellow, right blue.
const engine::Vec4 kRayColours[] = {{1, 0.3f, 0.3f, 1}, {1, 1, 0.3f, 1}, {0.3f, 0.6f, 1, 1}};

bool HarmlessTag(const engine::GameObject& object) {
    for (const char* tag : {"Spring", "Pipe", "SlideStart", "HarmlessObstacle", "Grind"})
        if (object.CompareTag(tag)) return true;
    return false;
}

}  // namespace

void AIController::Start() {
    // One line a lane, each following its ray: what the autopilot saw this frame.
    for (std::size_t i = 0; i < m_Lines.size(); ++i) {
        auto& line = engine::GameObject::Create("AI ray", &GetTransform())
                         .AddComponent<engine::LineRenderer>();
        line.SetColor(kRayColours[i]);
        line.SetWidth(0.03f);
        m_Lines[i] = &line;
    }
}

// Hands out pointers into this component's own members, so writing through the view updates the
// lane's stored state directly.
AIController::LaneView AIController::View(Side side) {
    switch (side) {
        case LeftLane:
            return {&leftLaneRating, &canJumpLeft, &canSlideLeft, &leftRay};
        case RightLane:
            return {&rightLaneRating, &canJumpRight, &canSlideRight, &rightRay};
        default:
            return {&centreLaneRating, &canJumpCentre, &canSlideCentre, &centreRay};
    }
}

// The lead grows with speed, so the time to react stays about the same. With a time scale, run
// speed and boost of 1, an obstacle at z 100 gives 100 - 12.5 = 87.5. A boostMult of 0 counts as
// 1, which keeps the division valid.
engine::Vec3 AIController::GetJumpPosition(engine::Vec3 position) const {
    const GamePlayer* runner = AIPlayer.Get();
    const float timeScale = runner ? runner->PlayerUpdateTimeMultiplier : 1;
    const float boost = runner && runner->boostMult != 0 ? runner->boostMult : 1;
    return position - engine::Vec3{0, 0, timeScale * (TempData::PlayerRunSpeed / boost) * kActLead};
}

bool AIController::AtJumpPosition(const engine::RaycastHit& ray) const {
    // Only z is compared, and the test stays true after the point is passed, so a frame that steps
    // over the exact spot still acts.
    return playerPos.z >= GetJumpPosition(ray.Point).z;
}

void AIController::Update() {
    GamePlayer* runner = AIPlayer.Get();
    // Without a runner or its movement nothing is rated or decided, and the last ratings stay as
    // they were.
    if (!runner || !runner->playerMovement) return;
    playerPos = runner->previousPlayerPos;
    const float lift = runner->playerMovement->m_PlayerJumpVelocity > 0 ? kRisingLift : 0;
    const engine::Vec3 forward = runner->Vec3Forward();
    // Only z follows the runner. X comes from the offset alone, so the three rays stay on their
    // lanes wherever the runner is.
    const auto origin = [&](engine::Vec3 offset) {
        return engine::Vec3{offset.x, offset.y + lift, playerPos.z + offset.z};
    };
    // Order matters to the ramp case, which reads the other lanes' ratings: centre sees last
    // frame's left and right, left sees the new centre, and right sees both new. For all three,
    // currentLaneRating is still last frame's.
    RateLane(CentreLane, origin(PLAYER_RAY_OFFSET), forward);
    RateLane(LeftLane, origin(PLAYER_RAY_OFFSET1), forward);
    RateLane(RightLane, origin(PLAYER_RAY_OFFSET2), forward);

    // These are exact comparisons. Between lanes none matches, so lane and currentLaneRating keep
    // the values from the last exact place.
    if (playerPos.x == 0) {
        lane = "Centre";
        currentLaneRating = centreLaneRating;
    } else if (playerPos.x == kLeftLaneX) {
        lane = "Left";
        currentLaneRating = leftLaneRating;
    } else if (playerPos.x == kRightLaneX) {
        lane = "Right";
        currentLaneRating = rightLaneRating;
    }
    Decide();
}

// Rates one lane from the first thing its ray meets. The hit is written into the lane's stored
// ray, which Decide later uses for distances and timing.
void AIController::RateLane(Side side, engine::Vec3 origin, engine::Vec3 forward) {
    LaneView view = View(side);
    const bool hit =
        engine::Physics::Raycast(origin, forward, kLookAhead, m_ForwardCollisionMask, *view.Ray);
    DrawRay(side, origin, forward, *view.Ray);
    const engine::GameObject* object = hit ? view.Ray->HitObject() : nullptr;
    if (!object || HarmlessTag(*object)) {
        *view.Rating = Clear;
        *view.CanJump = *view.CanSlide = false;
        return;
    }
    // What stands in the way says what it is; anything unmarked is treated as a wall.
    const auto* marker = object->GetComponentInParent<ObstacleOverride>();
    // The marker is searched for on parents too, so a collider on a child part takes its
    // obstacle's type.
    switch (marker ? marker->Type : Type::LARGE) {
        case Type::LARGE:
            *view.Rating = Unsafe;
            *view.CanJump = *view.CanSlide = false;
            break;
        // An obstacle that allows either move is handled as a slide, so only one flag is raised.
        case Type::DUCK:
        case Type::DUCKORJUMP:
            *view.Rating = Passable;
            *view.CanJump = false;
            *view.CanSlide = true;
            break;
        case Type::JUMP:
            *view.Rating = Passable;
            *view.CanJump = true;
            *view.CanSlide = false;
            break;
        case Type::RAMP:
        case Type::RAMP_START: {
            *view.Rating = Clear;
            *view.CanJump = *view.CanSlide = false;
            // A ramp is worth taking when something stands beyond it, or when this lane is not.
            const engine::Vec3 at = view.Ray->Point;
            // Casts on from the ramp hit's height and depth, along the hit's x and the lanes' x.
            // The skip avoids a second cast down this lane when the hit's x differs slightly from
            // the lane's.
            for (const float x : {at.x, 0.0f, kLeftLaneX, kRightLaneX}) {
                if (x != at.x && x == origin.x) continue;  // the other two lanes, and the hit
                if (engine::Physics::Raycast({x, at.y, at.z}, forward, kLookAhead,
                                             m_ForwardCollisionMask))
                    *view.Rating = RampAhead;
            }
            const int others[] = {side == LeftLane ? centreLaneRating : leftLaneRating,
                                  side == RightLane ? centreLaneRating : rightLaneRating};
            // currentLaneRating belongs to the runner's lane, whichever side is being rated. If
            // that was Unsafe and one of the other two lanes is Clear, this ramp gets 4 and so
            // outranks the Clear lane's 3.
            if (currentLaneRating != Clear && (others[0] == Clear || others[1] == Clear))
                *view.Rating = RampAhead;
            break;
        }
        case Type::RAMP_END:
        case Type::RAMP_MIDDLE:
            *view.Rating = Unsafe;
            break;
        case Type::COIN:
            if (side == LeftLane) *view.Rating = Coins;
            break;
    }
}

// A move needs a rating strictly above the current lane's, and ties go to the centre first, then
// left. With left 3, centre 3, right 2 and the runner on the right, centre wins and one swipe left
// is the move.
void AIController::Decide() {
    if (hasSwiped) return;
    const int L = leftLaneRating, C = centreLaneRating, R = rightLaneRating, K = currentLaneRating;
    if (C > K && C >= L && C >= R) {
        const bool fromLeft = lane == "Left";
        if (fromLeft || lane == "Right") {
            const Direction toCentre = fromLeft ? Direction::Right : Direction::Left;
            const engine::RaycastHit& sideRay = fromLeft ? leftRay : rightRay;
            if (canJumpCentre) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE CENTRE JUMP");
                    AISwipeMoveLaneJump(toCentre);
                }
            } else if (canSlideCentre) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE CENTRE SLIDE");
                    AISwipeMoveLaneSlide(toCentre);
                }
            } else if (sideRay.Distance < kNearSide) {
                Log::Info("AI - MOVE CENTRE");
                AISingleSwipe(toCentre);
            }
        }
    } else if (L > K && L >= R) {
        if (lane == "Centre") {
            if (canJumpLeft) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE LEFT JUMP");
                    AISwipeMoveLaneJump(Direction::Left);
                }
            } else if (canSlideLeft) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE LEFT SLIDE");
                    AISwipeMoveLaneSlide(Direction::Left);
                }
            } else if (centreRay.Distance < kNearCentreForLeft) {
                Log::Info("AI - MOVE LEFT");
                AISingleSwipe(Direction::Left);
            }
        } else if (lane == "Right" && rightRay.Distance < kNearSide) {
            // The left lane is two lanes away from here, hence two swipes in one action.
            Log::Info("AI - MOVE LEFT");
            AIDoubleSwipe(Direction::Left);
        }
    } else if (R > K && R >= L) {
        if (lane == "Centre") {
            if (canJumpRight) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE RIGHT JUMP");
                    AISwipeMoveLaneJump(Direction::Right);
                }
            } else if (canSlideRight) {
                if (AtJumpPosition(centreRay)) {
                    Log::Info("AI - MOVE RIGHT SLIDE");
                    AISwipeMoveLaneSlide(Direction::Right);
                }
            } else if (centreRay.Distance < kNearCentreForRight) {
                Log::Info("AI - MOVE RIGHT");
                AISingleSwipe(Direction::Right);
            }
        } else if (lane == "Left" && leftRay.Distance < kNearSide) {
            Log::Info("AI - MOVE RIGHT");
            AIDoubleSwipe(Direction::Right);
        }
    }

    // Whatever happened above: an obstacle to jump or slide in the pet's own lane.
    if (K != Passable || hasSwiped) return;
    const Side own = lane == "Left" ? LeftLane : lane == "Right" ? RightLane : CentreLane;
    LaneView view = View(own);
    if (!AtJumpPosition(*view.Ray)) return;
    Log::Info("OI OI");
    // RateLane raises exactly one of these flags when it rates a lane Passable, so one gesture
    // goes out.
    if (*view.CanJump) AISingleSwipe(Direction::Up);
    if (*view.CanSlide) AISingleSwipe(Direction::Down);
}

// Delivers the swipes in list order within one call, so a lane change reaches the runner before
// the jump or slide paired with it. With a null runner nothing is delivered, yet the lock is still
// taken.
void AIController::Send(std::initializer_list<Swipe::SwipeDirection> swipes, GamePlayer* runner) {
    if (hasSwiped) return;
    if (runner)
        for (const Swipe::SwipeDirection swipe : swipes) runner->OnSwipeReceived(nullptr, swipe);
    hasSwiped = true;
    StartRoutine(SwipeLock());
}

void AIController::AISingleSwipe(Swipe::SwipeDirection direction) {
    Send({direction}, AIPlayer.Get());
}

void AIController::AIDoubleSwipe(Swipe::SwipeDirection direction) {
    // Only sideways swipes change lanes; any other direction is dropped before the lock is taken.
    if (direction != Direction::Left && direction != Direction::Right) return;
    Send({direction, direction}, AIPlayer.Get());
}

void AIController::AISwipeMoveLaneJump(Swipe::SwipeDirection direction) {
    if (direction != Direction::Left && direction != Direction::Right) return;
    // This one goes to the run controller's runner.
    csVelloway* velloway = csVelloway::Instance.Get();
    Send({direction, Direction::Up}, velloway ? velloway->m_GamePlayer.Get() : nullptr);
}

void AIController::AISwipeMoveLaneSlide(Swipe::SwipeDirection direction) {
    if (direction != Direction::Left && direction != Direction::Right) return;
    Send({direction, Direction::Down}, AIPlayer.Get());
}

// Started by Send for each accepted action; until the wait ends, Decide returns at once while the
// rating of lanes goes on.
engine::Routine AIController::SwipeLock() {
    AWAIT(engine::Wait(kSwipeLock));
    hasSwiped = false;
}

void AIController::DrawRay(Side side, engine::Vec3 origin, engine::Vec3 forward,
                           const engine::RaycastHit& hit) {
    engine::LineRenderer* line = m_Lines[std::size_t(side)].Get();
    if (!line) return;
    // A miss has no collider and is drawn at the full look-ahead length, so a short line means
    // something was hit.
    const float length = hit.Collider ? hit.Distance : kLookAhead;
    line->SetPoints({origin, origin + forward * length});
}
