/*
 * Drives two boot screens, each of which fixes the frame rate, fills a bar and loads the next
 * scene in the background. In the first, a routine waits and then sets op, while Update redraws
 * the bar each frame; whether op is set decides if the bar follows the wait or the load. In the
 * second, the routine paints the bar itself on a fixed timer before any loading begins, and Update
 * only turns the spinners.
 */
#include "services/boot/LoadGame.h"

#include <algorithm>

#include "core/DrawingSettings.h"
#include "core/ZQUtility.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "services/BrackwellAdManager.h"
#include "services/houseads/ZQHouseAdManager.h"

namespace {

constexpr const char* kGameScene = "main";
constexpr const char* kDemoScene = "Demo";

// The older boot scene's background is drawn for a 640 by 960 screen, cropped to 650 by 570.
constexpr float kBackgroundWidth = 650;
constexpr float kBackgroundHeight = 570;
// Its loader grows in after a moment, over three quarters of a second.
constexpr double kLoaderDelay = 0.25;
constexpr float kLoaderGrowTime = 0.75f;
constexpr float kHiddenScale = 0.0001f;

}  // namespace

// ---- the boot scene

void LoadGame::Start() {
    engine::Time::SetTargetFrameRate(kFrameRate);
    // No age is stored on the very first start, so the first requests are rated "G".
    PluginInterface::AdsInstance().Create();
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);
    StartRoutine(Load());
}

engine::Routine LoadGame::Load() {
    AWAIT(engine::Wait(kWaitBeforeLoading));
    engine::World::Instance().SetBackgroundLoadingPriority(engine::LoadPriority::High);
    op = engine::SceneManager::LoadAsync(kGameScene);
    // The wait's condition holds its own share of the load, so the record stays valid whatever
    // happens to op.
    const std::shared_ptr<const engine::SceneLoad> load = op;
    AWAIT(engine::WaitUntil([load] { return load->Done; }));
}

// The two parts join without a jump: 2 seconds into the wait gives 0.7 × 0.5 = 0.35, the end of
// the wait 0.7, and a half-done load 0.7 + 0.3 × 0.5 = 0.85. The cap holds the bar at 0.7 if the
// count passes four seconds before the load starts.
float LoadGame::Shown() const {
    if (op) return kWaitShare + (1 - kWaitShare) * op->Progress;
    return kWaitShare * float(std::min(m_Waited / kWaitBeforeLoading, 1.0));
}

void LoadGame::Update() {
    if (!op) m_Waited += engine::Time::DeltaTime();
    const float shown = Shown();
    if (loadingSlider) loadingSlider->SetValue(shown, false);
    if (loadingGO) {
        const engine::Vec2 size = loadingGO->Size();
        // Only the width changes. Half full with a bar length of 230 gives 115 canvas units,
        // divided down to the engine's own units.
        loadingGO->SetSize({shown * barLength / engine::ui::Canvas::kCanvasUnitsPerUnit, size.y});
    }
}

// ---- the older boot scene

void LoadWebGame::Start() {
    if (loadingLabel) loadingLabel->Owner().SetActive(false);
    if (loadingRotationSpriteOne) loadingRotationSpriteOne->SetActive(false);
    if (loadingRotationSpriteTwo) loadingRotationSpriteTwo->SetActive(false);
    if (PortalButton) PortalButton->OnClick.Subscribe(*this, [] {});
    if (loadingBar) loadingBar->SetFill(engine::ui::Sprite::Fill::Horizontal, 0);

    DrawingSettings::DetectDimensions();
    if (backgroundTexture) {
        engine::Transform& background = backgroundTexture->GetTransform();
        // The picture is fitted by width first; if that leaves it shorter than the screen, the
        // height's factor is used for both sides, which keeps its proportions. With a width factor
        // of 1.5 it is 570 × 1.5 = 855 high, too short for a screen of 1280, so the height
        // decides.
        const float wide = DrawingSettings::WidthMultiplier();
        background.SetLocalScale({kBackgroundWidth * wide, kBackgroundHeight * wide, 1});
        if (kBackgroundHeight * wide < float(engine::Screen::Height())) {
            const float high = DrawingSettings::HeightMultiplier();
            background.SetLocalScale({kBackgroundWidth * high, kBackgroundHeight * high, 1});
        }
    }
    engine::Time::SetTargetFrameRate(LoadGame::kFrameRate);
    // Shrunk here and not in Load, which first waits a quarter of a second; the loader would show
    // at full size during that time.
    if (LoaderParent) LoaderParent->GetTransform().SetLocalScale(engine::Vec3{kHiddenScale});
    StartRoutine(Load());
}

engine::Routine LoadWebGame::Load() {
    AWAIT(engine::Wait(kLoaderDelay));
    if (LoaderParent)
        ZQUtility::TweenScaleEaseInOut(*LoaderParent, kLoaderGrowTime, engine::Vec3{1});
    // The tween runs alongside this routine, so an equal wait keeps the bar from filling before
    // the loader is full size.
    AWAIT(engine::Wait(kLoaderGrowTime));
    // Time is added before the test, so the loop leaves without painting its last step; the fill
    // of 1 after it completes the bar. At 3 of 6 seconds the bar stands at 0.5.
    for (double elapsed = 0;;) {
        elapsed += engine::Time::DeltaTime();
        if (elapsed >= kFillSeconds) break;
        if (loadingBar)
            loadingBar->SetFill(engine::ui::Sprite::Fill::Horizontal,
                                float(elapsed / kFillSeconds));
        AWAIT(engine::NextFrame());
    }
    if (loadingBar) loadingBar->SetFill(engine::ui::Sprite::Fill::Horizontal, 1);
    if (loadingLabel) loadingLabel->Owner().SetActive(true);
    if (loadingRotationSpriteOne) loadingRotationSpriteOne->SetActive(true);
    if (loadingRotationSpriteTwo) loadingRotationSpriteTwo->SetActive(true);
    engine::World::Instance().SetBackgroundLoadingPriority(engine::LoadPriority::Low);
    // Without the scene the routine ends here: op stays empty, the bar stays full and the spinners
    // keep turning.
    if (!engine::SceneManager::Has(kDemoScene)) co_return;
    op = engine::SceneManager::LoadAsync(kDemoScene);
    const std::shared_ptr<const engine::SceneLoad> load = op;
    while (load->Progress < 1) AWAIT(engine::EndOfFrame());
}

void LoadWebGame::Update() {
    // Scaled by frame time, so the speed does not depend on the frame rate: at 60 frames a second
    // each step is 0.1 degrees.
    const float turn = kSpinSpeed * engine::Time::DeltaTime();
    const auto spin = [](engine::Handle<engine::GameObject>& sprite, float degrees) {
        if (!sprite) return;
        engine::Transform& t = sprite->GetTransform();
        t.SetLocalRotation(t.LocalRotation() * engine::Euler(0, 0, degrees));
    };
    spin(loadingRotationSpriteOne, turn);
    spin(loadingRotationSpriteTwo, -turn);
}
