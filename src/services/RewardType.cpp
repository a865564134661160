/*
 * Maps each reward kind to a fixed name for log text; a value outside the enumeration falls past
 * the switch and gives "Unknown".
 */
#include "services/RewardType.h"

std::string_view RewardTypeName(RewardType type) {
    switch (type) {
        case RewardType::Resurrection:
            return "Resurrection";
        case RewardType::TrialRun:
            return "TrialRun";
        case RewardType::Coins:
            return "Coins";
        case RewardType::Gems:
            return "Gems";
        case RewardType::SpinWheel:
            return "SpinWheel";
        case RewardType::Shield:
            return "Shield";
    }
    return "Unknown";
}
