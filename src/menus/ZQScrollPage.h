#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider;
class Transform;
}  // namespace engine

// A sideways carousel in the world: it lines its items up along its own local x, lets one finger
// drag the row, runs on after a flick, and comes to rest with one item in the middle. It reports
// the item nearest the middle whenever that changes, and an item that is tapped. Touches are read
// through the main camera; a drag must begin on `draggableRegion`.
//
// The row stands at x = -(item x) to centre that item: 0 for the first, down to -(last x).
class ZQScrollPage : public engine::Component {
public:
    // Scene-set.
    std::vector<engine::Handle<engine::GameObject>> selectableObjects;  // the items, in order
    engine::Handle<engine::BoxCollider> draggableRegion;
    bool EnableScroll = true;
    float swipeResistance = 50;  // units per second per second that a flick loses
    float objSpacing = 2.8f;
    bool hasStarted = false;        // the items are lined up
    float distanceToScroll = 0.1f;  // finger travel that makes a touch a drag
    float timeToScroll = 1;         // seconds after which a held touch is a drag anyway

    bool touchActive = false;
    bool touchAccepted = false;  // it began on the region
    bool touchHasScrolled = false;
    float previousLayerXPos = 0;  // the row's x when the touch began
    engine::Vec3 previousTouchPosition{0};
    engine::Vec3 touchOrigin{0};
    float targetXPosition = 0;
    float animationOriginXPosition = 0;
    double animationTime = 0.5;  // seconds of a snap
    double animateTimePlayed = 0;
    int previousClosestObj = 0;
    double touchTimeBegun = 0;
    bool autoScrollActive = false;  // running on after a flick
    float lastSwipeSpeed = 0;       // x per frame while running on
    float speedBeforeSnap = 0.02f;  // slower than this, the run gives way to a snap
    float maxOverScroll = 2;        // how far a run may pass either end before it comes back
    float minManualScrollPoint = 0;
    float maxManualScrollPoint = 0;
    float minScrollPoint = 0;
    float maxScrollPoint = 0;
    float onEnableTime = 0;

    engine::Event<engine::Transform&, int> nearestObjectChanged;
    engine::Event<engine::Transform&, int> objectSelected;

    // Centres the item, sliding there or at once; a touch and a run in progress are dropped.
    void MoveToIndex(int index, bool animated);

    // Touches are not read for this long after the carousel is enabled.
    static constexpr float kSettleTime = 0.2f;
    // A flick moves the row at most this far in a frame.
    static constexpr float kMaxSwipeSpeed = 0.65f;
    // Rays from the camera reach this far into the world.
    static constexpr float kTouchReach = 100;

protected:
    virtual void NearestObjectChanged(engine::Transform& trans, int index);
    virtual void ObjectSelected(engine::Transform& trans, int index);

    void Start() override { Layout(); }
    void OnEnable() override;
    void Update() override;

private:
    void Layout();
    void Touch(engine::Vec2 screen);
    void EndTouch();
    void RunOn();
    void EndRun();
    void Snap();
    void ReportNearest();
    int Nearest() const;
    float ItemX(int index) const;
    float RowX() const;
    void SetRowX(float x);
};
