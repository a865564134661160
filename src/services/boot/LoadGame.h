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
    // The bar's right edge runs this many canvas units from its left as the boot goes, unless
    // the scene says how long its bar is.
    static constexpr float kBarLength = 230;
    // The four seconds' wait fills this share of the bar, at an even pace, and the load the
    // rest: a bar that stood still while the game gets ready would look like a hang.
    static constexpr float kWaitShare = 0.7f;

    // How much of the bar is filled: 0 to 1.
    float Shown() const;

    // Scene-set.
    engine::Handle<engine::ui::Slider> loadingSlider;
    engine::Handle<engine::ui::RectTransform> loadingGO;
    float barLength = kBarLength;  // canvas units: the fill's length when the load is done

    std::shared_ptr<const engine::SceneLoad> op;  // none until the load starts

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine Load();

    double m_Waited = 0;  // seconds of the wait gone by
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
