#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct SceneLoad;
namespace ui {
class Button;
class RectTransform;
class Slider;
class Sprite;
class Text;
}  // namespace ui
}  // namespace engine

// The boot scene, the game's first: it fixes the frame rate, starts the advert network and the
// house-advert feed, waits four seconds and then loads the game scene "main" in the background
// behind a loading bar. The services it starts live on into the game scene; nothing waits for
// them to answer.
class LoadGame final : public engine::Component {
public:
    static constexpr int kFrameRate = 60;
    static constexpr double kWaitBeforeLoading = 4;  // seconds of game time
    // The bar's right edge runs this many canvas units from its left as the load goes.
    static constexpr float kBarLength = 230;

    // Scene-set.
    engine::Handle<engine::ui::Slider> loadingSlider;
    engine::Handle<engine::ui::RectTransform> loadingGO;

    std::shared_ptr<const engine::SceneLoad> op;  // none until the load starts

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Load();
};

// The older boot scene, built but never on the game's way: a six-second bar, then the scene
// "Demo", with no services started.
class LoadWebGame final : public engine::Component {
public:
    static constexpr double kFillSeconds = 6;
    // The two spinners turn this many degrees a second, one each way.
    static constexpr float kSpinSpeed = 6;

    // Scene-set.
    engine::Handle<engine::ui::Sprite> backgroundTexture;
    engine::Handle<engine::GameObject> LoaderParent;
    engine::Handle<engine::ui::Text> loadingLabel;
    engine::Handle<engine::GameObject> loadingRotationSpriteOne;
    engine::Handle<engine::GameObject> loadingRotationSpriteTwo;
    engine::Handle<engine::ui::Sprite> loadingBar;  // filled from the left
    engine::Handle<engine::ui::Button> PortalButton;

    std::shared_ptr<const engine::SceneLoad> op;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Load();
};
