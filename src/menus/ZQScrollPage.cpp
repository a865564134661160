/*
 * Scrolls a row of objects under a finger, lets it run on after a drag and snaps it to the nearest
 * object, with events for a tap and for a change of nearest. Layout fixes the items along x and
 * from then on the row itself moves, so item i is in place when the row's x is -ItemX(i). Update
 * goes through touch, run-on, snap and report in that order. touchActive means a finger is down,
 * touchAccepted that the row follows it, touchHasScrolled that it drags and is no tap. A drag
 * passes from EndTouch to RunOn, then through EndRun to Snap.
 */
#include "menus/ZQScrollPage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using engine::Vec3;

namespace {

// Returns every collider along the ray, not just the nearest, so the drag region and an item can
// be found even when one lies behind the other.
std::vector<engine::RaycastHit> HitsUnder(const engine::Camera& camera, engine::Vec2 screen) {
    const engine::Ray ray = camera.ScreenPointToRay(screen);
    return engine::Physics::RaycastAll(ray.Origin, ray.Direction, ZQScrollPage::kTouchReach,
                                       engine::LayerMask::kEverything);
}

}  // namespace

void ZQScrollPage::OnEnable() { onEnableTime = float(engine::Time::GameTime()); }

void ZQScrollPage::Layout() {
    if (hasStarted) return;
    hasStarted = true;
    for (std::size_t i = 0; i < selectableObjects.size(); ++i)
        if (selectableObjects[i])
            selectableObjects[i]->GetTransform().SetLocalPosition({objSpacing * float(i), 0, 0});
    const int last = int(selectableObjects.size()) - 1;
    // The row moves against the index, so the "min" points are the larger x values. Five items 2
    // apart give a minimum of 0 and a maximum of -8; an over-scroll of 1 widens that to 1 and -9
    // for the run-on.
    minManualScrollPoint = -ItemX(0);
    maxManualScrollPoint = -ItemX(last);
    minScrollPoint = minManualScrollPoint + maxOverScroll;
    maxScrollPoint = maxManualScrollPoint - maxOverScroll;
}

void ZQScrollPage::MoveToIndex(int index, bool animated) {
    Layout();
    // touchActive is left alone: a finger still down moves nothing more until it is lifted and put
    // down again, and the snap waits for that.
    touchAccepted = false;
    autoScrollActive = false;
    targetXPosition = -ItemX(index);
    if (animated) {
        animationOriginXPosition = RowX();
        animateTimePlayed = 0;
        return;
    }
    SetRowX(targetXPosition);
    animationOriginXPosition = targetXPosition;
    animateTimePlayed = animationTime;
}

void ZQScrollPage::Update() {
    if (!EnableScroll) return;
    if (engine::Time::GameTime() - onEnableTime < kSettleTime) return;
    if (engine::Input::TouchCount() > 0) {
        const engine::Touch& touch = engine::Input::GetTouch(0);
        // A finger lifted and put down again between two frames is two touches.
        if (touch.Phase == engine::TouchPhase::Began && touchActive) EndTouch();
        Touch(touch.Position);
    } else if (touchActive) {
        EndTouch();
    }
    if (autoScrollActive) RunOn();
    // Using <= allows the step that carries the time past animationTime, where Snap lands exactly
    // on the target; after that the row rests.
    if (!autoScrollActive && !touchActive && animateTimePlayed <= animationTime) Snap();
    ReportNearest();
}

void ZQScrollPage::Touch(engine::Vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    const Vec3 world = camera->ScreenToWorldPoint({screen, 0});
    if (!touchActive) {
        touchHasScrolled = false;
        touchActive = true;
        touchAccepted = false;
        bool onRegion = false;
        for (const engine::RaycastHit& hit : HitsUnder(*camera, screen))
            onRegion = onRegion || hit.Collider == draggableRegion.Get();
        // A touch that begins off the region stays refused even if it slides onto it, because this
        // test runs only on its first frame.
        if (!draggableRegion || !onRegion) return;
        previousLayerXPos = RowX();
        touchOrigin = world;
        touchTimeBegun = engine::Time::GameTime();
        touchAccepted = true;
    }
    if (!touchAccepted) return;
    lastSwipeSpeed = std::clamp(world.x - previousTouchPosition.x, -kMaxSwipeSpeed, kMaxSwipeSpeed);
    previousTouchPosition = world;
    // A touch stays a tap until it has moved far enough or lasted long enough. Holding still past
    // timeToScroll therefore makes it a drag, and lifting then selects nothing.
    if (!touchHasScrolled) {
        const bool moved = std::abs(world.x - touchOrigin.x) >= distanceToScroll;
        const bool held = engine::Time::GameTime() - touchTimeBegun >= timeToScroll;
        if (!moved && !held) return;
        touchHasScrolled = true;
    }
    // Measured from where the touch began, so the row catches up with the finger once the drag is
    // recognised.
    float x = world.x - touchOrigin.x + previousLayerXPos;
    // Past either end the row gives only half as much.
    if (x < maxManualScrollPoint) x = maxManualScrollPoint + (x - maxManualScrollPoint) / 2;
    // With a minimum of 0, a finger asking for x = 3 gets 1.5.
    if (x > minManualScrollPoint) x = minManualScrollPoint + (x - minManualScrollPoint) / 2;
    SetRowX(x);
}

