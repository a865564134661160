/*
 * Lays out the dressing-up screen and puts the store and reward screens together. BuildCustomise
 * loads the cosmetic catalogue and makes one grid each for tails, saddles and manes, filling the
 * button, tick and worn lists that MenuCustomise works from. BuildStore then builds the shop, pet
 * selection and customisation screens and links the last two through the pet holder, which is
 * found by its path of object names. BuildStoreAndRewards registers the pet models before it
 * builds any screen.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "scenes/PetCatalogue.h"
#include "scenes/PetTemplates.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"

namespace scenes::store {

namespace {

// Six cells of 1.62 make a grid 9.72 wide, which just fits the 10 of the Items area.
constexpr int kColumns = 6;
constexpr float kCell = 1.62f;  // an item's button and its gap, at least a finger wide
constexpr float kPetHolderScale = 9;
constexpr float kPetHolderDepth = 2.5f;

// One tab's grid of items: a swatch of each item's colour on a card, with a tick once owned and
// the chosen tile's frame round the one the pet wears.
engine::GameObject& Grid(ui::Parent parent, std::string name,
                         const std::vector<CosmeticItem>& items,
                         std::vector<engine::Handle<ui::Button>>& buttons,
                         std::vector<engine::Handle<engine::GameObject>>& ticks,
                         std::vector<engine::Handle<engine::GameObject>>& worn) {
    ui::RectTransform& grid =
        ui::Element(parent, std::move(name), {kCell * kColumns, 6.4f}, Anchor::Top, {0, -0.2f});
    // Each item adds one entry to buttons, ticks and worn, in catalogue order. With lists that
    // start empty, index i in any of them belongs to items[i]; leaving an item out of one list
    // would shift the rest.
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int column = int(i) % kColumns;
        const int row = int(i) / kColumns;
        // Columns are centred about 2.5 and rows go down from the top. Item index 7 is column 1 of
        // row 1: x = -1.5 * 1.62 = -2.43 and y = -2.42, which the 0.72 added for the card raises
        // to -1.70.
        const Vec2 at{(float(column) - (kColumns - 1) / 2.0f) * kCell, -0.8f - float(row) * kCell};
        ui::Sprite& card = Art(grid, "Item" + std::to_string(i + 1), "card",
                               {kCell - 0.1f, kCell - 0.1f}, Anchor::Top, at + Vec2{0, 0.72f});
        engine::GameObject& wearing =
            Art(card, "Worn", "card_selected", {kCell - 0.1f, kCell - 0.1f}).Owner();
        // No item is marked as worn while the grid is built; the screen switches the frame on
        // through the worn list.
        wearing.SetActive(false);
        worn.emplace_back(&wearing);
        const CosmeticItem& item = items[i];
        // An item with no texture has nothing to picture, so it gets a pale cross instead. It
        // still has a button and a tick like the others, which keeps the lists in step.
        if (item.Texture.empty()) {
            Art(card, "Swatch", "icon_close", {0.7f, 0.7f}).SetColor({0.75f, 0.68f, 0.85f, 1});
        } else {
            // The item as a pet wears it.
            ui::Image(card, "Picture", CosmeticThumbnail(item), {1.3f, 1.3f});
        }
        buttons.emplace_back(&card.Owner().AddComponent<ui::Button>());
        ticks.emplace_back(
            &Art(card, "Tick", "tick", {0.55f, 0.55f}, Anchor::TopRight, {0.12f, 0.12f}).Owner());
    }
    // The grid's own object is returned so that a whole tab can be shown or hidden in one call.
    return grid.Owner();
}

void Tabs(MenuCustomise& screen, ui::Parent parent) {
    // The tabs are made and stored but not wired here. They stand 2.2 apart and are 1.5 wide,
    // leaving 0.7 between neighbours.
    screen.TailsTab =
        &RoundButton(parent, "TailsTab", "pink", "icon_tail", 1.5f, Anchor::Center, {-2.2f, 0});
    screen.SaddlesTab =
        &RoundButton(parent, "SaddlesTab", "orange", "icon_saddle", 1.5f, Anchor::Center, {0, 0});
    screen.ManeTab =
        &RoundButton(parent, "ManeTab", "purple", "icon_mane", 1.5f, Anchor::Center, {2.2f, 0});
}

void Description(MenuCustomise& screen, ui::Sprite& card) {
    // The name, like the description below it, starts empty and is filled in through its pointer.
    screen.nameTxt = &Count(card, "Name", "", {6.0f, 0.8f}, 0.65f, Anchor::Top, {-1.6f, -1.0f});
    screen.petDescription = &ui::Label(card, "Description", "", BodyStyle(0.32f, kPlum),
                                       {6.0f, 0.8f}, Anchor::Top, {-1.6f, -1.8f});
    ui::Button& buy = PillButton(card, "Buy", {.Colour = "green", .Label = "0"}, {3.4f, 1.5f},
                                 Anchor::Top, {3.2f, -1.2f});
    // Two ways to the same button: the component for its clicks and the object for showing or
    // hiding it, with the price and the coin as its children.
    screen.BuyButton = &buy;
    screen.BuyBttn = &buy.Owner();
    screen.buyBttnText = &PriceLabel(buy, {2.2f, 1.0f});
    // A price stands beside the coin until a tail says otherwise.
    auto& price = *screen.buyBttnText->GetComponent<ui::RectTransform>();
    // Only x is replaced; y stays where PriceLabel put it.
    price.SetOffset({MenuCustomise::kPriceBesideIcon, price.Offset().y});
    screen.coin = &Art(buy, "Coin", "coin", {0.85f, 0.85f}, Anchor::Center, {0.95f, 0.05f}).Owner();
    ui::Sprite& equipped = Art(card, "Equipped", "tick", {1.2f, 1.2f}, Anchor::Top, {3.2f, -1.3f});
    // The tick stands almost where the buy button does but hangs from the card, so hiding the
    // button does not hide it.
    screen.SelectBttn = &equipped.Owner();
}

}  // namespace

MenuCustomise& BuildCustomise(ui::Parent parent, MenuTopBar* topBar) {
    MenuCustomise& screen = AddScreen<MenuCustomise>(parent, "MenuCustomise", topBar);
    screen.showTopBar = true;
    ui::RectTransform& main = ui::Element(*screen.Panel, "MainPanel", {12, 20});

    // The object names from here down to PetHolder are part of the path that CustomisePetHolder
    // looks up, so renaming or moving one of them means changing that path as well.
    ui::RectTransform& stage = ui::Element(main, "PetStage", {6, 4.6f}, Anchor::Center, {0, 5.4f});
    Art(stage, "Glow", "starburst", {6.0f, 6.0f}).SetColor({1, 1, 1, 0.55f});
    // The holder is left empty here; its place, half turn and scale apply to whatever pet is put
    // under it later.
    engine::GameObject& holder = engine::GameObject::Create("PetHolder", &stage.GetTransform());
    holder.GetTransform().SetLocalPosition({0, 0.2f, kPetHolderDepth});
    holder.GetTransform().SetLocalEulerAngles({0, 180, 0});
    holder.GetTransform().SetLocalScale(engine::Vec3{kPetHolderScale});

    ui::Sprite& card = Card(main, "Card", {11.2f, 11.6f}, {0, -2.6f}, "pink", "Dress Up");
    Description(screen, card);
    ui::RectTransform& tabs = ui::Element(card, "Tabs", {8, 1.6f}, Anchor::Top, {0, -3.0f});
    Tabs(screen, tabs);
    ui::RectTransform& items = ui::Element(card, "Items", {10, 6.6f}, Anchor::Bottom, {0, 0.35f});
    // If the catalogue cannot be loaded, an empty one takes its place: the screen and its three
    // grids are still built, with no items in them.
    const CosmeticCatalogue catalogue = LoadCosmeticCatalogue().value_or(CosmeticCatalogue{});
    screen.TailsParent = &Grid(items, "Tails", catalogue.Tails, screen.TailButtons,
                               screen.TailTicks, screen.TailWorn);
    screen.SaddlesParent = &Grid(items, "Saddles", catalogue.Saddles, screen.SaddleButtons,
                                 screen.SaddleTicks, screen.SaddleWorn);
    screen.ManeParent = &Grid(items, "Manes", catalogue.Manes, screen.ManeButtons, screen.ManeTicks,
                              screen.ManeWorn);
    // The three grids lie in the same place, so two are hidden and the screen opens on the tails.
    screen.SaddlesParent->SetActive(false);
    screen.ManeParent->SetActive(false);

    screen.BackButton = &RoundButton(*screen.Panel, "Back", "blue", "icon_back", 1.6f,
                                     Anchor::BottomLeft, {0.4f, 0.35f});
    return screen;
}

engine::GameObject* CustomisePetHolder(MenuCustomise& screen) {
    // Gives null when a name on the path does not match, so a caller has to allow for a missing
    // holder.
    engine::Transform* holder = screen.GetTransform().Find("Panel/MainPanel/PetStage/PetHolder");
    return holder ? &holder->Owner() : nullptr;
}

StoreScreens BuildStore(ui::Parent parent, MenuTopBar* topBar) {
    StoreScreens screens;
    // All three screens are made before the link below, which needs both the pet selection and the
    // finished customisation stage.
    screens.Shop = &BuildShop(parent, topBar);
    screens.Pets = &BuildPetSelect(parent, topBar);
    screens.Customise = &BuildCustomise(parent, topBar);
    // The pet selection keeps a twin of its pet on the customisation screen's stage.
    screens.Pets->petHolderPersonilzation = CustomisePetHolder(*screens.Customise);
    return screens;
}

void BuildStoreAndRewards(ui::Parent parent, MenuTopBar* topBar) {
    // Comes ahead of the screens because some need models during the build itself: BuildCalendar
    // instantiates its Reindeer straight away.
    RegisterPetModels();
    BuildStore(parent, topBar);
    BuildGiftBox(parent, topBar);
    BuildMegaGiftBox(parent, topBar);
    BuildWheel(parent, topBar);
    BuildCalendar(parent, topBar);
    BuildFreeCoins(parent, topBar);
    BuildPrizes(parent, topBar);
    BuildMissions(parent, topBar);
    BuildMissionComplete(parent, topBar);  // kept, with no place in the menus
    BuildLastChar(parent, topBar);
    BuildFreeGems(parent, topBar);    // kept, with no place in the menus
    BuildOlderTitle(parent, topBar);  // kept, with no place in the menus
}

}  // namespace scenes::store
