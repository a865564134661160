#include "track/csVelloway.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"

namespace {

// The banner's size in screen pixels turned into canvas units, plus a pixel each side; 0 while
// it has none.
float Padded(float pixels) {
    if (pixels <= 0) return 0;
    const auto* canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    if (!canvas) return 0;
    const float perPixel = canvas->CanvasUnitsPerPixel();
    return pixels * perPixel + 2 * perPixel;
}

}  // namespace

void csVelloway::Awake() { Instance = this; }

float csVelloway::PaddedBannerHeight() {
    return Padded(PluginInterface::AdsInstance().Banner.GetBannerHeight());
}

float csVelloway::PaddedBannerWidth() {
    return Padded(PluginInterface::AdsInstance().Banner.GetBannerWidth());
}

void csVelloway::StartNewGame() {
    TempData::ResetData();
    TempData::GameState = GameState::Playing;
}

void csVelloway::EndGame() {}

void csVelloway::RunAgain() {
    TempData::ResetData();
    StartNewGame();
}
