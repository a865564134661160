#pragma once

#include <vector>

#include "gallery/ContactSheet.h"

namespace tools {

// The store and reward screens as the game builds them, on a save of the sheet's own, at the
// smallest screen the game runs on.
std::vector<Shot> StoreScreenShots();
// The customisation screen on each of its tabs.
std::vector<Shot> DressUpShots();
// The gift box and the mega box, closed, bursting and with their prizes.
std::vector<Shot> GiftBoxShots();
// Each model a box can give.
std::vector<Shot> PrizeModelShots();
// The prize wheel at rest, turning and stopped on what it paid.
std::vector<Shot> WheelShots();
// The twelve-day calendar as its stamps come, and at the Reindeer's reveal.
std::vector<Shot> CalendarShots();
// Free coins and gems, and the prizes panel in both country variants.
std::vector<Shot> FreeRewardShots();
// The mission-complete screen as a completed mission's star flies to the rank.
std::vector<Shot> MissionCompleteShots();
// Some of them on the biggest screen, to see that the art stays crisp.
std::vector<Shot> StoreLargeShots();

}  // namespace tools
