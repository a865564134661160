#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/title/MenuMain.h"

namespace scenes::store {

namespace {

// The screen's places are in the units of an earlier, smaller interface: each piece hangs from a
// holder at its edge of the screen, scaled up to ours and flattened in depth.
constexpr float kUnits = 5;
constexpr float kFlat = 0.01f;
// The riders stand to either side of the title's line of sight, turned to face its camera.
constexpr float kRiderSpacing = 0.55f;
constexpr float kFaceTheCamera = 90;

ui::RectTransform& Holder(ui::Parent parent, std::string name, Anchor anchor, Vec2 inset) {
    ui::RectTransform& holder = ui::Element(parent, std::move(name), {0.1f, 0.1f}, anchor, inset);
    holder.GetTransform().SetLocalScale({kUnits, kUnits, kFlat});
    return holder;
}

engine::GameObject& Rider(std::string name, float side) {
    engine::GameObject& holder = engine::GameObject::Create(std::move(name));
    holder.GetTransform().SetPosition({0, 0, side * kRiderSpacing});
    holder.GetTransform().SetEulerAngles({0, kFaceTheCamera, 0});
    return holder;
}

}  // namespace

MenuMain& BuildOlderTitle(ui::Parent parent, MenuTopBar* topBar) {
    MenuMain& title = AddScreen<MenuMain>(parent, "MenuMain", topBar);
    // Each half of the screen chooses the rider standing on it.
    for (const bool right : {false, true}) {
        ui::Sprite& half = ui::Image(*title.Panel, right ? "TapToPlayRight" : "TapToPlayLeft", "",
                                     {6, 20}, right ? Anchor::Right : Anchor::Left);
        half.SetColor({1, 1, 1, 0});
        half.GetTransform().SetLocalPosition({0, 0, 0.5f});  // behind the logo and the options
        (right ? title.TapToPlayRight : title.TapToPlayLeft) =
            &half.Owner().AddComponent<ui::Button>();
    }
    ui::RectTransform& top = Holder(*title.Panel, "TitleHolder", Anchor::Top, {0, -0.7f});
    // Narrow enough to leave the options button in the corner its own.
    ui::Sprite& logo = ui::Image(top, "Title", "UI/Logo", {7.2f / kUnits, 3.67f / kUnits});
    title.TitleObject = &logo.Owner();
    title.Title = &logo.Owner().AddComponent<ui::Button>();

    ui::RectTransform& corner =
        Holder(*title.Panel, "SettingsHolder", Anchor::TopRight, {-0.9f, -0.9f});
    ui::RectTransform& settings = ui::Element(corner, "SettingsObject", {0.1f, 0.1f});
    title.SettingsObject = &settings.Owner();
    // The button itself at the interface's own scale, so it keeps a finger's size.
    engine::GameObject& unscaled = ui::Element(settings, "Button", {0.1f, 0.1f}).Owner();
    unscaled.GetTransform().SetLocalScale({1 / kUnits, 1 / kUnits, 1 / kFlat});
    title.Settings = &RoundButton(unscaled, "Settings", "purple", "icon_options", 1.7f);

    ui::RectTransform& bottom = Holder(*title.Panel, "TapHolder", Anchor::Bottom, {0, 0});
    ui::Text& tap =
        ui::Label(bottom, "TapToPlay", "Tap a rider to play!",
                  DisplayStyle(0.9f / kUnits, kPlum, 0.1f), {10.0f / kUnits, 1.2f / kUnits});
    title.TapToPlayObject = &tap.Owner();

    ui::Sprite& advert = Card(*title.Panel, "ExitHouseAd", {9, 4}, {0, -4.5f}, "blue", "More Fun!");
    ui::Label(advert, "Text", "Try our other games before you go!", BodyStyle(0.45f, kPlum),
              {7.6f, 1.4f});
    title.exitHouseAd = &advert.Owner();
    advert.Owner().SetActive(false);

    title.GirlTransform = &Rider("RightRider", 1);
    title.BoyTransform = &Rider("LeftRider", -1);
    return title;
}

}  // namespace scenes::store
