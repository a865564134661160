#pragma once

#include <array>

#include "save/Mission.h"

namespace runnertest {

// Puts a mission of each kind in the three slots, so that a test can read how much of each a run
// reported. Missions that complete stop at their goal.
class MissionWatch {
public:
    explicit MissionWatch(std::array<MissionType, 3> kinds);
    float Progress(MissionType kind) const;
    bool Complete(MissionType kind) const;

private:
    const Mission& Slot(MissionType kind) const;
    std::array<MissionType, 3> m_Kinds;
    std::array<int, 3> m_Slots{};
};

}  // namespace runnertest
