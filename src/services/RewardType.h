#pragma once

#include <string_view>

// What a rewarded video pays for.
enum class RewardType {
    Resurrection = 0,
    TrialRun = 1,
    Coins = 2,
    Gems = 3,
    SpinWheel = 4,
    Shield = 5
};

std::string_view RewardTypeName(RewardType type);
