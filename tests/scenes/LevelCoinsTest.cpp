#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "track/Coin.h"
#include "track/WZSegmentManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

// The coins of the shipped level show the way: a coin inside something that stops the pet would
// lead it into a crash.

namespace scenes_test {
namespace {

// How far along the track a coin is taken from: one this close before or after a hit box is
// taken only by running into it.
constexpr float kPickupReach = 0.5f;
// Coins are looked at this far ahead of the pet, before it can take them.
constexpr float kLookAhead = 3;

TEST(ShippedCoins, NoCoinLiesInsideAnObstacleThatStopsThePet) {
    RealRun run({.ShippedLevel = true});
    // Every tile of the four areas on one track, in file order. A way out of an area would
    // change the area half way, so those stay out.
    auto everything = std::make_shared<WZSegmentManager::WZSegment>();
    everything->Name = "Every tile";
    std::set<const ZQTile*> tiles;
    for (const auto& [location, list] : WZSegmentManager::Segments)
        for (const auto& segment : list)
            for (const auto& tile : segment->Definitions)
                if (location != SegmentSpawnLoc::Tutorial &&
                    tile->Type != enCellType::AreaTransition && tiles.insert(tile.get()).second)
                    everything->Definitions.push_back(tile);
    ASSERT_GE(tiles.size(), 80u);
    for (auto& [location, list] : WZSegmentManager::Segments) list = {everything};
    WZSegmentManager::HasSortedLists = false;
    run.Track().IsInvincible = true;  // the pet only carries the track along
    run.BackToTitle();
    run.PlayRunning();

    // Each coin is looked at as the pet comes up to it, where moving obstacles have got to by
    // then.
    std::set<const ZQTile*> passed;
    int coins = 0;
    float lookedTo = run.Pet().z + kLookAhead;
    run.Game.RunUntil(
        [&] {
            const float lookTo = run.Pet().z + kLookAhead;
            for (const auto& cell : run.Track().m_cells) {
                const ZQTile* tile = cell->TileDefinition.get();
                if (!tile || !cell->HasInitialized) continue;
                for (const auto& coin : cell->m_Coins) {
                    if (!coin || coin->Position.z <= lookedTo || coin->Position.z > lookTo)
                        continue;
                    ++coins;
                    for (float along : {-kPickupReach, 0.f, kPickupReach}) {
                        const engine::Vec3 at = coin->Position + engine::Vec3{0, 0, along};
                        EXPECT_EQ(cell->CheckIfCollideWithAnObstacle(at), nullptr)
                            << "a coin of \"" << tile->Name << "\" at "
                            << fmt::format("{:.2f}", coin->Position.z - cell->CellPosition.z)
                            << " in lane x " << coin->Position.x;
                    }
                }
                if (cell.get() == TempData::PlayerCurrentCell.get()) passed.insert(tile);
            }
            lookedTo = lookTo;
            return passed.size() >= tiles.size();
        },
        900);
    EXPECT_EQ(passed.size(), tiles.size());
    EXPECT_GT(coins, 500);
}

}  // namespace
}  // namespace scenes_test
