/*
 * Builds two pop-up offers: the last pet, sold for gems, and a gift of free gems. Each builder
 * adds its screen, calls InFront to bring it forward over a touch-blocking shade, and only then
 * adds the card with its contents. The pieces that the screens work with later, such as buttons,
 * price and gem, are stored in their fields as they are made.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Interactive.h"
#include "engine/ui/text/Text.h"
#include "menus/buttons/ButtonEventHandler.h"
#include "menus/store/MenuFreeGemsInfoPanel.h"
#include "menus/store/MenuLastChar.h"
#include "runner/GamePlayer.h"
#include "scenes/PetCatalogue.h"
#include "scenes/TrackLook.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"

namespace scenes::store {

namespace {

// Pop-ups stand in front of any screen, over a shade that takes the touches meant beneath.
constexpr float kPopUpDepth = -4;
constexpr float kPetScale = 3.4f;

// Call this before adding the card, so that the shade with its Blocker is in place first and the
// card's buttons come after it. It sets the whole local position, so any earlier offset of the
// pop-up is lost.
void InFront(IMenu& popUp) {
    popUp.GetTransform().SetLocalPosition({0, 0, kPopUpDepth});
    ui::Sprite& shade = ScreenWash(*popUp.Panel, "Shade", kDim);
    shade.Owner().AddComponent<ui::Blocker>();
}

// The last pet standing on the card, turned a little toward the player.
void Sweetie(ui::Parent card) {
    // The holder carries the place, turn and scale, which leaves the model's own local transform
    // as its template made it.
    engine::GameObject& holder = engine::GameObject::Create("PetHolder", &card.Place);
    holder.GetTransform().SetLocalPosition({0, -0.4f, -4});
    holder.GetTransform().SetLocalEulerAngles({0, -20, 0});
    holder.GetTransform().SetLocalScale(engine::Vec3{kPetScale});
    // The constant is an index into the shipped pets, so reordering that list changes which pet
    // stands here.
    const PetModels& pet = ShippedPets()[std::size_t(MenuLastChar::kSweetie)];
    engine::GameObject& model =
        track::ModelTemplate(std::string{pet.TitleModel}).Instantiate(&holder.GetTransform());
    // The model's parts are objects of their own, so the layer has to be set on the whole tree and
    // after the model is made.
    model.SetLayerRecursively(GamePlayer::UI_LAYER);
    if (auto* animation = model.GetComponent<engine::Animation>()) animation->Play("idle");
}

}  // namespace

MenuLastChar& BuildLastChar(ui::Parent parent, MenuTopBar* topBar) {
    MenuLastChar& offer = AddScreen<MenuLastChar>(parent, "MenuLastChar", topBar);
    InFront(offer);
    ui::Sprite& card =
        MainCard(offer, offer.mainPanel, {9.6f, 9.6f}, {0, 0.6f}, "pink", "Sweetie!");
    Art(card, "Glow", "starburst", {7, 7}, Anchor::Center, {0, 1.0f}).SetColor({1, 1, 1, 0.6f});
    Sweetie(card);
    ui::Label(card, "Text", "Likes dressage, friends and running!", BodyStyle(0.42f, kPlum),
              {8, 0.9f}, Anchor::Bottom, {0, 2.5f});
    // The button is made with neither glyph nor label, because the price and the gem are separate
    // pieces that the offer keeps handles to.
    ui::Button& buy =
        PillButton(card, "Buy", {.Colour = "pink"}, {4.6f, 1.7f}, Anchor::Bottom, {0, 0.55f});
    offer.ButtonBuy = &buy;
    offer.costText = &ui::Label(buy, "Price", "500", DisplayStyle(0.85f, OutlineFor("pink")),
                                {2.6f, 1.0f}, Anchor::Center);
    offer.Gem = &Art(buy, "Gem", "gem", {1.0f, 1.0f}, Anchor::Center).Owner();
    offer.ButtonClose =
        &RoundButton(card, "Close", "red", "icon_close", 1.5f, Anchor::TopRight, {0.35f, 0.35f});
    return offer;
}

MenuFreeGemsInfoPanel& BuildFreeGems(ui::Parent parent, MenuTopBar* topBar) {
    MenuFreeGemsInfoPanel& panel =
        AddScreen<MenuFreeGemsInfoPanel>(parent, "MenuFreeGemsInfoPanel", topBar);
    InFront(panel);
    // The card is kept as ScaleParent, so scaling that object takes the rays, the gem, the text
    // and the button with it.
    ui::Sprite& card =
        Card(*panel.Panel, "ScaleParent", {9.0f, 8.0f}, {0, 0.5f}, "blue", "Free Gems!");
    panel.ScaleParent = &card.Owner();
    Art(card, "Rays", "starburst", {6.5f, 6.5f}, Anchor::Center, {0, 1.0f})
        .SetColor({1, 0.9f, 0.6f, 0.8f});
    Art(card, "Gem", "gem", {2.6f, 2.6f}, Anchor::Center, {0, 1.1f});
    ui::Label(card, "Text", "Five gems on us, to save your pet from a crash!",
              BodyStyle(0.45f, kPlum), {7.6f, 1.1f}, Anchor::Bottom, {0, 2.3f});
    ui::Button& take =
        PillButton(card, "GetFreeGems", {.Colour = "green", .Glyph = "gem", .Label = "Take 5"},
                   {5.0f, 1.7f}, Anchor::Bottom, {0, 0.5f});
    // The panel keeps the event handler added to the button's object, not the ui::Button itself.
    panel.ButtonGetFreeGems = &take.Owner().AddComponent<ButtonEventHandler>();
    return panel;
}

}  // namespace scenes::store
