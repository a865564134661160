/*
 * Finds a mission of each wanted kind in the table, makes those three the current missions through
 * the save, and later reads their progress back from the same table entries.
 */
#include "runner/support/MissionWatch.h"

#include <stdexcept>

#include "save/SaveData.h"

namespace runnertest {

MissionWatch::MissionWatch(std::array<MissionType, 3> kinds) : m_Kinds(kinds) {
    for (std::size_t slot = 0; slot < 3; ++slot) {
        int found = -1;
        // The search stops at the first match, so of several missions of one kind the earliest is
        // used.
        for (int i = 0; i < Mission::kMissionCount && found < 0; ++i)
            if (Mission::MissionList[std::size_t(i)].Type() == kinds[slot]) found = i;
        if (found < 0) throw std::logic_error("no mission of that kind in the table");
        m_Slots[slot] = found;
    }
    // The indices are saved before UpdateCurrentMissionSet, which is given no arguments to learn
    // them from.
    SaveData::SetIntSecure("CurrentMissionA", m_Slots[0]);
    SaveData::SetIntSecure("CurrentMissionB", m_Slots[1]);
    SaveData::SetIntSecure("CurrentMissionC", m_Slots[2]);
    Mission::UpdateCurrentMissionSet();
}

const Mission& MissionWatch::Slot(MissionType kind) const {
    for (std::size_t slot = 0; slot < 3; ++slot)
        if (m_Kinds[slot] == kind) return Mission::MissionList[std::size_t(m_Slots[slot])];
    throw std::logic_error("that kind is not watched");
}

float MissionWatch::Progress(MissionType kind) const { return Slot(kind).Progress(); }
bool MissionWatch::Complete(MissionType kind) const { return Slot(kind).IsComplete(); }

}  // namespace runnertest
