#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine::ui {
class Grid;
class RectTransform;
}  // namespace engine::ui

// Sizes a grid's cells, square, so that its active items fill a rectangle: by the grid's fixed
// rows or fixed columns, whenever the rectangle or the number of items changes. A flexible grid
// is left alone.
class GridFit final : public engine::Component {
public:
    engine::Handle<engine::ui::Grid> grid;
    engine::Handle<engine::ui::RectTransform> rectTransform;
    int gridActiveChildren = 0;
    engine::Vec2 size{0};
    engine::Vec2 cellSize{0};

protected:
    void Update() override;

private:
    void Fit(int items);
};
