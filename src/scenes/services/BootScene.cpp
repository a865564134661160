#include "scenes/services/BootScene.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "scenes/InterfaceArt.h"
#include "scenes/InterfaceKit.h"
#include "scenes/SoundBoard.h"
#include "services/boot/LoadGame.h"
#include "services/notifications/NotificationsManager.h"

namespace scenes {
namespace {

using namespace kit;
using engine::GameObject;

constexpr Vec2 kLogoSize{10.5f, 6.3f};
constexpr Vec2 kBarSize{7.5f, 0.9f};
// The fill sits inside the bar's rim.
constexpr float kFillInset = 0.18f;

// The bar: its back, and the fill whose right edge the loader moves from the left.
ui::RectTransform& LoadingBar(Parent parent, ui::Slider*& slider) {
    ui::Sprite& back =
        Art(parent, "LoadingBar", "progress_back", kBarSize, Anchor::Bottom, {0, 3.4f});
    slider = &back.Owner().AddComponent<ui::Slider>();
    slider->SetInteractable(false);
    ui::Sprite& fill = Art(back, "Fill", "progress_fill", {0, kBarSize.y - 2 * kFillInset},
                           Anchor::Left, {kFillInset, 0});
    ui::RectTransform& edge = *fill.Owner().GetComponent<ui::RectTransform>();
    edge.SetPivot({0, 0.5f});
    return edge;
}

void BuildBoot() {
    // The game scene's sounds decode while the boot scene waits, instead of while it loads.
    engine::AudioClip::DecodeAhead(SoundBoardClips());
    // So do the game scene's glyphs, as the frames go by.
    LoadTypefaces();
    ui::Canvas& canvas = ui::MakeCanvas("Boot");
    ScreenWash(canvas, "Sky", kSkyWash);
    ui::Image(canvas, "Logo", kInterfacePictures[0], kLogoSize, Anchor::Center, {0, 2.4f});
    Caption(canvas, "Loading", "Loading...", {6, 0.8f}, 0.55f, Anchor::Bottom, {0, 4.4f});
    auto& loader = GameObject::Create("Loader").AddComponent<LoadGame>();
    ui::Slider* slider = nullptr;
    loader.loadingGO = &LoadingBar(canvas, slider);
    loader.loadingSlider = slider;
    // Full when the game is loaded: the whole of the bar inside its rim.
    loader.barLength = (kBarSize.x - 2 * kFillInset) * ui::Canvas::kCanvasUnitsPerUnit;
    GameObject::Create("Notifications").AddComponent<ZQPlugins::NotificationsManager>();
}

void BuildWebBoot() {
    ui::Canvas& canvas = ui::MakeCanvas("WebBoot");
    auto& loader = GameObject::Create("Loader").AddComponent<LoadWebGame>();
    loader.backgroundTexture = &ScreenWash(canvas, "Background", kSkyWash);
    GameObject& parent = ui::Element(canvas, "LoaderParent", {8, 4}).Owner();
    loader.LoaderParent = &parent;
    loader.loadingBar = &Art(parent, "Bar", "progress_fill", kBarSize);
    loader.loadingLabel = &Caption(parent, "Label", "Loading...", {6, 0.8f}, 0.55f, Anchor::Top);
    loader.loadingRotationSpriteOne =
        &Art(parent, "SpinOne", "starburst", {1, 1}, Anchor::Left).Owner();
    loader.loadingRotationSpriteTwo =
        &Art(parent, "SpinTwo", "starburst", {1, 1}, Anchor::Right).Owner();
    loader.PortalButton = &PillButton(canvas, "Portal", {.Colour = "blue", .Label = "Play"},
                                      {4, 1.6f}, Anchor::Bottom, {0, 1.5f});
}

}  // namespace

engine::SceneRecipe BootScene() {
    return {.Preload = {std::string{kInterfaceAtlas}, std::string{kInterfacePictures[0]}},
            .Build = BuildBoot};
}

engine::SceneRecipe WebBootScene() { return {.Build = BuildWebBoot}; }

}  // namespace scenes
