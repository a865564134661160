/*
 * Checks the weighted draw and the prize table it serves. ItemAt is given fixed numbers, which
 * pins down where one prize's share ends and the next begins, while GetRandomCardReward is tried
 * over many seeded draws and for the entry it returns.
 */
#include <array>
#include <map>

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "save/CardRewardsManager.h"

namespace {

using Reward = CardRewards::RewardType;

TEST(PrizeTable, ADrawLandsOnThePrizeWhoseShareOfTheTotalItFallsIn) {
    const CardRewardsManager manager;
    // A share includes its lower bound but not its upper one: 39.99 still falls to coins500, while
    // 40 already belongs to coins2k.
    const struct {
        float R;
        Reward Prize;
    } cases[] = {
        {0, Reward::coins100},
        {39.99f, Reward::coins500},
        {40, Reward::coins2k},
        {47.5f, Reward::gems3},
        {99.99f, Reward::superBoost},
        {100, Reward::coins100},  // the very top of the range falls back to the first prize
    };
    for (const auto& c : cases) {
        const CardRewards& drawn =
            GetRandomFromWeightedList::ItemAt<CardRewards>(manager.cardRewards, c.R);
        EXPECT_EQ(drawn.Reward, c.Prize) << c.R;
    }
    EXPECT_FLOAT_EQ(GetRandomFromWeightedList::GetTotalWeight<CardRewards>(manager.cardRewards),
                    100);
}

TEST(PrizeTable, AnItemOfNoWeightIsOnlyEverTheFallback) {
    const std::array items{CardRewards{Reward::shield, 0}, CardRewards{Reward::gems5, 0},
                           CardRewards{Reward::coins100, 1}};
    // Even 0 has to pass over the two weightless items in front. Only 1, the whole total, lies
    // beyond the last share and falls back to the first item.
    for (const float r : {0.0f, 0.5f, 0.999f})
        EXPECT_EQ(GetRandomFromWeightedList::ItemAt<CardRewards>(items, r).Reward,
                  Reward::coins100);
    EXPECT_EQ(GetRandomFromWeightedList::ItemAt<CardRewards>(items, 1).Reward, Reward::shield);
}

TEST(PrizeTable, PrizesComeUpAsOftenAsTheirWeightsSay) {
    // A fixed seed makes each run count the same draws. With 40000 of them a share strays by at
    // most about 0.0025 (one standard deviation), so 0.01 leaves ample room.
    engine::Random::Seed(7);
    const CardRewardsManager manager;
    constexpr int kDraws = 40000;
    std::map<Reward, int> counts;
    for (int i = 0; i < kDraws; ++i) ++counts[manager.GetRandomCardReward().Reward];
    for (const CardRewards& prize : manager.cardRewards)
        EXPECT_NEAR(counts[prize.Reward] / double(kDraws), prize.chance / 100.0, 0.01)
            << int(prize.Reward);
}

TEST(PrizeTable, TheDrawHandsBackTheTablesOwnEntryAndTheLatestManagerIsPublished) {
    const CardRewardsManager first;
    {
        const CardRewardsManager second;
        EXPECT_EQ(CardRewardsManager::Instance, &second);
        const CardRewards& drawn = second.GetRandomCardReward();
        // An address inside the table's array shows that a reference to the entry comes back, not
        // one to a copy.
        EXPECT_GE(&drawn, second.cardRewards.data());
        EXPECT_LT(&drawn, second.cardRewards.data() + second.cardRewards.size());
    }
    EXPECT_EQ(CardRewardsManager::Instance, nullptr);
}

}  // namespace
