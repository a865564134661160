#include <algorithm>
#include <array>
#include <set>
#include <string>

#include <gmock/gmock.h>

#include "track/LevelFixture.h"
#include "track/LevelNames.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"

// The level the game ships, read by the game's own loaders from the files in assets/.

namespace track_test {
namespace {

constexpr std::array kAreas{SegmentSpawnLoc::City, SegmentSpawnLoc::City2, SegmentSpawnLoc::Park,
                            SegmentSpawnLoc::Park2};
constexpr std::array kWaysOut{SegmentSpawnLoc::FromCity, SegmentSpawnLoc::FromCity2,
                              SegmentSpawnLoc::FromPark, SegmentSpawnLoc::FromPark2};
// Play keeps the run speed between 0.3 and 0.6, so it reaches the first four tiers only.
constexpr std::size_t kTiersInPlay = 4;

// Loads the level as the run controller does at start-up: the tiles, then the segments.
struct Shipped : LevelFixture {
    Shipped() {
        WZSegmentManager::EditorReset();
        ZQTileLoader::Load("ServerData_tiles");
        ZQSegmentLoader::Load("ServerData_segments");
    }
};

const WZSegmentManager::SegmentList& At(SegmentSpawnLoc location) {
    return WZSegmentManager::Segments.at(location);
}

TEST(ShippedLevel, LoadsThroughTheGameLoadersWithoutAnError) {
    Shipped level;
    EXPECT_FALSE(level.LoggedAnyError());
    EXPECT_GE(ZQTileLoader::tileList()->size(), 100u);
    std::set<const WZSegmentManager::WZSegment*> segments;
    for (const auto& [location, list] : WZSegmentManager::Segments)
        for (const auto& segment : list) {
            // A segment of no particular place would be in every list, the tutorial's too.
            EXPECT_TRUE(segments.insert(segment.get()).second)
                << segment->Name << " is in more than one place";
        }
    EXPECT_GE(segments.size(), 80u);
}

TEST(ShippedLevel, EveryAreaHasTwelveSegmentsInEveryTierThatPlayReaches) {
    Shipped level;
    WZSegmentManager::SortSegments();
    for (SegmentSpawnLoc area : kAreas)
        for (std::size_t tier = 0; tier < kTiersInPlay; ++tier)
            EXPECT_GE(WZSegmentManager::SortedSegments.at(area)[tier].size(), 12u)
                << MemberName(area) << " tier " << tier;
}

TEST(ShippedLevel, EveryWayOutOfAnAreaEndsInAnAreaTransition) {
    Shipped level;
    for (SegmentSpawnLoc wayOut : kWaysOut) {
        EXPECT_GE(At(wayOut).size(), 2u) << MemberName(wayOut);
        for (const auto& segment : At(wayOut)) {
            ASSERT_FALSE(segment->Definitions.empty()) << segment->Name;
            EXPECT_EQ(segment->Definitions.back()->Type, enCellType::AreaTransition)
                << segment->Name;
        }
    }
    // Anywhere else a transition would cut its segment short where the area changes.
    for (SegmentSpawnLoc area : kAreas)
        for (const auto& segment : At(area))
            for (const auto& tile : segment->Definitions)
                EXPECT_NE(tile->Type, enCellType::AreaTransition) << segment->Name;
}

// A segment opens with half a tile in which the pet can reach any lane, and closes with half a
// tile of breather: whatever came before, the next can follow, and a hard stretch ends in a rest.
TEST(ShippedLevel, EverySegmentOpensAndClosesOnHalfATileOfOpenRoad) {
    Shipped level;
    auto reaches = [](const ZQTile& tile, auto&& out) {
        for (const WZObstacleDefinition& obstacle : tile.Obstacles)
            for (const engine::Vec3& node : obstacle.PositionNodes)
                if (out(node.z)) return true;
        return false;
    };
    int segments = 0;
    for (SegmentSpawnLoc area : kAreas)
        for (const auto& segment : At(area)) {
            ++segments;
            EXPECT_FALSE(reaches(*segment->Definitions.front(), [](float z) { return z < 0; }))
                << segment->Name << " opens on an obstacle";
            EXPECT_FALSE(reaches(*segment->Definitions.back(), [](float z) { return z > 0; }))
                << segment->Name << " closes on an obstacle";
        }
    EXPECT_GT(segments, 0) << "the shipped level has no segment to look at";
}

TEST(ShippedLevel, UsesEveryObstacleKind) {
    Shipped level;
    std::set<WZObstacleType> used;
    for (const auto& [name, tile] : *ZQTileLoader::tileList())
        for (const WZObstacleDefinition& obstacle : tile->Obstacles) used.insert(obstacle.Type);
    for (const EnumMember<WZObstacleType>& kind : MembersOf<WZObstacleType>())
        EXPECT_TRUE(used.contains(kind.Value)) << kind.Name;
}

TEST(ShippedLevel, TheTutorialIsOneSegmentThatTeachesEveryStepInOrder) {
    const Shipped level;
    ASSERT_EQ(At(SegmentSpawnLoc::Tutorial).size(), 1u);
    const auto& tiles = At(SegmentSpawnLoc::Tutorial).front()->Definitions;
    // The endings the runner and the heads-up display look for, in the order they are taught.
    const std::array<std::string, 12> steps{
        "Introduction", "Coins",     "Swipe Left", "Swipe Right",   "Jumping", "Sliding",
        "Swipe Left 2", "Jumping 2", "Sliding 2",  "Invincibility", "Coins",   "End"};
    auto next = tiles.begin();
    for (const std::string& step : steps) {
        next = std::find_if(next, tiles.end(),
                            [&](const auto& tile) { return tile->Name.ends_with(step); });
        ASSERT_NE(next, tiles.end()) << "no \"" << step << "\" step in its place";
        ++next;
    }
    for (const auto& tile : tiles) EXPECT_TRUE(tile->Name.starts_with("Tut")) << tile->Name;
}

}  // namespace
}  // namespace track_test
