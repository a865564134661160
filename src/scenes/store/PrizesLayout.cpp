/*
 * Builds the prizes panel, whose odds are computed from the prize code and not typed in. The gift
 * box column runs the draw over its ranges and sums the shares for each prize, while the wheel
 * column divides each reward's weight by the sum of the weights. Both pass their chances through
 * Percent to OddsLine, which returns the rows it used so that the caller knows where the next line
 * goes. The builder then hands the country variants and the two token notes to the screen's
 * fields.
 */
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "core/ZQUtility.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "save/CardRewardsManager.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/run/GiftBoxPrizes.h"

namespace scenes::store {

namespace {

using GiftBoxPrizes::Prize;

// Both are views, so their text must outlive the Line: the pictures are literals, and a gift box
// name must stay valid after GiftBoxPrizes::Name has returned.
struct Line {
    std::string_view Picture;
    std::string_view Name;
};

Line LineOf(Prize prize) {
    const std::string_view name = GiftBoxPrizes::Name(prize);
    switch (prize) {
        case Prize::Jackpot:
            return {"gift_box_mega", name};
        case Prize::Carrot:
            return {"food_carrot", name};
        case Prize::HorseShoe:
            return {"pet_horseShoe", name};
        case Prize::Horn:
            return {"pet_horn", name};
        case Prize::SmallCoins:
        case Prize::BigCoins:
            return {"coin", name};
        case Prize::Gem:
            return {"gem", name};
        case Prize::Shield:
        case Prize::DoubleShield:
            return {"shield", name};
        case Prize::HeadStart:
        case Prize::DoubleHeadStart:
            return {"store_boosterArrow", name};
    }
    // Reached by a prize with no case above, which then shows the plain box beside its own name.
    return {"gift_box", name};
}

// A gift box's odds while the collectible pets are still to win, worked out from the draw itself so
// the panel cannot drift from it: each range of the big draw, times each of the small draws it may
// use.
std::map<Prize, double> GiftBoxOdds(bool germany) {
    // Inclusive at both ends, hence the + 1 when a range's share is counted.
    struct Range {
        int First, Last;
    };
    // Together the ranges must cover 0 to 999,999 once, with no gap or overlap, or the odds stop
    // adding up to one. Only the first number of each is drawn, so it has to stand for its whole
    // range: a new threshold in the draw needs a split here too.
    const std::array<Range, 4> ranges{
        {{0, 0},
         {1, GiftBoxPrizes::kLastCollectible},
         {GiftBoxPrizes::kLastCollectible + 1, GiftBoxPrizes::kLastSmall},
         {GiftBoxPrizes::kLastSmall + 1, 999'999}}};
    std::map<Prize, double> odds;
    for (const Range& range : ranges) {
        const double share = double(range.Last - range.First + 1) / 1e6;
        // Three values of b by two of c make six draws of equal weight, hence the sixth. Range {0,
        // 0} has a share of 0.000001, split six ways; draws that end in the same prize add up
        // under its key, which starts at zero.
        for (int b = 0; b < 3; ++b)
            for (int c = 0; c < 2; ++c)
                odds[GiftBoxPrizes::GiftBox({range.First, b, c}, germany, {})] += share / 6;
    }
    return odds;
}

// Needs a chance above zero, since one over zero has no whole number to round to. A chance of
// 0.000001 reads "1 in 1,000,000".
std::string Percent(double chance) {
    if (chance < 0.0001) return "1 in " + ZQUtility::NumberWithCommas(std::llround(1 / chance));
    const double percent = chance * 100;
    // Within 0.05 of a whole number the decimal is dropped: 0.2 gives "20%", while 0.125 gives
    // "12.5%".
    return std::abs(percent - std::round(percent)) < 0.05 ? fmt::format("{:.0f}%", percent)
                                                          : fmt::format("{:.1f}%", percent);
}

constexpr float kLine = 0.74f;

// Odds longer than a percentage ("1 in 1,000,000") would run into the prize's name: they go on
// a row of their own under it. Gives the rows the line took.
constexpr std::size_t kOddsBesideName = 5;

int OddsLine(ui::Parent list, int row, std::string_view picture, std::string_view name,
             const std::string& odds) {
    // Offsets run down from the list's top, so row 2 stands at -0.35 - 0.74 * 2 = -1.83.
    const float y = -0.35f - kLine * float(row);
    // "12.5%" has five characters and stays beside the name; "1 in 20,000" has eleven and goes
    // below, which leaves the name the wider box.
    const bool below = odds.size() > kOddsBesideName;
    Art(list, std::string{name} + "Icon", picture, {0.62f, 0.62f}, Anchor::TopLeft,
        {0.2f, y + 0.03f});
    ui::Label(list, std::string{name}, name, BodyStyle(0.37f), {below ? 4.1f : 3.0f, 0.55f},
              Anchor::TopLeft, {0.9f, y})
        .SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    // Odds on their own row stand 0.8 of a line under the name, nearer to it than to the next
    // prize, which starts two full lines down.
    Count(list, std::string{name} + "Odds", odds, {below ? 4.1f : 1.7f, 0.55f}, 0.4f,
          Anchor::TopRight, {-0.15f, below ? y - kLine * 0.8f : y})
        .SetAlignment(ui::Align::Right, ui::VerticalAlign::Middle);
    return below ? 2 : 1;
}

engine::GameObject& GiftBoxColumn(ui::Parent parent, std::string name, bool germany, Vec2 at) {
    ui::Sprite& well = Art(parent, std::move(name), "panel_inset", {5.2f, 8.2f}, Anchor::Top, at);
    Count(well, "Title", "Gift box", {4.5f, 0.6f}, 0.5f, Anchor::Top, {0, -0.15f});
    ui::RectTransform& list = ui::Element(well, "Odds", {5.2f, 7.4f}, Anchor::Bottom);
    // The map is ordered by Prize, so its entries are copied out to be sorted by chance, likeliest
    // first; equal chances keep the Prize order.
    std::vector<std::pair<Prize, double>> odds;
    for (const auto& entry : GiftBoxOdds(germany)) odds.push_back(entry);
    std::stable_sort(odds.begin(), odds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    int index = 0;
    for (const auto& [prize, chance] : odds) {
        const Line line = LineOf(prize);
        index += OddsLine(list, index, line.Picture, line.Name, Percent(chance));
    }
    return well.Owner();
}

engine::GameObject& WheelColumn(ui::Parent parent, Vec2 at) {
    ui::Sprite& well = Art(parent, "Wheel", "panel_inset", {5.2f, 8.2f}, Anchor::Top, at);
    Count(well, "Title", "Prize wheel", {4.5f, 0.6f}, 0.5f, Anchor::Top, {0, -0.15f});
    ui::RectTransform& list = ui::Element(well, "Odds", {5.2f, 7.4f}, Anchor::Bottom);
    const CardRewardsManager table;
    float total = 0;
    // The weights need not add up to one: a weight of 1 in a total of 8 becomes 0.125, shown as
    // "12.5%".
    for (const CardRewards& reward : table.cardRewards) total += reward.Chance();
    using Kind = CardRewards::RewardType;
    // Every kind of reward in the table needs an entry here, as at() below throws for one that is
    // missing.
    const std::map<Kind, Line> lines{
        {Kind::coins100, {"prize_coins", "100 coins"}},
        {Kind::coins500, {"prize_coins", "500 coins"}},
        {Kind::coins2k, {"prize_coins", "2,000 coins"}},
        {Kind::coins5k, {"prize_coins", "5,000 coins"}},
        {Kind::gems3, {"prize_gems", "3 gems"}},
        {Kind::gems5, {"prize_gems", "5 gems"}},
        {Kind::gems50, {"prize_gems", "50 gems"}},
        {Kind::shield, {"prize_shield", "1 shield"}},
        {Kind::superBoost, {"prize_superBoost", "1 super boost"}},
    };
    int index = 0;
    // Rows follow the table's own order, unsorted, and a kind listed twice gets two rows.
    for (const CardRewards& reward : table.cardRewards) {
        const Line& line = lines.at(reward.Reward);
        index += OddsLine(list, index, line.Picture, line.Name, Percent(reward.Chance() / total));
    }
    return well.Owner();
}

}  // namespace

MenuPrizes& BuildPrizes(ui::Parent parent, MenuTopBar* topBar) {
    MenuPrizes& screen = AddScreen<MenuPrizes>(parent, "MenuPrizes", topBar);
    screen.showTopBar = true;
    screen.showPlusButtons = false;  // its counters only count: a plus would lead nowhere
    ui::Sprite& card =
        MainCard(screen, screen.mainPanel, {11.4f, 15.2f}, {0, 0.3f}, "purple", "Prizes");
    ui::Label(card, "Hint",
              "What every box and spin can give, and how often:", BodyStyle(0.38f, kPlum),
              {10, 0.8f}, Anchor::Top, {0, -1.1f});
    // The two variants fill the same spot beside the wheel, so only one of them can be read at a
    // time.
    screen.notGermany = &GiftBoxColumn(card, "GiftBox", false, {-2.75f, -2.0f});
    screen.isGermany = &GiftBoxColumn(card, "GiftBoxDE", true, {-2.75f, -2.0f});
    WheelColumn(card, {2.75f, -2.0f});
    ui::RectTransform& tokens =
        ui::Element(card, "Tokens", {10.4f, 2.0f}, Anchor::Bottom, {0, 1.1f});
    ui::Label(
        tokens, "Text",
        "Carrots, horseshoes and horns add up: 25 carrots win Snowy, 100 horseshoes Sugar Lump "
        "and 500 horns Sweetie. Once Sweetie, Shadow and the donkey are yours, their share goes "
        "to the small prizes.",
        BodyStyle(0.34f, kPlum), {10, 1.9f});
    screen.Tokens = &tokens.Owner();
    ui::RectTransform& noTokens =
        ui::Element(card, "NoTokens", {10.4f, 1.6f}, Anchor::Bottom, {0, 1.3f});
    ui::Label(noTokens, "Text", "Every pet is yours: the boxes give more coins instead.",
              BodyStyle(0.34f, kPlum), {10, 1.4f});
    screen.NoTokens = &noTokens.Owner();
    // Hidden from the start because it shares the card's lower edge with the token text above.
    noTokens.Owner().SetActive(false);
    screen.Back = &RoundButton(*screen.Panel, "Back", "blue", "icon_back", 1.6f, Anchor::BottomLeft,
                               {0.4f, 0.4f});
    return screen;
}

}  // namespace scenes::store
