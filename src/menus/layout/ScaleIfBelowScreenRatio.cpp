/*
 * Sets the scale on a squat screen and otherwise leaves it alone; it puts no earlier scale back.
 */
#include "menus/layout/ScaleIfBelowScreenRatio.h"

#include "engine/core/Screen.h"

bool ScaleIfBelowScreenRatio::CheckScale() {
    const float ratio = float(engine::Screen::Height()) / float(engine::Screen::Width());
    if (ratio >= minRatio) return false;
    GetTransform().SetLocalScale({XScale, yScale, zScale});
    return true;
}
