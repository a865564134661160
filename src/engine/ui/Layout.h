#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {

class RectTransform;

// What a layout group reads of one child: whether to leave it out, and the length it asks for
// along a stack (otherwise its element's own).
class LayoutElement final : public Component {
public:
    bool IgnoreLayout() const { return m_Ignore; }
    void SetIgnoreLayout(bool ignore) { m_Ignore = ignore; }
    std::optional<float> PreferredWidth() const { return m_Width; }
    std::optional<float> PreferredHeight() const { return m_Height; }
    void SetPreferredWidth(std::optional<float> width) { m_Width = width; }
    void SetPreferredHeight(std::optional<float> height) { m_Height = height; }

private:
    bool m_Ignore = false;
    std::optional<float> m_Width;
    std::optional<float> m_Height;
};

// The children that a layout group places: active, with an element, not ignored; in order.
std::vector<RectTransform*> LaidOutChildren(const GameObject& group);

// Lays its active child elements out in equal cells from the top left, row by row. The columns
// are fixed, or follow from fixed rows, or (flexible) are as many as the width holds. With
// FitsContent the group's own element takes the size of its cells, as a scrolled list does.
class Grid final : public Component {
public:
    enum class Constraint { Flexible, FixedColumns, FixedRows };

    Vec2 CellSize() const { return m_CellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_Spacing; }
    void SetSpacing(Vec2 spacing);
    Constraint GetConstraint() const { return m_Constraint; }
    int ConstraintCount() const { return m_Count; }
    void SetConstraint(Constraint constraint, int count = 1);
    void SetFitsContent(bool fits);

    int Columns() const;
    // Places the children now; every frame does it again when they or the rectangle changed.
    void Arrange();

protected:
    void Awake() override { Arrange(); }
    void LateUpdate() override;

private:
    Vec2 m_CellSize{1};
    Vec2 m_Spacing{0};
    Constraint m_Constraint = Constraint::Flexible;
    int m_Count = 1;
    bool m_Fits = false;
    std::size_t m_Arranged = 0;
    Vec2 m_ArrangedFor{-1};
};

// Lines its active child elements up one after another, top down or left to right, each as long
// as its layout element asks or its own element is, centred across.
class Stack final : public Component {
public:
    enum class Direction { Down, Right };

    void SetDirection(Direction direction);
    void SetSpacing(float spacing);
    // Space before the first child and after the last.
    void SetPadding(float padding);
    void SetFitsContent(bool fits);
    void Arrange();

protected:
    void Awake() override { Arrange(); }
    void LateUpdate() override;

private:
    float LengthOf(const RectTransform& child) const;

    Direction m_Direction = Direction::Down;
    float m_Spacing = 0;
    float m_Padding = 0;
    bool m_Fits = false;
    std::vector<float> m_Arranged;
};

}  // namespace engine::ui
