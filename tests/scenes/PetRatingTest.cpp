// The rating prompt that the pet selection offers once a pet is bought, on the game's interface.

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuCharacterSelect.h"
#include "platform/PreferenceStore.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"
#include "services/NativeManager.h"
#include "services/PluginInterface.h"
#include "services/rating/Rate1.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using screenstage::ScreenStage;
using testing::HasSubstr;

constexpr int kDonkey = 2;
// PetShop starts with 2 * 25,000 + 100,000 = 150,000 coins, so a purchase isn't refused for want
// of money.
constexpr int kDonkeyPrice = 25000;
constexpr int kPanda = 3;  // a coin pet too

// The member order matters: stage is constructed first, and only then does pets dereference the
// menu manager. Swapping the two would read the manager before this fixture has set up its stage.
struct PetShop {
    ScreenStage stage;
    MenuCharacterSelect& pets = *NMenuManager::Manager->m_MenuCharacterSelect;

    explicit PetShop(const screenstage::Setup& setup) : stage(setup) {
        SaveData::SetCoins(2 * kDonkeyPrice + 100'000);
        NMenuManager::Manager->DisplayCharacterSelect();
        stage.game.Run(1);
    }
    void Buy(int pet) {
        stage.TapOn(*pets.petBtns[std::size_t(pet)]);
        stage.TapOn(*pets.buyBtn);
        stage.game.Frames();
    }
    // The null test comes first, so a prompt that was never created counts as not offered.
    bool Offered() const { return pets.Rate1 && pets.Rate1->ActiveInHierarchy(); }
};

TEST(PetRating, ABoughtPetOffersTheRatingPromptUntilThePlayerHasRated) {
    // The folder is made outside both child processes and handed to each as its data root. It is
    // the only thing they share, so what the second knows of the rating has to come off the disk.
    const rig::TempFolder save;
    const screenstage::Setup setup{
        .rig = {.DataRoot = save.Path()},
        .keys = R"({"Links": {"Store": "https://store.scamperly.example"}})"};
    EXPECT_TRUE(rig::InFreshProcess([&] {
        PetShop shop{setup};
        shop.Buy(kDonkey);
        ASSERT_TRUE(shop.Offered());
        Rate1& prompt = *shop.pets.Rate1->GetComponent<Rate1>();
        shop.stage.TapOn(*prompt.starButtons[3]);  // four stars
        shop.stage.TapOn(*prompt.Stars5Btn);
        EXPECT_FALSE(shop.Offered());
        ASSERT_EQ(shop.stage.game.OpenedLinks().size(), 1u);
        EXPECT_THAT(shop.stage.game.OpenedLinks()[0], HasSubstr("/store/apps/details?id="));
        EXPECT_EQ(
            platform::PreferenceStore::Shared().GetInt(PluginInterface::NativeManager::kHasRated),
            1);
        // Written out before this process ends; the second one starts with nothing of this one's
        // memory.
        SaveData::SaveAll();
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        PetShop shop{setup};
        shop.Buy(kPanda);
        // Shows that the purchase went through, so the missing prompt below can't be put down to a
        // failed buy.
        EXPECT_TRUE(SaveData::PetUnlocked(kPanda));
        EXPECT_FALSE(shop.Offered()) << "rated once: never asked again";
    }));
}

TEST(PetRating, TheBackKeyPutsThePromptAwayBeforeItLeavesTheScreen) {
    PetShop shop{{}};
    shop.Buy(kDonkey);
    ASSERT_TRUE(shop.Offered());
    shop.stage.PressBack();
    shop.stage.game.Frames();
    EXPECT_FALSE(shop.Offered());
    EXPECT_EQ(NMenuManager::Manager->TopMenu(), &shop.pets);
}

}  // namespace
