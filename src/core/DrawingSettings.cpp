/*
 * Divides the screen's current size by the design size; a 1280 by 1920 screen gives 2 throughout.
 */
#include "core/DrawingSettings.h"

#include <algorithm>

#include "engine/core/Screen.h"

void DrawingSettings::DetectDimensions() {
    s_WidthMultiplier = float(engine::Screen::Width()) / TargetWidth;
    s_HeightMultiplier = float(engine::Screen::Height()) / TargetHeight;
    s_ScaleMultiplier = std::min(s_HeightMultiplier, s_WidthMultiplier);
}
