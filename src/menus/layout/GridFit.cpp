/*
 * Measures the rectangle and counts the items each frame, but works the cells out again just when
 * either differs from the last fit. Fit derives the free count, columns or rows, from the number
 * of items, and uses the smaller of the resulting width and height for both sides.
 */
#include "menus/layout/GridFit.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "platform/Log.h"

namespace {

// The grid's own object counts with the items under it.
template <class T>
int ActiveInTree(const engine::ui::Grid& grid) {
    return int(grid.Owner().GetComponentsInChildren<T>().size());
}

// At least one, so an empty grid gets no cells of infinite size.
int CeilDiv(int count, int by) { return std::max(int(std::ceil(float(count) / float(by))), 1); }

}  // namespace

void GridFit::Update() {
    if (!grid || !rectTransform) return;
    const int items = ActiveInTree<engine::ui::LayoutElement>(*grid);
    const engine::Vec2 area = rectTransform->RectSize();
    // A change of spacing or constraint alone does not cause a new fit.
    if (area == size && items == gridActiveChildren) return;
    gridActiveChildren = items;
    size = area;
    Fit(items);
}

void GridFit::Fit(int items) {
    using Constraint = engine::ui::Grid::Constraint;
    const engine::Vec2 spacing = grid->Spacing();
    // Kept at 1 or more because the sums below divide by it.
    const int fixed = std::max(grid->ConstraintCount(), 1);
    engine::Vec2 cell{0};
    switch (grid->GetConstraint()) {
        case Constraint::FixedRows: {
            // Five items in two rows need 3 columns; in a width of 320 with gaps of 10, a cell
            // gets (320 - 20) / 3 = 100.
            const int columns = CeilDiv(items, fixed);
            Log::Info("row size: {}", columns);
            cell.x = (size.x - float(columns - 1) * spacing.x) / float(columns);
            cell.y = (size.y - spacing.y) / float(fixed);
            break;
        }
        case Constraint::FixedColumns: {
            const int rows = CeilDiv(ActiveInTree<engine::ui::RectTransform>(*grid), fixed);
            cell.y = (size.y - float(rows - 1) * spacing.y) / float(rows);
            cell.x = (size.x - spacing.x) / float(fixed);
            break;
        }
        case Constraint::Flexible:
            return;
    }
    const float side = std::min(cell.x, cell.y);
    cellSize = {side, side};
    grid->SetCellSize(cellSize);
}
