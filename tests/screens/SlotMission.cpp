/*
 * Stores the index of a matching mission as the current one, then refreshes the current set, which
 * has to follow the write.
 */
#include "screens/SlotMission.h"

#include <gtest/gtest.h>

#include "save/SaveData.h"

namespace test {

Mission& SlotMission(MissionType type) {
    for (std::size_t i = 0; i < Mission::MissionList.size(); ++i) {
        if (Mission::MissionList[i].Type() != type) continue;
        SaveData::SetIntSecure("CurrentMissionA", std::int32_t(i));
        Mission::UpdateCurrentMissionSet();
        return Mission::MissionList[i];
    }
    // Entry 0 only satisfies the reference return; the slot stays as it was.
    ADD_FAILURE() << "no mission of kind " << int(type);
    return Mission::MissionList[0];
}

}  // namespace test
