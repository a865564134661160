#pragma once

#include <array>
#include <string_view>

#include "engine/core/Template.h"

// What gift boxes hold, how a box draws its prize and how a prize is paid, written once for the
// gift box and the mega box.
namespace GiftBoxPrizes {

enum class Prize {
    Jackpot,  // 100,000 coins, in the gift box alone
    Carrot,
    HorseShoe,
    Horn,
    SmallCoins,  // 500
    BigCoins,    // 5,000
    Gem,
    Shield,
    DoubleShield,
    HeadStart,
    DoubleHeadStart,
};

// A draw's random numbers: a from 0 to 999,999, b from 0 to 2 and c from 0 to 1.
struct Draw {
    int a = 0;
    int b = 0;
    int c = 0;
    static Draw Random();
};
// Draws at and below this number are collectibles; above it, up to kLastSmall, small prizes;
// the rest big ones. The gift box's draw of 0 is the jackpot.
inline constexpr int kLastCollectible = 499'999;
inline constexpr int kLastSmall = 849'999;
inline constexpr int kJackpotCoins = 100'000;
// The jackpot counts toward the gift-box coin missions far beyond its coins.
inline constexpr float kJackpotMissionProgress = 1'000'000;

// The pets whose ownership the gift box's draw reads.
struct Owned {
    bool Snowy = false;
    bool SugarLump = false;
    bool SweetieShadowAndDonkey = false;
    static Owned FromSave();
};
// The gift box's prize. The collectibles stop once Sweetie, Shadow and the donkey are all owned.
Prize GiftBox(const Draw& draw, bool germany, const Owned& owned);
Prize GiftBox(const Draw& draw, bool germany);
// One of the mega box's three prizes; it has no jackpot, and gives collectibles whatever is owned.
Prize MegaBox(const Draw& draw, bool germany);

// Pays the prize into the save at once (a collectible that reaches its pet's count unlocks the
// pet) and reports it, so leaving the screen early never loses it.
void Grant(Prize prize);

// What the prize is called where the player reads it: "500 coins", "a carrot".
std::string_view Name(Prize prize);

// The model the screen shows for each prize but the jackpot.
struct Models {
    engine::Template CarrotTemplate, BoneTemplate, FishTemplate, SmallCoinTemplate, BigCoinTemplate,
        GemTemplate, ShieldTemplate, DoubleShieldTemplate, HeadStartTemplate,
        DoubleHeadStartTemplate;

    const engine::Template* Of(Prize prize) const;
};

// The counts that unlock the collectible pets.
inline constexpr int kCarrotsForSnowy = 25;
inline constexpr int kHorseShoesForSugarLump = 100;
inline constexpr int kHornsForSweetie = 500;

}  // namespace GiftBoxPrizes
