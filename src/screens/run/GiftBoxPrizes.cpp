/*
 * Turns three random numbers into a prize for the gift box or the mega box, then pays that prize
 * into the save. Number a picks the tier, b the item within the collectible and small tiers, and c
 * the item in the big tier. Drawing changes nothing in the save; paying is a separate step, so a
 * caller must pass the drawn prize to Grant for the player to receive it. The name and model
 * lookups work from the same prize value, so what the screen shows matches what was paid.
 */
#include "screens/run/GiftBoxPrizes.h"

#include <string>

#include "engine/core/Random.h"
#include "platform/Analytics.h"
#include "save/Mission.h"
#include "save/SaveData.h"

namespace GiftBoxPrizes {

namespace {

// Exclusive upper bound of a. With the header's limits, 500,000 values fall in the collectible
// tier, 350,000 in the small and 150,000 in the big: 50, 35 and 15 percent.
constexpr int kDrawRange = 1'000'000;
constexpr int kSmallCoins = 500;
constexpr int kBigCoins = 5000;

// Pet ids of the pets whose ownership the draws read.
constexpr int kDonkey = 2;
constexpr int kShadow = 4;
// Snowy, Sugar Lump and Sweetie are also the pets Grant can unlock; Shadow and the donkey are only
// read here.
constexpr int kSnowy = 5;
constexpr int kSugarLump = 6;
constexpr int kSweetie = 7;

// Any b other than 0 or 1 gives the head start, so b must stay within 0 to 2 for even odds. The
// germany flag doubles the item but leaves the coins alone.
Prize Small(int b, bool germany) {
    if (b == 0) return Prize::SmallCoins;
    if (b == 1) return germany ? Prize::DoubleShield : Prize::Shield;
    return germany ? Prize::DoubleHeadStart : Prize::HeadStart;
}

Prize Big(int c) { return c == 1 ? Prize::Gem : Prize::BigCoins; }

// The jackpot doesn't come through here, because its mission progress differs from the coins it
// pays.
void AddCoins(int coins) {
    SaveData::SetCoins(SaveData::Coins() + coins);
    SaveData::SaveCoins();
    Mission::AddProgressToMissions(MissionType::GiftBoxCoins, float(coins));
    platform::Analytics::EarnCurrency("coins", std::to_string(coins));
}

// One more of a collectible, and its pet once the count reaches the pet's price.
void AddCollectible(std::int32_t (*count)(), void (*setCount)(std::int32_t), int needed, int pet) {
    setCount(count() + 1);
    // The count is read again after the increment, so the collectible that reaches the price
    // unlocks the pet at once: the 25th carrot unlocks Snowy. Later ones just set the same flag
    // again.
    if (count() >= needed) SaveData::SetPetUnlocked(pet, true);
}

}  // namespace

Draw Draw::Random() {
    return {engine::Random::Range(0, kDrawRange), engine::Random::Range(0, 3),
            engine::Random::Range(0, 2)};
}

Owned Owned::FromSave() {
    // The order must match the fields of Owned. The third is true only when all three pets are
    // owned.
    return {SaveData::PetUnlocked(kSnowy), SaveData::PetUnlocked(kSugarLump),
            SaveData::PetUnlocked(kSweetie) && SaveData::PetUnlocked(kShadow) &&
                SaveData::PetUnlocked(kDonkey)};
}

Prize GiftBox(const Draw& draw, bool germany) { return GiftBox(draw, germany, Owned::FromSave()); }

// Depends on its arguments alone, so a given draw and ownership always yield the same prize.
Prize GiftBox(const Draw& draw, bool germany, const Owned& owned) {
    if (draw.a == 0) return Prize::Jackpot;
    // Once all three pets are owned, these draws fall through to the last line and become small
    // prizes: a = 200,000 with b = 0 then gives 500 coins instead of a carrot.
    if (draw.a <= kLastCollectible && !owned.SweetieShadowAndDonkey) {
        const bool snowyOwned = owned.Snowy;
        if (germany) {
            if (draw.b == 0) return snowyOwned ? Prize::Shield : Prize::Carrot;
            return draw.b == 1 ? Prize::Shield : Prize::HeadStart;
        }
        if (draw.b == 0 && !snowyOwned) return Prize::Carrot;
        // A b of 0 gets here only when Snowy is owned, and is then treated like 1: a horseshoe
        // until Sugar Lump is owned, a horn afterwards.
        if (draw.b == 2 || owned.SugarLump) return Prize::Horn;
        return Prize::HorseShoe;
    }
    return draw.a <= kLastSmall ? Small(draw.b, germany) : Big(draw.c);
}

Prize MegaBox(const Draw& draw, bool germany) {
    // A draw of 0 has no special case here and counts as an ordinary collectible.
    if (draw.a <= kLastCollectible) {
        if (draw.b == 0) return Prize::Carrot;
        if (germany) return draw.b == 1 ? Prize::Shield : Prize::HeadStart;
        return draw.b == 1 ? Prize::HorseShoe : Prize::Horn;
    }
    return draw.a <= kLastSmall ? Small(draw.b, germany) : Big(draw.c);
}

void Grant(Prize prize) {
    switch (prize) {
        case Prize::Jackpot:
            SaveData::SetCoins(SaveData::Coins() + kJackpotCoins);
            SaveData::SaveCoins();
            platform::Analytics::EarnCurrency("coins", std::to_string(kJackpotCoins));
            Mission::AddProgressToMissions(MissionType::GiftBoxCoins, kJackpotMissionProgress);
            return;
        case Prize::Carrot:
            AddCollectible(&SaveData::Carrots, &SaveData::SetCarrots, kCarrotsForSnowy, kSnowy);
            return;
        case Prize::HorseShoe:
            AddCollectible(&SaveData::HorseShoes, &SaveData::SetHorseShoes, kHorseShoesForSugarLump,
                           kSugarLump);
            return;
        case Prize::Horn:
            AddCollectible(&SaveData::Horns, &SaveData::SetHorns, kHornsForSweetie, kSweetie);
            return;
        case Prize::SmallCoins:
            AddCoins(kSmallCoins);
            return;
        case Prize::BigCoins:
            AddCoins(kBigCoins);
            return;
        case Prize::Gem:
            SaveData::SetGems(SaveData::Gems() + 1);
            platform::Analytics::EarnCurrency("gems", "1");
            return;
        case Prize::Shield:
        case Prize::DoubleShield:
            // Both shield prizes share this step, and the prize itself decides between one and
            // two; the head starts below work the same way.
            SaveData::SetHelmet(SaveData::Helmet() + (prize == Prize::Shield ? 1 : 2));
            return;
        case Prize::HeadStart:
        case Prize::DoubleHeadStart:
            SaveData::SetSuperBoost(SaveData::SuperBoost() + (prize == Prize::HeadStart ? 1 : 2));
            return;
    }
}

// The amounts are written out as text, so a change to a coin constant or a payout in Grant needs
// the same change here.
std::string_view Name(Prize prize) {
    switch (prize) {
        case Prize::Jackpot:
            return "100,000 coins";
        case Prize::Carrot:
            return "a carrot";
        case Prize::HorseShoe:
            return "a horseshoe";
        case Prize::Horn:
            return "a horn";
        case Prize::SmallCoins:
            return "500 coins";
        case Prize::BigCoins:
            return "5,000 coins";
        case Prize::Gem:
            return "1 gem";
        case Prize::Shield:
            return "1 rainbow shield";
        case Prize::DoubleShield:
            return "2 rainbow shields";
        case Prize::HeadStart:
            return "1 head start";
        case Prize::DoubleHeadStart:
            return "2 head starts";
    }
    return "";
}

// The pointer leads into this Models object and is valid only as long as it lives. Callers must
// handle null, which the jackpot returns.
const engine::Template* Models::Of(Prize prize) const {
    switch (prize) {
        case Prize::Jackpot:
            return nullptr;
        case Prize::Carrot:
            return &CarrotTemplate;
        case Prize::HorseShoe:
            return &BoneTemplate;
        case Prize::Horn:
            return &FishTemplate;
        case Prize::SmallCoins:
            return &SmallCoinTemplate;
        case Prize::BigCoins:
            return &BigCoinTemplate;
        case Prize::Gem:
            return &GemTemplate;
        case Prize::Shield:
            return &ShieldTemplate;
        case Prize::DoubleShield:
            return &DoubleShieldTemplate;
        case Prize::HeadStart:
            return &HeadStartTemplate;
        case Prize::DoubleHeadStart:
            return &DoubleHeadStartTemplate;
    }
    return nullptr;
}

}  // namespace GiftBoxPrizes
