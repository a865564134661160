#pragma once

#include "save/Mission.h"

namespace test {

// Puts the table's first mission of that kind in slot A, as if the player had reached it, and
// returns it, so a test can watch what the game reports of that kind.
Mission& SlotMission(MissionType type);

}  // namespace test
