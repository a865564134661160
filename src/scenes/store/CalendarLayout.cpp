/*
 * Lays out the twelve-day calendar: a card with a grid of numbered squares, the Reindeer waiting
 * under the same grid, a days-left count and the buttons. BuildCalendar makes the screen first,
 * since Squares and Reindeer then fill in its lists and its pet holder. What moves or changes
 * later, such as the lifting squares and the rising pet, is left to Menu12Days through those
 * pointers.
 */
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "runner/GamePlayer.h"
#include "scenes/PetCatalogue.h"
#include "scenes/TrackLook.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/rewards/Menu12Days.h"

namespace scenes::store {

namespace {

constexpr int kColumns = 4;
constexpr Vec2 kSquare{2.2f, 2.2f};
// Leaves a gap of 0.15 between squares 2.2 wide.
constexpr float kPitch = 2.35f;
// The Reindeer waits out of sight below the calendar and rises to stand on it once the numbers
// have lifted.
constexpr float kPetScale = 5.2f;
constexpr engine::Vec3 kPetStart{0, -40, 0};

// Numbers and ticks each gain one entry per day, in day order, so the same index means the same
// day in both.
void Squares(Menu12Days& calendar, ui::Parent grid) {
    for (int day = 0; day < Menu12Days::kDays; ++day) {
        const int column = day % kColumns;
        const int row = day / kColumns;
        // Columns are centred about 1.5 and rows about 1. Day index 6, numbered 7, is column 2 of
        // row 1 and lands at (1.175, 0). The division by 2.0f matters: whole numbers would give 1
        // and push the grid aside.
        const Vec2 at{(float(column) - (kColumns - 1) / 2.0f) * kPitch, (1 - float(row)) * kPitch};
        ui::Sprite& square =
            Art(grid, "Day" + std::to_string(day + 1), "card", kSquare, Anchor::Center, at);
        Count(square, "Number", std::to_string(day + 1), {1.6f, 1.2f}, 1.05f);
        // The entry is the whole square, so whatever moves it carries the digit and the stamp
        // along.
        calendar.numbers.emplace_back(&square.Owner());
        // On its square, so the two lift off the picture together.
        ui::Sprite& stamp =
            Art(square, "Stamp", "tick_stamp", {1.35f, 1.35f}, Anchor::Center, {0.45f, -0.4f});
        stamp.Owner().SetActive(false);
        calendar.ticks.emplace_back(&stamp);
    }
}

void Reindeer(Menu12Days& calendar, ui::Parent stage) {
    engine::GameObject& holder = engine::GameObject::Create("PetHolder", &stage.Place);
    holder.GetTransform().SetLocalPosition(kPetStart);
    holder.GetTransform().SetLocalScale(engine::Vec3{kPetScale});
    // Title models face away from the interface's camera; turned round, and a little aside.
    holder.GetTransform().SetLocalEulerAngles({0, -20, 0});
    calendar.petHolder = &holder;
    const PetModels& reindeer = ShippedPets()[std::size_t(Menu12Days::kReindeer)];
    // The model hangs under the holder and takes its scale, turn and movement from there, so the
    // calendar can raise the pet by moving petHolder alone.
    engine::GameObject& pet =
        track::ModelTemplate(std::string{reindeer.TitleModel}).Instantiate(&holder.GetTransform());
    // Set after the model is made, so that its child parts get the interface layer too.
    pet.SetLayerRecursively(GamePlayer::UI_LAYER);
    // A model without an Animation is accepted and simply stands still.
    if (auto* animation = pet.GetComponent<engine::Animation>()) animation->Play("idle");
}

}  // namespace

Menu12Days& BuildCalendar(ui::Parent parent, MenuTopBar* topBar) {
    Menu12Days& calendar = AddScreen<Menu12Days>(parent, "Menu12Days", topBar);
    calendar.showTopBar = true;
    calendar.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Sprite& card =
        MainCard(calendar, calendar.mainPanel, {11.2f, 14.6f}, {0, 0.2f}, "blue", "12 Days");
    ui::Label(card, "Hint", "Come back on 12 days to win the Reindeer!", BodyStyle(0.42f, kPlum),
              {9.6f, 1.0f}, Anchor::Top, {0, -1.15f});
    ui::RectTransform& grid =
        ui::Element(card, "Calendar", {9.6f, 7.2f}, Anchor::Center, {0, 1.0f});
    Art(grid, "Glow", "starburst", {9.5f, 9.5f}).SetColor({1, 1, 1, 0.6f});
    Reindeer(calendar, grid);
    Squares(calendar, grid);

    ui::RectTransform& count =
        ui::Element(card, "DaysLeft", {6, 1.4f}, Anchor::Bottom, {-2.2f, 2.35f});
    // The number's box runs from 0.2 to 1.8, where the caption begins, so a change from two digits
    // to one does not shift the words.
    calendar.daysLeftTxt = &ui::Label(count, "Days", "12", DisplayStyle(1.1f, OutlineFor("blue")),
                                      {1.6f, 1.3f}, Anchor::Left, {0.2f, 0});
    ui::Label(count, "Caption", "days to go", BodyStyle(0.45f), {3.6f, 0.8f}, Anchor::Left,
              {1.8f, 0});
    calendar.buyBtn =
        &PillButton(card, "Locked", {.Colour = "purple", .Glyph = "icon_lock", .Label = "Locked"},
                    {4.2f, 1.6f}, Anchor::Bottom, {2.5f, 0.5f});
    // Shares its place and size with the Locked button, so swapping them leaves the card's layout
    // alone.
    calendar.equipBtn =
        &PillButton(card, "Run", {.Colour = "green", .Glyph = "icon_play", .Label = "Run!"},
                    {4.2f, 1.6f}, Anchor::Bottom, {2.5f, 0.5f});
    calendar.closeBtn =
        &RoundButton(card, "Close", "red", "icon_close", 1.5f, Anchor::TopRight, {0.35f, 0.35f});
    return calendar;
}

}  // namespace scenes::store
