/*
 * Builds the missions screen, whose card holds two tabs in the same place: the mission list and
 * the daily word with its streak of rewards. BuildMissions makes the tab buttons and both panels,
 * then leaves the mission list showing and the daily word inactive. DailyWordTab builds the second
 * panel and can also serve another parent or put its component on another object. It sets out the
 * word line, then lets DayTabs and Reward fill the panel's per-day arrays, which share the day
 * index with kRewardPictures.
 */
#include <string>

#include <fmt/core.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "save/DailyTaskPanel.h"
#include "save/MissionPanel.h"
#include "scenes/screens/PanelLayouts.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/title/MenuMissions.h"

namespace scenes::store {

namespace {

constexpr Vec2 kTabSize{2.0f, 2.5f};
// Tabs are 2.0 wide, so this pitch leaves 0.05 between neighbours. Five of them span 4 * 2.05 +
// 2.0 = 10.2, which just fits the 10.4 of the "Days" element.
constexpr float kTabPitch = 2.05f;
// The pictures of the streak's rewards: coins that grow day by day, and a mega box at the end.
constexpr std::array<std::string_view, DailyTaskPanel::kDays> kRewardPictures{
    "reward_coins1", "reward_coins2", "reward_coins3", "reward_coins4", "gift_box_mega"};

// Fills two arrays of the panel: Days, with the object and label of each day, and DayTabs, with
// the pieces of the days that show a coin prize.
void DayTabs(DailyTaskPanel& panel, ui::Parent parent) {
    for (int day = 0; day < DailyTaskPanel::kDays; ++day) {
        // The 2 is the middle index of five days, which centres the line: day 0 stands at -4.1,
        // day 2 at 0 and day 4 at 4.1. It has to change along with kDays.
        const Vec2 at{(float(day) - 2) * kTabPitch, 0};
        ui::Sprite& tab =
            Art(parent, fmt::format("Day{}", day + 1), "card", kTabSize, Anchor::Center, at);
        ui::Sprite& icon = Art(tab, "Icon", kRewardPictures[std::size_t(day)], {1.6f, 1.3f},
                               Anchor::Top, {0, -0.15f});
        ui::Text& label = Count(tab, "Day", fmt::format("DAY {}", day + 1), {1.8f, 0.5f}, 0.4f,
                                Anchor::Bottom, {0, 0.12f});
        // Stored ahead of the break below, so that the last day is in Days too, though it gets no
        // coin, no prize text and no DayTabs entry here.
        panel.Days[std::size_t(day)] = {&tab.Owner(), &label};
        if (day == DailyTaskPanel::kDays - 1) break;  // the box has no price to grey
        ui::Sprite& coin =
            Art(tab, "Coin", "coin", {0.45f, 0.45f}, Anchor::Center, {-0.55f, -0.3f});
        ui::Text& prize = Count(tab, "Prize", DailyTaskPanel::kPrizes[std::size_t(day)],
                                {1.2f, 0.45f}, 0.36f, Anchor::Center, {0.2f, -0.3f});
        panel.DayTabs[std::size_t(day)] = {&tab, &icon, &coin, &label, &prize};
    }
}

void Reward(DailyTaskPanel& panel, ui::Parent parent) {
    ui::Sprite& hold = Art(parent, "Reward", "panel_row_gold", {9.6f, 2.6f});
    panel.rewardHold = &hold.Owner();
    panel.RewardTitleText =
        &Count(hold, "Title", "Win:", {4.6f, 0.7f}, 0.55f, Anchor::Left, {0.4f, 0.35f});
    panel.RewardTitleText->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    panel.prizeText = &ui::Label(hold, "Prize", "500", DisplayStyle(0.8f, OutlineFor("orange")),
                                 {3.0f, 0.9f}, Anchor::Left, {0.4f, -0.45f});
    panel.prizeText->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    for (int day = 0; day < DailyTaskPanel::kDays; ++day) {
        // The pictures of all the days lie on the same spot, one over another. The panel gets both
        // the object and the sprite of each, under its day index, so that one can be shown without
        // the rest.
        ui::Sprite& picture =
            Art(hold, fmt::format("Reward{}", day + 1), kRewardPictures[std::size_t(day)],
                {2.6f, 2.1f}, Anchor::Right, {-0.3f, 0.1f});
        panel.Rewards[std::size_t(day)] = {&picture.Owner(), &picture};
    }
}

}  // namespace

// The panel component goes on `owner` when one is given, otherwise on the tab element itself. The
// visible pieces hang from the tab either way, so with a separate owner the component's Owner() is
// not the object that holds them.
DailyTaskPanel& DailyWordTab(ui::Parent parent, engine::GameObject* owner) {
    ui::RectTransform& tab =
        ui::Element(parent, "DailyTaskTab", {10.4f, 10.6f}, Anchor::Top, {0, -2.7f});
    DailyTaskPanel& panel = (owner ? *owner : tab.Owner()).AddComponent<DailyTaskPanel>();
    const WordStrip word = DailyWordLine(tab, {0, 8.4f});
    panel.wordBack = word.Whole;
    panel.LettersLabel = word.Collected;
    // The hold is the parent of the word strip, not the strip itself, so it takes in whatever else
    // DailyWordLine places beside the strip. This relies on the strip having a parent.
    panel.lettersHold = &word.Whole->GetTransform().Parent()->Owner();
    panel.tommorow = word.Done;
    ui::RectTransform& days = ui::Element(tab, "Days", {10.4f, 2.6f}, Anchor::Top, {0, -2.7f});
    DayTabs(panel, days);
    ui::RectTransform& reward = ui::Element(tab, "Win", {10.4f, 2.6f}, Anchor::Top, {0, -5.6f});
    Reward(panel, reward);
    ui::RectTransform& clock = ui::Element(tab, "Clock", {10.4f, 0.8f}, Anchor::Bottom, {0, 0.3f});
    ui::Label(clock, "Caption", "New word in", BodyStyle(0.42f), {3.2f, 0.7f}, Anchor::Center,
              {-1.3f, 0});
    panel.TimeRemainingLabel =
        &Count(clock, "Time", "00:00:00", {2.6f, 0.7f}, 0.5f, Anchor::Center, {1.4f, 0});
    return panel;
}

MenuMissions& BuildMissions(ui::Parent parent, MenuTopBar* topBar) {
    MenuMissions& screen = AddScreen<MenuMissions>(parent, "MenuMissions", topBar);
    screen.showTopBar = true;
    screen.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    screen.showBanner = true;
    ui::Sprite& card =
        MainCard(screen, screen.mainPanel, {11.2f, 14.4f}, {0, 0.5f}, "purple", "Missions");
    ui::Button& missions = SmallPillButton(
        card, "MissionsTab", {.Colour = "orange", .Glyph = "icon_missions", .Label = "Missions"},
        {4.6f, 1.5f}, Anchor::Top, {-2.5f, -1.0f});
    ui::Button& daily = SmallPillButton(
        card, "DailyWordTab", {.Colour = "orange", .Glyph = "icon_daily", .Label = "Daily Word"},
        {4.6f, 1.5f}, Anchor::Top, {2.5f, -1.0f});
    screen.Missions = &missions;
    screen.DailyTask = &daily;
    screen.MissionBtn = missions.GetComponent<ui::Sprite>();
    screen.DailyTaskBtn = daily.GetComponent<ui::Sprite>();
    // The mission list is the tab shown first, so its button starts with the chosen look. This has
    // to agree with the daily word tab being made inactive below.
    screen.MissionBtn->SetSpriteName(MenuMissions::kChosenTabSprite);

    MissionPanel& panel = MissionsBlock(card, {0, -2.9f});
    screen.missionPanel = &panel;
    screen.MissionTab = &panel.Owner();
    DailyTaskPanel& words = DailyWordTab(card);
    screen.dailyTaskPanel = &words;
    screen.DailyTaskTab = &words.Owner();
    // No owner was passed to DailyWordTab, so Owner() is the tab element and this hides all of its
    // contents. It comes last, once the screen has its handles.
    words.Owner().SetActive(false);

    ui::RectTransform& bottom =
        ui::Element(*screen.Panel, "BottomPanel", {12, 2.2f}, Anchor::Bottom, {0, 0.35f});
    screen.bottomPanel = &bottom.Owner();
    screen.Back = &RoundButton(bottom, "Back", "blue", "icon_home", 1.6f, Anchor::Left, {0.4f, 0});
    AddBannerRoom(screen);
    return screen;
}

}  // namespace scenes::store
