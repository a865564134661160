#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "save/MissionBadges.h"
#include "save/MissionCompleteMenu.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"

namespace scenes::store {

namespace {

// The screen's places are in board units, a fifth of the interface's: the board is scaled up.
constexpr float kBoardScale = 5;
constexpr float kBoardDepthScale = 0.01f;
constexpr Vec2 kRowSize{2.0f, 0.37f};
constexpr Vec2 kHeaderSize{1.9f, 0.36f};
constexpr float kStar = 0.12f;
constexpr int kRowStars = 3;  // room for more stars than a mission gives
// The screen centres its lit stars on their holder and drops the holder this far, below and
// in front of whatever carries it; the layout carries it on a spot that makes up for the drop.
constexpr float kHolderDrop = 0.07f;

// Stars centred on `at`.
void Stars(ui::Parent parent, std::vector<engine::Handle<engine::GameObject>>& stars,
           engine::Handle<engine::GameObject>& holder, Vec2 at, int count) {
    engine::GameObject& spot = engine::GameObject::Create("StarSpot", &parent.Place);
    spot.GetTransform().SetLocalPosition({at.x, at.y + kHolderDrop, -0.01f});
    engine::GameObject& held = engine::GameObject::Create("StarHolder", &spot.GetTransform());
    holder = &held;
    for (int i = 0; i < count; ++i)
        stars.emplace_back(
            &Art(held, "Star" + std::to_string(i + 1), "star", {kStar, kStar}).Owner());
}

void Row(ui::Parent board, MissionCompleteMenu::MissionTabObject& row, int pos,
         const std::string& name) {
    ui::Sprite& back = Art(board, name, "panel_row", kRowSize);
    row.pos = pos;
    row.ParentObject = &back.Owner();
    row.Description = &ui::Label(back, "Description", "", BodyStyle(0.075f, kPlum), {1.35f, 0.2f},
                                 Anchor::Left, {0.1f, 0.06f});
    row.Description->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    row.Progress =
        &Count(back, "Progress", "", {1.0f, 0.12f}, 0.075f, Anchor::Left, {0.1f, -0.11f});
    row.Progress->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    Stars(back, row.Stars, row.StarHolder, {0.62f, 0.0f}, kRowStars);
    row.Complete =
        &Art(back, "Complete", "tick", {0.16f, 0.16f}, Anchor::Right, {-0.04f, -0.06f}).Owner();
    row.Complete->SetActive(false);
}

void Header(ui::Parent board, MissionCompleteMenu::RankObject& header, const std::string& name) {
    ui::Sprite& ribbon = Art(board, name, "ribbon_blue", kHeaderSize);
    header.ParentObject = &ribbon.Owner();
    // The rank's name, then the stars that fill it; what filling it pays hangs below.
    header.Description =
        &ui::Label(ribbon, "Description", "", DisplayStyle(0.11f, OutlineFor("blue"), 0.01f),
                   {0.8f, 0.16f}, Anchor::Center, {-0.25f, 0.02f});
    Stars(ribbon, header.Stars, header.StarHolder, {0.4f, 0.02f}, 3);
    Art(ribbon, "Coin", "coin", {0.09f, 0.09f}, Anchor::Center, {-0.1f, -0.245f});
    header.Rank = &Count(ribbon, "Rank", "", {0.3f, 0.1f}, 0.08f, Anchor::Center, {0.1f, -0.245f});
    header.Rank->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
}

// The badges of the rank levels: a trophy for every tenth, a star for the rest of the first
// fifty, and the note that more are coming beyond.
void Badges(MissionCompleteMenu& screen) {
    auto& badges = screen.Owner().AddComponent<MissionBadges>();
    ui::RectTransform& shelf =
        ui::Element(*screen.Panel, "Badges", {2, 2}, Anchor::Center, {0, -6});
    const auto badge = [&](std::string name, std::string_view sprite) {
        engine::GameObject& icon = Art(shelf, std::move(name), sprite, {1.6f, 1.6f}).Owner();
        icon.SetActive(false);
        return engine::Handle<engine::GameObject>{&icon};
    };
    badges.MoreComingSoon = badge("MoreComingSoon", "badge_new");
    MissionBadges::Badge trophy{{}, badge("Trophy", "trophy")};
    MissionBadges::Badge star{{}, badge("Star", "star")};
    for (int level = 1; level <= 50; ++level)
        (level % 10 == 0 ? trophy : star).LevelsShownAt.push_back(level);
    badges.AllBadges = {trophy, star};
}

}  // namespace

MissionCompleteMenu& BuildMissionComplete(ui::Parent parent, MenuTopBar* topBar) {
    MissionCompleteMenu& screen =
        AddScreen<MissionCompleteMenu>(parent, "MissionCompleteMenu", topBar);
    screen.showTopBar = true;
    ui::Sprite& card =
        Card(*screen.Panel, "Card", {11.0f, 10.4f}, {0, 0.3f}, "pink", "Mission Complete!");
    // Pieces wait to slide in far to the side; the card's window cuts them off meanwhile.
    ui::RectTransform& window =
        ui::Element(card, "Window", {10.6f, 9.4f}, Anchor::Bottom, {0, 0.2f});
    window.SetClipsChildren(true);
    engine::GameObject& board =
        ui::Element(window, "Board", {10.6f / kBoardScale, 9.4f / kBoardScale}).Owner();
    // The places' depth of 2.5 would stand the pieces far behind the card; flattened, they stay
    // just in front of it.
    board.GetTransform().SetLocalScale({kBoardScale, kBoardScale, kBoardDepthScale});
    board.GetTransform().SetLocalPosition({0, 0, -0.2f});
    Header(board, screen.Rank, "Rank");
    Header(board, screen.SlideInRank, "SlideInRank");
    for (int pos = 0; pos < 3; ++pos) {
        Row(board, screen.MissionTabs[std::size_t(pos)], pos, "Mission" + std::to_string(pos + 1));
        Row(board, screen.SlideInMissionsTabs[std::size_t(pos)], pos,
            "SlideInMission" + std::to_string(pos + 1));
    }
    Badges(screen);
    return screen;
}

}  // namespace scenes::store
