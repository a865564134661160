/*
 * Turns the touches of one frame into at most one swipe direction, and reports taps and double
 * taps to the manager on the spot. HandleControls first has NoteLandings record where later
 * fingers came down, then follows touch 0 from its start point, measures the travel in world units
 * and lets Classify name the direction. It builds on state kept between frames, so it has to see
 * the frame in which a touch begins.
 */
#include "runner/input/SwipeController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "runner/input/InputManager.h"

namespace {

// The finger's travel is measured this far in front of the camera, in world units.
constexpr float kMeasureDepth = 2;

// World distance between two screen points, both at the measuring depth; 0 without a camera,
// so that nothing counts as a swipe before the scene has one.
float WorldTravel(engine::Vec3 from, engine::Vec3 to) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const engine::Vec3 a = camera->ScreenToWorldPoint({from.x, from.y, kMeasureDepth});
    const engine::Vec3 b = camera->ScreenToWorldPoint({to.x, to.y, kMeasureDepth});
    return glm::distance(a, b);
}

}  // namespace

// The larger axis decides and a tie counts as vertical: (30, -30) gives Down, (-31, 30) gives
// Left.
Swipe::SwipeDirection SwipeController::Classify(engine::Vec3 movement) {
    using Direction = Swipe::SwipeDirection;
    if (std::abs(movement.x) > std::abs(movement.y))
        return movement.x > 0 ? Direction::Right : Direction::Left;
    if (movement.y != 0) return movement.y > 0 ? Direction::Up : Direction::Down;
    return Direction::None;
}

void SwipeController::NoteLandings(float now) {
    using engine::TouchPhase;
    const std::vector<engine::Touch>& touches = engine::Input::Touches();
    // Forgets fingers that are gone, and also one whose touch has just begun: if its id was used
    // before, the old start must not be found in place of the new one.
    std::erase_if(m_Landings, [&](const Landing& landing) {
        return std::ranges::none_of(touches, [&](const engine::Touch& touch) {
            return touch.FingerId == landing.FingerId && touch.Phase != TouchPhase::Began;
        });
    });
    // Starts at 1 because HandleControls takes the start of touch 0 itself.
    for (std::size_t i = 1; i < touches.size(); ++i)
        if (touches[i].Phase == TouchPhase::Began)
            m_Landings.push_back({touches[i].FingerId, {touches[i].Position, 0}, now});
}

Swipe::SwipeDirection SwipeController::HandleControls(InputManager& inputManager) {
    using engine::TouchPhase;
    const float now = float(engine::Time::GameTime());
    // Comes before the early return so that a frame without touches empties the landings.
    NoteLandings(now);
    if (engine::Input::TouchCount() == 0) return Swipe::SwipeDirection::None;
    const engine::Touch& touch = engine::Input::GetTouch(0);

    if (touch.Phase == TouchPhase::Began) {
        currentSwipe = Swipe{};
        currentSwipe->swipeStart = {touch.Position, 0};
        currentSwipe->swipeStartTime = now;
        m_Followed = touch.FingerId;
    } else if (m_Followed != touch.FingerId) {
        // The first finger has lifted and a second, already down, is first now: it is a touch
        // of its own, from where it went down.
        const auto landed = std::ranges::find(m_Landings, touch.FingerId, &Landing::FingerId);
        currentSwipe = Swipe{};
        currentSwipe->swipeStart =
            landed != m_Landings.end() ? landed->Start : engine::Vec3{touch.Position, 0};
        currentSwipe->swipeStartTime = landed != m_Landings.end() ? landed->Time : now;
        m_Followed = touch.FingerId;
    }
    const bool moving = touch.Phase == TouchPhase::Moved || touch.Phase == TouchPhase::Ended ||
                        touch.Phase == TouchPhase::Canceled;
    if (!moving || !currentSwipe) return Swipe::SwipeDirection::None;

    currentSwipe->swipeEndTime = now;
    currentSwipe->swipeEnd = {touch.Position, 0};
    if (WorldTravel(currentSwipe->swipeStart, currentSwipe->swipeEnd) >= Swipe::minSwipeDistance) {
        const Swipe::SwipeDirection direction =
            Classify(currentSwipe->swipeEnd - currentSwipe->swipeStart);
        // With the swipe gone, the rest of this touch gives neither a second swipe nor a tap:
        // m_Followed still holds the finger's id, so no new swipe is begun for it.
        if (direction != Swipe::SwipeDirection::None) currentSwipe.reset();
        return direction;
    }
    // A canceled touch can complete a swipe above but does not count as a tap.
    if (touch.Phase == TouchPhase::Ended) {
        inputManager.OnTouchTap(touch);
        // Tested before tapTime moves on: after a single tap at 10.0, taps at 10.2 and 10.4 are
        // both double taps.
        if (now < tapTime + doubleTapTime) inputManager.OnTouchDoubleTap(touch);
        tapTime = now;
    }
    return Swipe::SwipeDirection::None;
}
