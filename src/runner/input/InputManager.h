#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"
#include "runner/input/Swipe.h"
#include "runner/input/SwipeController.h"

// The game scene's one touch input: every frame it turns the first finger's touches into swipes,
// taps and double taps and raises each as an event in the frame it is recognised. A scene-set
// flag picks the detector: the default one measures the finger's travel in world units in front
// of the camera; the older one ("method 1") adds up pixels and queues what it finds.
class InputManager : public engine::Component {
public:
    // Horizontal and vertical pixel thresholds of method 1 as drawn for a 960-pixel screen;
    // smaller screens scale them down when the scene starts.
    static constexpr float DefaultXSwipeDelta = 30;
    static constexpr float DefaultYSwipeDelta = 20;
    // Method 1 raises at most one double tap in this long, however long the device reports one.
    static constexpr float kDoubleTapLockout = 0.5f;

    // The component of the loaded game scene, published when it wakes.
    static inline engine::Handle<InputManager> Instance;

    // Each handler gets the manager as sender and one argument.
    engine::Event<InputManager*, const engine::Touch&> TouchBegin;
    engine::Event<InputManager*, const engine::Touch&> TouchMoved;
    engine::Event<InputManager*, const engine::Touch&> TouchEnded;
    engine::Event<InputManager*, Swipe::SwipeDirection> TouchSwipe;
    engine::Event<InputManager*, const engine::Touch&> TouchTap;
    engine::Event<InputManager*, const engine::Touch&> TouchDoubleTap;

    // Scene-set: method 1 and its thresholds in pixels.
    bool useSwipeMethod1 = false;
    float MinXSwipeDelta = 20;
    float MinYSwipeDelta = 20;

    // Method 1's queue, oldest first: GetSwipeData takes the oldest (None when empty).
    Swipe::SwipeDirection GetSwipeData();
    int SwipeDataAvailable() const { return int(m_SwipeQueue.size()); }
    void ClearSwipeData() { m_SwipeQueue.clear(); }
    // Whether method 1 raised a double tap since the last call.
    bool HasDoubleTapped();
    void ResetTracking();
    // Method 1's classification of a movement in pixels; equal magnitudes count as vertical.
    Swipe::SwipeDirection DetectSwipe(engine::Vec2 delta) const;

    SwipeController swipeController;

    virtual void OnTouchBegin(const engine::Touch& touch);
    virtual void OnTouchMoved(const engine::Touch& touch);
    virtual void OnTouchEnded(const engine::Touch& touch);
    virtual void OnTouchSwipe(Swipe::SwipeDirection direction);
    virtual void OnTouchTap(const engine::Touch& touch);
    virtual void OnTouchDoubleTap(const engine::Touch& touch);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateMethod1();
    void TrackFirstFinger(const engine::Touch& touch);

    std::deque<Swipe::SwipeDirection> m_SwipeQueue;
    engine::Vec2 m_PositionTrack{0};
    bool m_Tracking = true;
    bool m_HasDoubleTapped = false;
    float m_DoubleTapCountdown = 0;
    int m_FirstTouchIndex = 0;
};
