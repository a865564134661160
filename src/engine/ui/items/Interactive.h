#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Canvas;

// One finger as an item hears it, in canvas units.
struct Pointer {
    int Finger = 0;
    Vec2 Position{0};
    Vec2 Start{0};  // where the touch began
    Vec2 Delta{0};  // since the last report
};

// Anything in the interface that takes touches. Its touch area is its element's rectangle (see
// RectTransform), cut off by the clipping elements above it; an item without an element takes
// none. The canvas gives each touch to the topmost item under it, and only to that one.
class Interactive : public Component {
public:
    // A switched-off item still takes its touches, so nothing beneath hears them, but does
    // nothing with them.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return m_Pressed; }
    bool IsHovered() const { return m_Hovered; }

    // Whether a point in the canvas's units lies on this item's touch area.
    bool Contains(const Canvas& canvas, Vec2 point) const;
    // A point in the canvas's units as it falls on this object's own x-y plane.
    std::optional<Vec2> ToLocal(const Canvas& canvas, Vec2 point) const;

protected:
    // Small items are touched in a box of at least Canvas::kMinTouchTarget; blockers and areas
    // take exactly their rectangle.
    virtual bool GrowsToTouchTarget() const { return true; }
    virtual void OnPress(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    // `inside`: the finger lifted on the item.
    virtual void OnRelease(const Pointer&, bool /*inside*/) {}
    // The touch was taken away (by a scroll area, or the platform cancelled it).
    virtual void OnCancel() {}
    virtual void OnHoverChanged() {}
    // Whether this item takes over a touch that began on an item inside it, once the finger has
    // moved this far from where it began.
    virtual bool TakesOverDrag(Vec2 /*moved*/) const { return false; }
    void OnDisable() override;

private:
    friend class Canvas;
    void Press(const Pointer& pointer);
    void Drag(const Pointer& pointer);
    void Release(const Pointer& pointer, bool inside);
    void Cancel();
    void SetHovered(bool hovered);

    bool m_Interactable = true;
    bool m_Pressed = false;
    bool m_Hovered = false;
};

// Takes every touch on its rectangle and does nothing: laid behind a pop-up, it keeps the screen
// beneath from being touched.
class Blocker final : public Interactive {
protected:
    bool GrowsToTouchTarget() const override { return false; }
};

}  // namespace engine::ui
