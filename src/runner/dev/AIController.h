#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"
#include "runner/input/Swipe.h"

class GamePlayer;
namespace engine {
class LineRenderer;
}

// A development autopilot that plays a run without touches. Placed beside a runner marked as
// driven by it, it looks 15 units ahead in each of the three lanes every frame, rates each lane
// by what it sees, and sends the runner the gestures a player would: a better lane, a jump or a
// slide when the obstacle ahead allows, or both at once. It shows its rays as debug lines. No
// shipped scene carries it.
class AIController final : public engine::Component {
public:
    // How good a lane looks; higher is better.
    enum Rating : int {
        Unsafe = 1,     // a large obstacle, or the middle or end of a ramp
        Passable = 2,   // a jump or a slide clears it
        Clear = 3,      // nothing in reach, or something harmless
        RampAhead = 4,  // a ramp with something beyond it, or a way out of a bad lane
        Coins = 5,      // coins, in the left lane only
    };

    static constexpr int BREAKABLE_LAYER = 13, WALKABLE_LAYER = 14, SLIDABLE_LAYER = 15,
                         SPRING_LAYER = 16, RAMP_LAYER = 17, GRIND_SIDE_LAYER = 18,
                         GRIND_LAYER = 19, UI_LAYER = 9, SLIDE_START_LAYER = 11, COIN_LAYER = 22,
                         RAMPSTART_LAYER = 23;
    static constexpr int m_ForwardCollisionMask = ~engine::LayerMask::Of(
        UI_LAYER, SLIDE_START_LAYER, BREAKABLE_LAYER, RAMP_LAYER, GRIND_SIDE_LAYER, COIN_LAYER);
    static inline const engine::Vec3 PLAYER_RAY_OFFSET{0, 0.1f, 0.05f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET1{-1.5f, 0.1f, 0.05f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET2{1.5f, 0.1f, 0.05f};

    static constexpr float kLookAhead = 15;
    static constexpr double kSwipeLock = 0.3;  // seconds between actions

    engine::Handle<GamePlayer> AIPlayer;  // set in the scene

    // Half a second of base running speed before the position, along the track.
    engine::Vec3 GetJumpPosition(engine::Vec3 position) const;
    void AISingleSwipe(Swipe::SwipeDirection direction);
    void AIDoubleSwipe(Swipe::SwipeDirection direction);
    void AISwipeMoveLaneJump(Swipe::SwipeDirection direction);
    void AISwipeMoveLaneSlide(Swipe::SwipeDirection direction);

    const std::string& Lane() const { return lane; }
    int LeftRating() const { return leftLaneRating; }
    int CentreRating() const { return centreLaneRating; }
    int RightRating() const { return rightLaneRating; }
    int CurrentRating() const { return currentLaneRating; }
    bool HasSwiped() const { return hasSwiped; }

protected:
    void Start() override;
    void Update() override;

private:
    enum Side { LeftLane = 0, CentreLane = 1, RightLane = 2 };
    struct LaneView {
        int* Rating;
        bool* CanJump;
        bool* CanSlide;
        engine::RaycastHit* Ray;
    };

    LaneView View(Side side);
    void RateLane(Side side, engine::Vec3 origin, engine::Vec3 forward);
    void Decide();
    // The moment has come to act on that ray's obstacle.
    bool AtJumpPosition(const engine::RaycastHit& ray) const;
    void Send(std::initializer_list<Swipe::SwipeDirection> swipes, GamePlayer* runner);
    engine::Routine SwipeLock();
    void DrawRay(Side side, engine::Vec3 origin, engine::Vec3 forward,
                 const engine::RaycastHit& hit);

    std::string lane;
    int currentLaneRating = 0;
    int leftLaneRating = 0, centreLaneRating = 0, rightLaneRating = 0;
    bool canJumpLeft = false, canJumpCentre = false, canJumpRight = false;
    bool canSlideLeft = false, canSlideCentre = false, canSlideRight = false;
    engine::Vec3 playerPos{0};
    engine::RaycastHit leftRay, centreRay, rightRay;
    bool hasSwiped = false;
    std::array<engine::Handle<engine::LineRenderer>, 3> m_Lines;
};
