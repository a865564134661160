#include <string>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/StoreStage.h"
#include "save/SaveData.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "services/PluginInterface.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/FreshProcess.h"
#include "support/ServicesProcess.h"
#include "support/TempFolder.h"

namespace {

using stage::StoreStage;

constexpr int kSugarLump = 6;  // sold for gems in Germany alone
constexpr int kBoxes = 30;     // enough openings for every kind of small prize to turn up

// What one box paid, in the things whose prizes differ by country.
struct Paid {
    int Shields = 0, HeadStarts = 0, Collectibles = 0;
};

Paid Stock() {
    return {SaveData::Helmet(), SaveData::SuperBoost(), SaveData::HorseShoes() + SaveData::Horns()};
}

// The feed read as the boot scene reads it, so the country is the one the services say.
void ReadTheFeed(StoreStage& store) {
    PluginInterface::HouseAdInstance().GetXMLFromServer(true);
    ASSERT_TRUE(store.menus.game.RunUntilReplied(
        [] { return PluginInterface::HouseAdInstance().downloaded; }));
}

// Opens boxes of one kind by real taps, and sums up what they paid.
template <class Box>
Paid OpenBoxes(StoreStage& store, Box& box, void (NMenuManager::*push)(bool), int count) {
    Paid most;
    for (int i = 0; i < count; ++i) {
        (store.menus.menus->*push)(true);
        store.Settle();
        const Paid before = Stock();
        store.menus.TapOn(*box.tapBtn);
        const Paid after = Stock();
        most.Shields = std::max(most.Shields, after.Shields - before.Shields);
        most.HeadStarts = std::max(most.HeadStarts, after.HeadStarts - before.HeadStarts);
        most.Collectibles += after.Collectibles - before.Collectibles;
        store.menus.game.Run(1.1);
        store.menus.TapOn(*box.continueBtn);
        store.Settle();
    }
    return most;
}

// The services as ./play starts them, writing their addresses into the game's settings, and the
// game started on that data folder.
void PlayIn(const char* country, bool germany) {
    const rig::TempFolder data;
    const rig::ServicesProcess services{
        (data / "services").string(),
        {"--country", country, "--keys", (data / "resources" / "Keys.json").string()}};
    StoreStage store{data.Path()};
    ReadTheFeed(store);
    EXPECT_EQ(PluginInterface::HouseAdInstance().m_CountryCode, country);

    store.Open(&NMenuManager::DisplayPrizeMenu);
    EXPECT_EQ(store.prizes->isGermany->ActiveSelf(), germany);
    EXPECT_EQ(store.prizes->notGermany->ActiveSelf(), !germany);
    EXPECT_EQ(ZQConsentForm::isGermany(), germany) << "and it is stored";
    store.menus.PressBack();
    store.Settle();

    // Germany's small prizes come double, and shields and head starts stand in for the
    // collectibles.
    const Paid boxes = OpenBoxes(store, *store.giftBox, &NMenuManager::PushGiftBoxMenu, kBoxes);
    EXPECT_EQ(std::max(boxes.Shields, boxes.HeadStarts), germany ? 2 : 1);
    if (germany) {
        EXPECT_EQ(boxes.Collectibles, 0);
    }
    const Paid megaBoxes =
        OpenBoxes(store, *store.megaBox, &NMenuManager::PushMegaGiftBoxMenu, kBoxes);
    if (germany) {
        EXPECT_EQ(megaBoxes.Collectibles, 0);
    }

    store.Open(&NMenuManager::DisplayCharacterSelect);
    store.menus.TapOn(*store.pets->petBtns[kSugarLump]);
    EXPECT_EQ(store.pets->coin->SpriteName() == "pet_gem", germany);
}

TEST(Country, TheLocalServicesCountryPicksThePrizesBoxesAndPetPricesOfGermanyOrElsewhere) {
    for (const auto& [country, germany] : {std::pair{"DE", true}, std::pair{"GB", false}}) {
        SCOPED_TRACE(country);
        // Named in the capture, as clang 14 cannot capture a structured binding.
        EXPECT_TRUE(rig::InFreshProcess(
            [country = country, germany = germany] { PlayIn(country, germany); }));
    }
}

}  // namespace
