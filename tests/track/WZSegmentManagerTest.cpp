/*
 * Fills the chooser's static store by hand, draws from it and reads the queued tiles back. A test
 * puts segments into locations, sets the area, speed or timer that matter to it, and then draws.
 * Put marks the sorted lists stale, and AddSegments sorts them again before it queues tiles in
 * TempData::TileSpawnList. Two clocks matter: the transition timer, which Play advances through
 * Update, and the lock-out of a used segment, which runs out as frames pass. The store, timer and
 * TempData are static, so state set by one step stays until another step changes it.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "menus/NMenuManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/GameRig.h"
#include "track/WZSegmentManager.h"

namespace {

using Segment = WZSegmentManager::WZSegment;
using Location = SegmentSpawnLoc;

// A segment of one tile that bears the segment's name, so the queue shows what was drawn.
std::shared_ptr<Segment> MakeSegment(std::string name, float minSpeed = 0, float maxSpeed = 10,
                                     float lockOut = 0) {
    // The tile copies the name before the next statement moves it into the segment; in the other
    // order the tile would be built from a moved-from string.
    auto tile = std::make_shared<ZQTile>(ZQTile{.Name = name, .Type = enCellType::Run});
    return std::make_shared<Segment>(Segment{.Name = std::move(name),
                                             .Definitions = {tile},
                                             .TimeUntilNextAllowed = lockOut,
                                             .MinSpawnDistance = minSpeed,
                                             .MaxSpawnDistance = maxSpeed});
}

// The chooser's store as the segment loader leaves it: every location present, most empty.
struct Chooser {
    rig::GameRig Game;
    engine::GameObject& Menus = engine::GameObject::Create("Menus");

    Chooser() {
        Menus.AddComponent<NMenuManager>();
        // Assigning through operator[] creates a missing entry and also empties one that already
        // holds segments. The upper bound is included, so Tutorial gets its list too.
        for (int at = int(Location::City); at <= int(Location::Tutorial); ++at)
            WZSegmentManager::Segments[Location{at}] = {};
        WZSegmentManager::HasSortedLists = false;
        SaveData::SetCompletedTutorial(true);
        // The transition timer stands still before the tutorial is completed or outside Playing,
        // so Play could not make a way out due without these two settings.
        TempData::GameState = GameState::Playing;
    }

    void Put(Location location, std::initializer_list<std::shared_ptr<Segment>> segments) {
        // Replaces the location's list rather than adding to it. Lists sorted earlier would still
        // offer the old segments, hence the cleared flag.
        WZSegmentManager::Segments[location] = segments;
        WZSegmentManager::HasSortedLists = false;
    }

    // The name of the tile that one draw queues.
    std::string Draw() {
        // Without the clear, front() could be a tile left by an earlier draw.
        TempData::TileSpawnList.clear();
        WZSegmentManager::AddSegments(1);
        return TempData::TileSpawnList.empty() ? "" : TempData::TileSpawnList.front()->Name;
    }

    // Frames of play with the chooser's timer advanced, as the run controller does.
    void Play(double seconds) {
        // The small tolerance keeps rounding in the summed frame times from adding one frame too
        // many.
        for (double t = 0; t < seconds - 1e-9; t += rig::GameRig::kFrameTime) {
            Game.Frames();
            WZSegmentManager::Update();
        }
    }
};

TEST(SegmentChooser, SortsEachSegmentIntoTheTiersItsSpeedsCover) {
    Chooser chooser;
    chooser.Put(Location::Park,
                {MakeSegment("From 0.5", 0.5f, 0), MakeSegment("0.5 To 0.55", 0.5f, 0.55f),
                 MakeSegment("Default Max", 0.6f)});
    WZSegmentManager::SortSegments();
    const auto& tiers = WZSegmentManager::SortedSegments.at(Location::Park);
    const auto namesIn = [&](std::size_t tier) {
        std::vector<std::string> names;
        for (const auto& segment : tiers[tier]) names.push_back(segment->Name);
        return names;
    };
    using testing::ElementsAre;
    EXPECT_THAT(namesIn(0), ElementsAre());
    EXPECT_THAT(namesIn(1), ElementsAre("From 0.5", "0.5 To 0.55"));
    EXPECT_THAT(namesIn(2), ElementsAre("From 0.5", "0.5 To 0.55"));
    EXPECT_THAT(namesIn(3), ElementsAre("From 0.5", "Default Max"));
    EXPECT_THAT(namesIn(7), ElementsAre("From 0.5", "Default Max"));

    // 0.45 still belongs to tier 0 and 0.46 is the first of these in tier 1. A speed past the last
    // tier, such as 0.9, falls back to tier 0.
    for (const auto& [speed, tier] :
         {std::pair{0.3f, 0u}, {0.45f, 0u}, {0.46f, 1u}, {0.6f, 3u}, {0.9f, 0u}})
        EXPECT_EQ(WZSegmentManager::TierFor(speed), tier) << speed;
}

TEST(SegmentChooser, DrawsFromTheTierOfTheRunSpeedOrElseFromTierZero) {
    Chooser chooser;
    TempData::CurrentSubTheme = enCellSubTheme::City2;
    chooser.Put(Location::City2, {MakeSegment("Slow", 0, 0.45f), MakeSegment("Fast", 0.5f, 0.6f)});
    TempData::PlayerRunSpeed = 0.3f;
    // The pick varies from draw to draw, so one draw could be right by luck; twenty make a wrong
    // candidate show up.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chooser.Draw(), "Slow");
    TempData::PlayerRunSpeed = 0.55f;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(chooser.Draw(), "Fast");

    // The speed is still 0.55, above this segment's maximum of 0.45, so the draw has to fall back
    // to tier 0.
    chooser.Put(Location::City2, {MakeSegment("Slow Only", 0, 0.45f)});
    EXPECT_EQ(chooser.Draw(), "Slow Only");  // the tier's list is empty
}

TEST(SegmentChooser, EveryThirtySecondsOfPlayOneDrawLeavesTheArea) {
    Chooser chooser;
    chooser.Put(Location::City, {MakeSegment("City")});
    chooser.Put(Location::FromCity, {MakeSegment("Leave City")});
    chooser.Put(Location::City2, {MakeSegment("City2")});
    chooser.Put(Location::FromCity2, {MakeSegment("Leave City2")});
    chooser.Put(Location::Tutorial, {MakeSegment("Tutorial")});

    // Default and City1 both draw from City and leave through FromCity; City2 has lists of its
    // own.
    for (const auto& [area, stay, leave] :
         {std::tuple{enCellSubTheme::City2, "City2", "Leave City2"},
          {enCellSubTheme::Default, "City", "Leave City"},
          {enCellSubTheme::City1, "City", "Leave City"}}) {
        TempData::CurrentSubTheme = area;
        // Puts the timer back to zero but keeps the segments, which were put in once before the
        // loop.
        WZSegmentManager::ResetData();
        chooser.Play(29.9);
        EXPECT_EQ(chooser.Draw(), stay);
        // The draw at 29.9 seconds must leave the timer alone: 29.9 + 0.2 = 30.1 is past thirty
        // only if the count went on.
        chooser.Play(0.2);
        EXPECT_EQ(chooser.Draw(), leave);
        EXPECT_EQ(WZSegmentManager::timeSinceTransition, 0);
        EXPECT_EQ(chooser.Draw(), stay);
    }

    // Paused play, the title and the tutorial do not count.
    WZSegmentManager::ResetData();
    // One condition blocks the timer at a time and is undone before the next, so a second counted
    // in any of the three would show in the check at the end.
    TempData::IsPaused = true;
    chooser.Play(1);
    TempData::IsPaused = false;
    TempData::GameState = GameState::MainMenu;
    chooser.Play(1);
    TempData::GameState = GameState::Playing;
    SaveData::SetCompletedTutorial(false);
    chooser.Play(1);
    EXPECT_EQ(WZSegmentManager::timeSinceTransition, 0);

    // Nor has the tutorial a way out: a due draw stays in it.
    TempData::CurrentSubTheme = enCellSubTheme::Tutorial;
    WZSegmentManager::timeSinceTransition = 31;
    EXPECT_EQ(chooser.Draw(), "Tutorial");
}

TEST(SegmentChooser, AUsedSegmentIsLockedOutForItsTimeOfPlay) {
    Chooser chooser;
    TempData::CurrentSubTheme = enCellSubTheme::Park1;
    chooser.Put(Location::Park, {MakeSegment("Pond", 0, 10, 20), MakeSegment("Lawn")});
    std::set<std::string> drawn;
    // Ends on the draw that locks Pond out. Lawn has no lock-out, so there is something to draw
    // until then.
    while (chooser.Draw() != "Pond") {
    }
    // No frame runs between these draws, so none of Pond's twenty seconds pass.
    for (int i = 0; i < 30; ++i) drawn.insert(chooser.Draw());
    EXPECT_EQ(drawn, std::set<std::string>{"Lawn"});

    // Just over the twenty seconds of the lock-out. Update is not called here, so the lock-out
    // ends without it.
    chooser.Game.Run(20.1);
    drawn.clear();
    // The limit of sixty lets the test fail instead of looping for ever if Pond stays locked.
    for (int i = 0; i < 60 && !drawn.contains("Pond"); ++i) drawn.insert(chooser.Draw());
    EXPECT_TRUE(drawn.contains("Pond"));
}

TEST(SegmentChooser, AnAreaWithNothingToDrawQueuesAnEmptyStraightInsteadOfHanging) {
    Chooser chooser;
    TempData::CurrentSubTheme = enCellSubTheme::Park2;
    EXPECT_EQ(chooser.Draw(), "Straight empty");  // the area's lists are empty

    chooser.Put(Location::Park2, {MakeSegment("Locked", 0, 10, 60)});
    EXPECT_EQ(chooser.Draw(), "Locked");
    TempData::TileSpawnList.clear();
    // Asking for three segments must still queue three tiles, so the track gets its full length
    // even with nothing to choose from.
    WZSegmentManager::AddSegments(3);  // every segment is locked out now
    ASSERT_EQ(TempData::TileSpawnList.size(), 3u);
    for (const auto& tile : TempData::TileSpawnList) EXPECT_EQ(tile, ZQTile::StraightEmpty());
    EXPECT_TRUE(chooser.Game.Logged("no usable segment"));

    WZSegmentManager::EditorReset();  // not even an entry for the area
    EXPECT_EQ(chooser.Draw(), "Straight empty");
}

TEST(SegmentChooser, ADueWayOutWithNothingFreeDrawsFromTheAreaItself) {
    Chooser chooser;
    TempData::CurrentSubTheme = enCellSubTheme::Park1;
    chooser.Put(Location::Park, {MakeSegment("Lawn")});
    chooser.Put(Location::FromPark, {MakeSegment("Gate", 0, 10, 60)});
    // Exactly 30 already counts as due.
    WZSegmentManager::timeSinceTransition = 30;
    EXPECT_EQ(chooser.Draw(), "Gate");  // now locked out
    // Gate stays locked for sixty seconds and no frames run, so both due draws fall back to Lawn.
    // The timer returns to 0 all the same, so a failed exit is not tried again on the next draw.
    for (const float due : {30.0f, 45.0f}) {
        WZSegmentManager::timeSinceTransition = due;
        EXPECT_EQ(chooser.Draw(), "Lawn");
        EXPECT_EQ(WZSegmentManager::timeSinceTransition, 0);
    }
    chooser.Put(Location::FromPark, {});  // a way out the level data left empty
    WZSegmentManager::timeSinceTransition = 30;
    EXPECT_EQ(chooser.Draw(), "Lawn");
}

TEST(SegmentChooser, AddingNoSegmentsStillSortsStaleLists) {
    Chooser chooser;
    chooser.Put(Location::City, {MakeSegment("City")});
    TempData::TileSpawnList.clear();
    WZSegmentManager::AddSegments(0);
    EXPECT_TRUE(TempData::TileSpawnList.empty());
    EXPECT_TRUE(WZSegmentManager::HasSortedLists);
    // The helper's default speeds, 0 to 10, cover tier 0, so the one segment must be found there.
    EXPECT_EQ(WZSegmentManager::SortedSegments.at(Location::City)[0].size(), 1u);
}

}  // namespace
