#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuCharacterSelect.h"
#include "runner/GamePlayer.h"
#include "scenes/PetCatalogue.h"
#include "scenes/WorldLook.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"

namespace scenes::store {

namespace {

// The pet model stands on the card: its holder is this big, so a pet of 0.95 comes out about
// three units high, and so deep that the pet, which its holder stands well forward, is in front
// of the card and behind any pop-up.
constexpr float kPetHolderScale = 9;
constexpr float kPetHolderDepth = 2.5f;
constexpr Vec2 kPetCard{2.55f, 1.6f};

// A glitter of sparkles over the pet each time one is chosen from the list.
void Sparkles(MenuCharacterSelect& pets, ui::Parent stage) {
    // Blended, not added: added light would vanish on the pale card.
    engine::ParticleSystem& particles = world::Particles(
        stage.Place.Owner(), "Sparkles", world::PetSparkles(), world::kSparkleTexture, false);
    particles.GetTransform().SetLocalPosition({0, 0.3f, -5});
    particles.Owner().SetLayer(GamePlayer::UI_LAYER);
    pets.selectionEffect = &particles;
}

void PetStage(MenuCharacterSelect& pets, ui::Sprite& card) {
    ui::RectTransform& stage = ui::Element(card, "PetStage", {6, 4.4f}, Anchor::Center, {0, 1.65f});
    engine::GameObject& holder = engine::GameObject::Create("PetHolder", &stage.GetTransform());
    holder.GetTransform().SetLocalPosition({0, -0.35f, kPetHolderDepth});
    // Title models face away from the interface's camera, so the holder turns them round.
    holder.GetTransform().SetLocalEulerAngles({0, 180, 0});
    holder.GetTransform().SetLocalScale(engine::Vec3{kPetHolderScale});
    pets.petHolder = &holder;
    Sparkles(pets, stage);
    Art(stage, "Glow", "starburst", {6.4f, 6.4f}, Anchor::Center, {0, -0.5f})
        .SetColor({1, 1, 1, 0.55f});

    ui::Sprite& plate =
        Art(card, "NamePlate", "panel_row_gold", {7.6f, 1.25f}, Anchor::Center, {0, -1.2f});
    pets.nameEdge = &Art(plate, "Medal", "pet_titlecoin", {1.2f, 1.2f}, Anchor::Left, {-0.35f, 0});
    pets.nameTxt = &Count(plate, "Name", "", {5.4f, 0.9f}, 0.75f);
    pets.petDescription = &ui::Label(card, "Description", "", BodyStyle(0.36f, kPlum),
                                     {9.0f, 0.95f}, Anchor::Center, {0, -2.3f});
    engine::GameObject& equipped =
        Art(card, "Equipped", "tick", {1.1f, 1.1f}, Anchor::Center, {3.9f, -1.2f}).Owner();
    pets.selected = &equipped;
    pets.customiseBtn = &RoundButton(card, "Customise", "purple", "icon_customise", 1.5f,
                                     Anchor::TopRight, {-0.35f, -1.2f});
}

void BuyRow(MenuCharacterSelect& pets, ui::Sprite& card) {
    ui::RectTransform& row = ui::Element(card, "BuyRow", {11, 0.1f}, Anchor::Center, {0, -1.35f});
    ui::Button& buy = PillButton(row, "Buy", {.Colour = "green", .Label = "0"}, {4.2f, 1.55f});
    pets.buyBtn = &buy;
    // Narrower than the pill, so a long price keeps clear of its rounded ends.
    pets.costTxt = &PriceLabel(buy, {2.3f, 1.0f});
    pets.coin = &Art(buy, "PriceIcon", "pet_coin", {0.95f, 0.95f}, Anchor::Center, {1.25f, 0.05f});
    pets.trialBtn =
        &PillButton(row, "Trial", {.Colour = "orange", .Glyph = "icon_video", .Label = "Try"},
                    {4.0f, 1.55f}, Anchor::Center, {-2.4f, -2.17f});
}

void PetList(MenuCharacterSelect& pets, ui::Parent parent) {
    ui::RectTransform& strip =
        ui::Element(parent, "CharacterScroll", {11.6f, 3.5f}, Anchor::Center, {0, -3.6f});
    pets.CharacterScroll = &strip.Owner();
    const auto& catalogue = MenuCharacterSelect::Catalogue();
    std::vector<ui::Text*> names;
    for (int i = 0; i < MenuCharacterSelect::kPetButtons; ++i) {
        const float x = (float(i % 4) - 1.5f) * 2.75f;
        const float y = i < 4 ? 0.85f : -0.85f;
        ui::Sprite& face = Art(strip, "Character" + std::to_string(i + 1), "card", kPetCard,
                               Anchor::Center, {x, y});
        ui::Button& button = face.Owner().AddComponent<ui::Button>();
        pets.petBtns[std::size_t(i)] = &button;
        // The chosen tile's frame round the pet that runs.
        engine::GameObject& running = Art(face, "Worn", "card_selected", kPetCard).Owner();
        running.SetActive(false);
        pets.worn[std::size_t(i)] = &running;
        // The name fills the card beside the portrait, on two lines when it is two words, and
        // keeps off the card's rim, which is about a tenth of a unit thick with its shadow.
        ui::Text& name = Count(face, "Name", catalogue[std::size_t(i)].Name, {1.2f, 1.2f}, 0.4f,
                               Anchor::Right, {-0.2f, 0});
        name.SetWrap(true);
        names.push_back(&name);
        ui::Image(face, "Portrait", PetPortrait(ShippedPets()[std::size_t(i)]), {1.3f, 1.3f},
                  Anchor::Left, {-0.02f, 0.02f});
        pets.ticks[std::size_t(i)] =
            &Art(face, "Tick", "tick", {0.55f, 0.55f}, Anchor::TopRight, {0.15f, 0.15f}).Owner();
    }
    // Every name at the size of the one that needs the most room, so none looks smaller.
    float size = names.front()->ShownSize();
    for (ui::Text* name : names) size = std::min(size, name->ShownSize());
    for (ui::Text* name : names) name->SetSize(size);
}

void UnlockPanel(MenuCharacterSelect& pets) {
    ui::RectTransform& panel = ui::Element(*pets.Panel, "UnlockPetPanel", {12, 20});
    // In front of the pet, which stands well before the card.
    panel.GetTransform().SetLocalPosition({0, 0, -14});
    pets.unlockPetPanel = &panel.Owner();
    ui::ScreenBlocker(panel);
    ScreenWash(panel, "Dim", kDim);
    ui::Sprite& card = Card(panel, "Card", {9.4f, 7.4f}, {0, 0.5f}, "blue", "Collect!");
    pets.unlockType =
        &Art(card, "Collectible", "food_carrot", {2.2f, 2.2f}, Anchor::Center, {0, 1.35f});
    ui::Label(card, "Text", "Find them in gift boxes to unlock this pet!", BodyStyle(0.45f, kPlum),
              {7.6f, 1.2f}, Anchor::Center, {0, -0.35f});
    pets.buyPetBtn =
        &PillButton(card, "BuyGiftBox", {.Colour = "green", .Glyph = "gift_box", .Label = "750"},
                    {4.4f, 1.6f}, Anchor::Bottom, {0, 0.55f});
    pets.closeUnlockBtn =
        &RoundButton(card, "Close", "red", "icon_close", 1.5f, Anchor::TopRight, {0.35f, 0.35f});
    panel.Owner().SetActive(false);
}

}  // namespace

// The card and the list stand high and close: over a bottom banner the buttons rise by its height,
// a good two units on a tablet, and must still leave the list's lower row free to tap.
MenuCharacterSelect& BuildPetSelect(ui::Parent parent, MenuTopBar* topBar) {
    MenuCharacterSelect& pets =
        AddScreen<MenuCharacterSelect>(parent, "MenuCharacterSelect", topBar);
    pets.showTopBar = true;
    pets.showBanner = true;
    ui::Sprite& card = MainCard(pets, pets.mainPanel, {11.0f, 9.3f}, {0, 3.15f}, "purple", "Pets");
    PetStage(pets, card);
    BuyRow(pets, card);
    PetList(pets, *pets.mainPanel);

    ui::RectTransform& bottom =
        ui::Element(*pets.Panel, "BottomPanel", {12, 2.2f}, Anchor::Bottom, {0, 0.2f});
    pets.bottomPanel = &bottom.Owner();
    pets.backBtn = &RoundButton(bottom, "Back", "blue", "icon_home", 1.6f, Anchor::Left, {0.4f, 0});
    pets.equipBtn =
        &PillButton(bottom, "Play", {.Colour = "green", .Glyph = "icon_play", .Label = "Play!"},
                    {5.6f, 1.8f}, Anchor::Right, {-0.4f, 0});
    UnlockPanel(pets);
    AddBannerRoom(pets);
    return pets;
}

}  // namespace scenes::store
