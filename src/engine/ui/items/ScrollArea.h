#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/ui/items/Interactive.h"

namespace engine::ui {

class RectTransform;

// A window onto content larger than itself: its element clips what lies under it, and a finger
// dragging anywhere on it (even starting on a button inside) moves the content along one axis.
// Let go, the content runs on and slows down; dragged past either end it gives half as much,
// and comes back once let go. With a page size it always comes to rest on a page, as a carousel
// of items does: a flick carries it one page past where the finger left it, and no further.
//
// The position is how far the content has scrolled: 0 shows its start (top, or left), and
// MaxPosition its end. The content is a child element whose offset this moves.
class ScrollArea final : public Interactive {
public:
    enum class Axis { Horizontal, Vertical };

    // The finger must move this far before a touch on an item inside becomes a drag.
    static constexpr float kDragStart = 0.25f;
    // Units per second per second that a flung list loses.
    static constexpr float kDeceleration = 40;
    // Seconds that a return inside the ends, or a snap to a page, takes.
    static constexpr float kSnapTime = 0.3f;
    // A flick aims where its speed would carry it in this many seconds.
    static constexpr float kFlickLookahead = 0.15f;

    void SetContent(RectTransform* content);
    Axis ScrollAxis() const { return m_Axis; }
    void SetAxis(Axis axis) { m_Axis = axis; }
    float PageSize() const { return m_PageSize; }
    void SetPageSize(float size) { m_PageSize = size; }

    float Position() const { return m_Position; }
    float MaxPosition() const;
    void ScrollTo(float position, bool animated);
    int Page() const;
    int PageCount() const;
    void ScrollToPage(int page, bool animated);
    bool IsMoving() const { return m_Speed != 0 || m_Snap.has_value() || IsPressed(); }

    // The page nearest the middle, whenever that changes.
    Event<int> OnPageChanged;

protected:
    void Awake() override;
    void Update() override;
    bool GrowsToTouchTarget() const override { return false; }
    bool TakesOverDrag(Vec2 moved) const override;
    void OnPress(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnRelease(const Pointer& pointer, bool inside) override;
    void OnCancel() override { Settle(); }

private:
    struct Snap {
        float From;
        float To;
        float Elapsed = 0;
    };

    float Along(Vec2 v) const { return m_Axis == Axis::Vertical ? v.y : -v.x; }
    float Across(Vec2 v) const { return m_Axis == Axis::Vertical ? v.x : v.y; }
    float Length(Vec2 size) const { return m_Axis == Axis::Vertical ? size.y : size.x; }
    void Settle();
    void SnapTo(float position);
    void Show(float position);

    Axis m_Axis = Axis::Vertical;
    float m_PageSize = 0;
    Handle<RectTransform> m_Content;
    Vec2 m_ContentStart{0};  // the content's offset at position 0
    float m_Position = 0;
    float m_PressPosition = 0;
    float m_LastFramePosition = 0;
    float m_Speed = 0;      // units per second, while running on
    float m_DragSpeed = 0;  // the finger's, smoothed
    std::optional<Snap> m_Snap;
    int m_Page = 0;
};

}  // namespace engine::ui
