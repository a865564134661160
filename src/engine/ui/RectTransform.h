#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

// Named places on a parent rectangle. A point anchor also puts the pivot there, so an offset of
// zero lays the element flush against that edge or corner; the stretches span the parent.
enum class Anchor {
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    Fill,           // the whole parent
    StretchTop,     // a bar along the top, the parent's full width
    StretchBottom,  // a bar along the bottom, the parent's full width
};

// What an element is laid out in.
enum class Frame {
    Design,  // its parent element's rectangle, or the 12 x 20 design area without one
    // The true edges of the screen, which the design area always fits inside, even under a parent
    // element (the advert marker of a screen laid out in the design area, a wash over all of
    // it). The parents are taken at their laid-out places: a slide or tween under way is left out.
    Screen,
};

// Where an interface element sits and how big it is, in interface units (one unit is 100 canvas
// units). Anchors are normalised places on the parent's rectangle (the parent element's, or the
// frame's when the parent has none); the offset runs from the anchors to the pivot. On an axis
// where the two anchors differ the element stretches: its size is the span plus Size.
//
// The layout owns the local x and y only when it changes (the element wakes, a setting moves, the
// screen changes shape); it then moves the object by how much its laid-out place moved, so a
// tween or a slide in between keeps its displacement. z is never touched: depth is the scene's.
class RectTransform final : public Component {
public:
    Vec2 Size() const { return m_Size; }
    void SetSize(Vec2 size);
    Vec2 Pivot() const { return m_Pivot; }
    void SetPivot(Vec2 pivot);
    Vec2 AnchorMin() const { return m_AnchorMin; }
    Vec2 AnchorMax() const { return m_AnchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchor(Anchor anchor);
    Vec2 Offset() const { return m_Offset; }
    void SetOffset(Vec2 offset);
    ui::Frame Frame() const { return m_Frame; }
    void SetFrame(ui::Frame frame);
    // Graphics, items and touches below this element are cut off at its rectangle.
    bool ClipsChildren() const { return m_ClipsChildren; }
    void SetClipsChildren(bool clips) { m_ClipsChildren = clips; }

    // The rectangle in this object's own space, around the pivot at the origin.
    Rect LocalRect() const;
    Vec2 RectSize() const;
    // The rectangle this one is laid out in, in the parent's space.
    Rect ReferenceRect() const;
    // Where the layout puts the object on the screen's present shape, in the parent's space: a
    // place recorded against it can follow the screen when it changes shape.
    Vec2 LaidOutPlace() const;

    // Lays out this element and everything under it now.
    void Relayout();

protected:
    void Awake() override { Relayout(); }

private:
    friend class Canvas;
    void Apply();
    void Changed();

    Vec2 m_Size{1};
    Vec2 m_Pivot{0.5f};
    Vec2 m_AnchorMin{0.5f};
    Vec2 m_AnchorMax{0.5f};
    Vec2 m_Offset{0};
    ui::Frame m_Frame = ui::Frame::Design;
    bool m_ClipsChildren = false;
    std::optional<Vec2> m_Applied;  // the laid-out place last given to the transform
};

// The element rectangle of an object in its own space: its RectTransform's, or nothing.
std::optional<Rect> LocalRectOf(const GameObject& object);

}  // namespace engine::ui