void ZQScrollPage::EndTouch() {
    touchActive = false;
    if (!touchAccepted) return;
    if (touchHasScrolled) {
        autoScrollActive = true;
        return;
    }
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // The lifted finger has no position to read any more, so its last world point is turned back
    // into a screen point for the ray.
    const engine::Vec2 screen{camera->WorldToScreenPoint(previousTouchPosition)};
    for (const engine::RaycastHit& hit : HitsUnder(*camera, screen)) {
        const engine::Transform* hitTransform = hit.HitTransform();
        for (std::size_t i = 0; i < selectableObjects.size(); ++i) {
            if (selectableObjects[i] && &selectableObjects[i]->GetTransform() == hitTransform) {
                ObjectSelected(selectableObjects[i]->GetTransform(), int(i));
                return;
            }
        }
    }
}

// Not scaled by the frame time: the speed is the finger's last step.
void ZQScrollPage::RunOn() {
    const float x = RowX() + lastSwipeSpeed;
    SetRowX(x);
    const float loss = swipeResistance * engine::Time::DeltaTime();
    lastSwipeSpeed = engine::MoveTowards(lastSwipeSpeed, 0, loss);
    // Tested after the loss, so the run stops once the remaining speed is within speedBeforeSnap.
    // The two end tests also look at the direction: a row beyond a limit but heading back may run
    // on.
    const bool slow = std::abs(lastSwipeSpeed) <= speedBeforeSnap;
    const bool pastStart = lastSwipeSpeed >= 0 && x > minScrollPoint;
    const bool pastEnd = lastSwipeSpeed < 0 && x < maxScrollPoint;
    if (slow || pastStart || pastEnd) EndRun();
}

void ZQScrollPage::EndRun() {
    touchAccepted = false;
    autoScrollActive = false;
    animationOriginXPosition = RowX();
    // With no items Nearest gives -1 and ItemX gives 0, so the row heads for x = 0.
    targetXPosition = -ItemX(Nearest());
    animateTimePlayed = 0;
}

// Fast at first, landing softly.
void ZQScrollPage::Snap() {
    animateTimePlayed += engine::Time::DeltaTime();
    const double f = animateTimePlayed / animationTime;
    if (f > 1) {
        SetRowX(targetXPosition);
        return;
    }
    // A quarter sine wave: at half the time sin(pi/4) is about 0.71, so a move from 0 to -8
    // already stands near -5.7.
    const double eased = std::sin(f * 0.5 * std::numbers::pi);
    SetRowX(animationOriginXPosition + float(eased) * (targetXPosition - animationOriginXPosition));
}

void ZQScrollPage::ReportNearest() {
    const int nearest = Nearest();
    if (nearest == previousClosestObj || nearest < 0) return;
    // Stored before the null check, so an empty slot counts as the nearest without raising the
    // event.
    previousClosestObj = nearest;
    if (selectableObjects[std::size_t(nearest)])
        NearestObjectChanged(selectableObjects[std::size_t(nearest)]->GetTransform(), nearest);
}

int ZQScrollPage::Nearest() const {
    int nearest = -1;
    float best = 0;
    for (int i = 0; i < int(selectableObjects.size()); ++i) {
        // This sum is the item's offset from the resting place. Only a strictly smaller distance
        // wins, so a tie keeps the lower index: with items 2 apart and the row at -3, items 1 and
        // 2 are both 1 away and 1 is chosen.
        const float distance = std::abs(ItemX(i) + RowX());
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

void ZQScrollPage::NearestObjectChanged(engine::Transform& trans, int index) {
    if (nearestObjectChanged.Count() > 0) nearestObjectChanged.Invoke(trans, index);
}

void ZQScrollPage::ObjectSelected(engine::Transform& trans, int index) {
    if (objectSelected.Count() > 0) objectSelected.Invoke(trans, index);
}

// An index out of range or an empty slot reads as 0, so MoveToIndex with a bad index brings the
// row to x = 0.
float ZQScrollPage::ItemX(int index) const {
    if (index < 0 || index >= int(selectableObjects.size()) ||
        !selectableObjects[std::size_t(index)])
        return 0;
    return selectableObjects[std::size_t(index)]->GetTransform().LocalPosition().x;
}

float ZQScrollPage::RowX() const { return GetTransform().LocalPosition().x; }

void ZQScrollPage::SetRowX(float x) {
    const Vec3 place = GetTransform().LocalPosition();
    GetTransform().SetLocalPosition({x, place.y, place.z});
}
