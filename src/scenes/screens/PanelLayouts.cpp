// Blocks that more than one screen holds: the missions panel and the daily word.

#include "scenes/screens/PanelLayouts.h"

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "save/DailyTaskPanel.h"
#include "save/MissionPanel.h"
#include "scenes/InterfaceKit.h"
#include "scenes/screens/ScreenParts.h"

namespace scenes {
namespace {

using namespace kit;
using engine::GameObject;

// Builds two blocks under a parent the caller gives and hands back pointers into them, so the
// caller's screen can fill them later. MissionsBlock puts a MissionPanel on its own element, lays
// a header, then has MissionRow fill the panel's three tabs in place. DailyWordLine returns its
// pointers in a WordStrip, which the caller copies to its screen. Texts that depend on the player
// start empty.
constexpr Vec2 kRowSize{10.2f, 2.3f};
// From one row's top to the next, not the space between: with rows 2.3 high it leaves 0.15 clear.
constexpr float kRowGap = 2.45f;

void MissionRow(ui::Parent parent, MissionTabObject& row, int index, float y) {
    ui::Sprite& back =
        Art(parent, fmt::format("Mission{}", index), "panel_row", kRowSize, Anchor::Top, {0, y});
    row.ParentObject = &back.Owner();
    row.Stars = {&Art(back, "Star", "star", {1.1f, 1.1f}, Anchor::Left, {0.2f, 0.1f}).Owner()};
    Art(back, "StarEmpty", "star_empty", {1.1f, 1.1f}, Anchor::Left, {0.2f, 0.1f})
        .GetTransform()
        .SetLocalPosition({0, 0, 0.05f});  // behind the lit star
    // Ends at 1.45 + 5.8 = 7.25; the skip button starts at 10.2 - 0.15 - 2.5 = 7.55, so widening
    // the text soon runs under it.
    row.Description =
        &Caption(back, "Description", "", {5.8f, 1.05f}, 0.4f, Anchor::TopLeft, {1.45f, -0.15f});
    ui::RectTransform& bar =
        ui::Element(back, "Bar", {5.8f, 0.55f}, Anchor::BottomLeft, {1.45f, 0.3f});
    row.barHolder = &bar.Owner();
    Art(bar, "progress_back", {5.8f, 0.55f});
    row.progressBar = &Art(bar, "progress_fill", {5.8f, 0.55f});
    row.Progress = &Count(bar, "Progress", "", {5.4f, 0.45f}, 0.38f);
    // A child of the row, not of the button, so it has to be shown and hidden separately. It ends
    // 0.6 below the row's top, just above the button's 0.68.
    row.Skip =
        &Count(back, "Label", "SKIP", {2.5f, 0.5f}, 0.42f, Anchor::TopRight, {-0.15f, -0.1f});
    row.SkipMissionButton =
        &SmallPillButton(back, "Skip", {.Colour = "green", .Glyph = "coin", .Label = "0"},
                         {2.5f, 1.5f}, Anchor::BottomRight, {-0.15f, 0.12f});
    // The pill's own label, so the button must be built first.
    row.costTxt = LabelOf(*row.SkipMissionButton);
    // Shares the skip button's corner, so it starts hidden to keep the two from overlapping.
    row.completeTick =
        &Art(back, "Tick", "tick", {1.3f, 1.3f}, Anchor::BottomRight, {-0.7f, 0.25f}).Owner();
    row.completeTick->SetActive(false);
}

}  // namespace

MissionPanel& MissionsBlock(ui::Parent parent, Vec2 at) {
    ui::RectTransform& block = ui::Element(parent, "Missions", {kRowSize.x, 8.6f}, Anchor::Top, at);
    MissionPanel& panel = block.Owner().AddComponent<MissionPanel>();
    // The score multiplier that the set's rank gives every run.
    ui::Sprite& badge =
        Art(block, "Multiplier", "counter", {2.2f, 0.9f}, Anchor::TopRight, {-0.1f, -0.1f});
    panel.CurrentMultiplier = &Count(badge, "Text", "", {1.8f, 0.7f}, 0.6f);
    panel.MissionSetText =
        &Count(block, "Set", "", {2.6f, 0.7f}, 0.6f, Anchor::TopLeft, {0.2f, -0.2f});
    panel.MissionSetText->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    // Apart from the set's number, so that the two never read as one "Set 1 - Complete".
    panel.ProgressToNext =
        &Count(block, "Count", "", {4.4f, 0.7f}, 0.6f, Anchor::TopLeft, {3.2f, -0.2f});
    panel.ProgressToNext->SetAlignment(ui::Align::Right, ui::VerticalAlign::Middle);
    // Row tops fall at -1.15, -3.6 and -6.05; the last row ends at -8.35, inside the block's 8.6.
    // A fourth would need a taller block.
    for (int i = 0; i < 3; ++i)
        MissionRow(block, panel.MissionTabs[std::size_t(i)], i, -1.15f - kRowGap * float(i));
    return panel;
}

WordStrip DailyWordLine(ui::Parent parent, Vec2 at) {
    WordStrip strip;
    constexpr Vec2 kWell{10.2f, 1.9f};
    ui::Sprite& well = Art(parent, "DailyWord", "panel_inset", kWell, Anchor::Bottom, at);
    strip.Holder = &well.Owner();
    Art(well, "Icon", "icon_daily", {1.2f, 1.2f}, Anchor::Left, {0.25f, 0}).SetColor(kGrape);
    GameObject& word = GameObject::Create("Word", &well.GetTransform());
    // A bare object rather than an interface element, so its layer is set by hand.
    word.SetLayer(ui::kLayer);
    // The well hangs from its bottom edge; the letters stand on its middle line.
    word.GetTransform().SetLocalPosition({0.6f, kWell.y / 2 - 0.05f, -0.05f});
    // Both texts need the same size and origin, or the collected letters would slip off the ones
    // beneath.
    strip.Whole = &parts::WordLetters(word, "WordBack", 1.1f, {0.78f, 0.7f, 0.88f, 1});
    strip.Collected = &parts::WordLetters(word, "WordFront", 1.1f, kGold);
    // Lies over the letters' place and is built active like them; whoever takes the strip chooses
    // which to show.
    strip.Done = &Caption(well, "Done", "Come back tomorrow for a new word!", {8, 1.2f}, 0.45f,
                          Anchor::Center, {0.6f, 0})
                      .Owner();
    return strip;
}

}  // namespace scenes
