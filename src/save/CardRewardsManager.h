#pragma once

#include <array>
#include <cstdint>

#include "save/GetRandomFromWeightedList.h"

// One prize of the prize wheel and its weight.
class CardRewards final : public WeightedInterface {
public:
    // The amounts are what the wheel shows and grants.
    enum class RewardType : std::int32_t {
        coins5k = 0,  // 5000 coins
        coins2k = 1,
        coins500 = 2,
        coins100 = 3,
        gems5 = 4,
        gems3 = 5,
        gems50 = 6,
        shield = 7,      // one rainbow shield
        superBoost = 8,  // one head start
    };

    constexpr CardRewards(RewardType rewardType, float weight)
        : Reward(rewardType), chance(weight) {}
    float Chance() const override { return chance; }

    RewardType Reward;
    float chance;
};

// The prize wheel's table. The wheel screen makes one each time it starts and keeps it; the
// latest one made is published in Instance for as long as it lives.
class CardRewardsManager final {
public:
    using enum CardRewards::RewardType;

    // The weights sum to 100, so each is the prize's chance in percent. The draw walks them in
    // this order.
    std::array<CardRewards, 9> cardRewards{{
        {coins100, 20},
        {coins500, 20},
        {coins2k, 5},
        {coins5k, 2.5f},
        {gems3, 20},
        {gems5, 20},
        {gems50, 2.5f},
        {shield, 5},
        {superBoost, 5},
    }};

    static inline CardRewardsManager* Instance = nullptr;

    CardRewardsManager() { Instance = this; }
    ~CardRewardsManager() {
        if (Instance == this) Instance = nullptr;
    }
    CardRewardsManager(const CardRewardsManager&) = delete;
    CardRewardsManager& operator=(const CardRewardsManager&) = delete;

    // One weighted draw: the table's own entry, not a copy.
    const CardRewards& GetRandomCardReward() const {
        return GetRandomFromWeightedList::GetRandomItem<CardRewards>(cardRewards);
    }
};
