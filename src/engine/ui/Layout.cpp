/*
 * Places the children of a group by writing their anchors, sizes and offsets, and can size the
 * group to fit them. Both layouts take their children from one shared filter, so hidden, ignored
 * and element-less ones leave no gap. Setters arrange at once; the late update compares the
 * present state with what the last arrangement recorded and arranges again only when they differ.
 */
#include "engine/ui/Layout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::vector<RectTransform*> LaidOutChildren(const GameObject& group) {
    std::vector<RectTransform*> children;
    for (const Transform* child : group.GetTransform().Children()) {
        const GameObject& object = child->Owner();
        // Looks at the child's own switch rather than its parents', so a group that is itself
        // hidden still counts its children.
        if (!object.ActiveSelf()) continue;
        const auto* element = object.GetComponent<LayoutElement>();
        if (element && element->IgnoreLayout()) continue;
        if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
    }
    return children;
}

// ---- grid

void Grid::SetCellSize(Vec2 size) {
    m_CellSize = size;
    Arrange();
}

void Grid::SetSpacing(Vec2 spacing) {
    m_Spacing = spacing;
    Arrange();
}

void Grid::SetConstraint(Constraint constraint, int count) {
    m_Constraint = constraint;
    // At least 1, since the count is a divisor when rows are fixed and becomes the column count
    // when columns are.
    m_Count = std::max(1, count);
    Arrange();
}

void Grid::SetFitsContent(bool fits) {
    m_Fits = fits;
    Arrange();
}

int Grid::Columns() const {
    const auto count = int(LaidOutChildren(Owner()).size());
    switch (m_Constraint) {
        case Constraint::FixedColumns:
            return m_Count;
        case Constraint::FixedRows:
            // Rounds up: 7 children in 3 rows need (7 + 3 - 1) / 3 = 3 columns.
            return std::max(1, (count + m_Count - 1) / m_Count);
        case Constraint::Flexible:
            break;
    }
    const auto* own = GetComponent<RectTransform>();
    const float width = own ? own->RectSize().x : m_CellSize.x;
    const float pitch = m_CellSize.x + m_Spacing.x;
    // The last column needs no spacing after it, so one spacing is added to the width: 10 wide
    // with cells of 3 and spacing 0.5 holds 10.5 / 3.5 = 3. The limits avoid a zero pitch here and
    // a zero column count in Arrange.
    return std::max(1, int(std::floor((width + m_Spacing.x) / std::max(pitch, 1e-6f))));
}

void Grid::Arrange() {
    const std::vector<RectTransform*> children = LaidOutChildren(Owner());
    const int columns = Columns();
    const Vec2 pitch = m_CellSize + m_Spacing;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const int column = int(i) % columns, row = int(i) / columns;
        RectTransform& child = *children[i];
        // This also moves the pivot to the top left, so the offset below is that of the cell's
        // corner; rows go down, hence the minus.
        child.SetAnchor(Anchor::TopLeft);
        child.SetSize(m_CellSize);
        child.SetOffset({float(column) * pitch.x, -float(row) * pitch.y});
    }
    auto* own = GetComponent<RectTransform>();
    if (m_Fits && own && !children.empty()) {
        const int rows = (int(children.size()) + columns - 1) / columns;
        const int used = std::min(columns, int(children.size()));
        // Drops the spacing after the last cell: 5 children in 3 columns, with cells of 2 and
        // spacing 0.5, take 3 x 2.5 - 0.5 = 7 by 2 x 2.5 - 0.5 = 4.5.
        own->SetSize(Vec2{float(used), float(rows)} * pitch - m_Spacing);
    }
    m_Arranged = children.size();
    // Read after the group has been fitted, so its own resizing is not taken for a change next
    // frame.
    m_ArrangedFor = own ? own->RectSize() : Vec2{0};
}

void Grid::LateUpdate() {
    const auto* own = GetComponent<RectTransform>();
    const Vec2 size = own ? own->RectSize() : Vec2{0};
    if (LaidOutChildren(Owner()).size() != m_Arranged || size != m_ArrangedFor) Arrange();
}

// ---- stack

void Stack::SetDirection(Direction direction) {
    m_Direction = direction;
    Arrange();
}

void Stack::SetSpacing(float spacing) {
    m_Spacing = spacing;
    Arrange();
}

void Stack::SetPadding(float padding) {
    m_Padding = padding;
    Arrange();
}

void Stack::SetFitsContent(bool fits) {
    m_Fits = fits;
    Arrange();
}

float Stack::LengthOf(const RectTransform& child) const {
    const bool down = m_Direction == Direction::Down;
    const auto* asked = child.GetComponent<LayoutElement>();
    const std::optional<float> preferred =
        asked ? (down ? asked->PreferredHeight() : asked->PreferredWidth()) : std::nullopt;
    return preferred.value_or(down ? child.Size().y : child.Size().x);
}

void Stack::Arrange() {
    const bool down = m_Direction == Direction::Down;
    std::vector<float> lengths;
    float cursor = m_Padding;
    // The cursor is where the next child starts. With padding 1, spacing 0.5 and lengths 2 and 3,
    // they start at 1 and 3.5, and the total comes to 7.5 once the trailing spacing is taken off
    // and the end padding added.
    for (RectTransform* child : LaidOutChildren(Owner())) {
        const float length = LengthOf(*child);
        Vec2 size = child->Size();
        (down ? size.y : size.x) = length;
        child->SetAnchor(down ? Anchor::Top : Anchor::Left);
        child->SetSize(size);
        // Top-anchored children have their pivot on their top edge, left-anchored on their left.
        child->SetOffset(down ? Vec2{0, -cursor} : Vec2{cursor, 0});
        lengths.push_back(length);
        cursor += length + m_Spacing;
    }
    if (!lengths.empty()) cursor -= m_Spacing;
    cursor += m_Padding;
    auto* own = GetComponent<RectTransform>();
    if (m_Fits && own) {
        Vec2 size = own->Size();
        (down ? size.y : size.x) = cursor;
        own->SetSize(size);
    }
    m_Arranged = std::move(lengths);
}

void Stack::LateUpdate() {
    std::vector<float> lengths;
    for (RectTransform* child : LaidOutChildren(Owner())) lengths.push_back(LengthOf(*child));
    // Comparing the whole list notices a child that came or went as well as one whose length
    // changed.
    if (lengths != m_Arranged) Arrange();
}

}  // namespace engine::ui
