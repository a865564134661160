#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "services/houseads/ZQHouseAd.h"

namespace engine {
class Material;
class Texture;
namespace ui {
class Button;
}
}  // namespace engine

// A house advert on a quad or tile of a menu scene. Each time a screen enables it, it takes the
// next advert of its slot from the house-advert manager and shows its picture; a tap opens the
// advertised game's store page.
class ZQAdRenderer final : public engine::Component {
public:
    // Picks the next advert of the slot (or of the type's fallback slot) and shows it. A renderer
    // left Inactive does nothing.
    void Enable();
    void SetAdvert(std::shared_ptr<ZQHouseAd> ad);
    void Click();
    void Close();

    std::string slotName;
    std::shared_ptr<ZQHouseAd> advert;
    AdvertType advertType = AdvertType::Inactive;  // the scene sets Small or FullScreen

protected:
    void Start() override;
};

// Slides a column (or row) of house adverts past a window, one step every eight seconds, back and
// forth, in real time: it moves while the game's time stands still too.
class HouseAdCarousel final : public engine::Component {
public:
    engine::Handle<engine::GameObject> adHolder;  // what moves; its children are the adverts
    bool verticalScrolling = true;
    float slideStepLength = 16;
    float slideDuration = 3;   // seconds of one slide
    float slideFrequency = 5;  // seconds of rest between slides, and before the first
    std::vector<engine::Handle<ZQAdRenderer>> Ads;

    int adCount = 0;
    int adIndex = 0;
    bool isGoingRight = true;
    float targetPosition = 0;
    float currentPosition = 0;
    bool isFirstAd = true;

protected:
    void OnEnable() override;

private:
    engine::Routine Slide();
    float Axis() const;
    void SetAxis(float value);
};

// A simpler full-screen advert of three pictures and links set in the scene.
class FullScreenHouseAd final : public engine::Component {
public:
    void CloseAd();
    // Opens the link of the picture shown; nothing before a picture was chosen.
    void GoToLink();
    // Shows the next of the three pictures.
    void SetNewTexture();

    engine::Handle<engine::GameObject> houseAdObject;
    std::shared_ptr<engine::Material> quadMaterial;
    engine::Handle<engine::ui::Button> adButton;
    engine::Handle<engine::ui::Button> closeButton;
    std::vector<std::shared_ptr<engine::Texture>> adTextures;
    std::vector<std::string> androidAdLinks;
    int textureIndex = -1;

protected:
    void Start() override;
};
