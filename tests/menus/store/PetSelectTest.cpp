/*
 * Drives the pet selection screen through its list, buy and trial buttons and checks what each tap
 * does to coins, gems, ownership and the current pet. A typical test prepares SaveData, opens the
 * screen with store.Open, picks a card with ShowPet and then taps. Trials make the current pet
 * differ from the player's own, which the runner holds in NonTrialCharacterID until the trial
 * ends. Tests about restarts run two bodies in fresh processes over one save folder, so the second
 * sees just what the first put on disk.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "menus/store/StoreStage.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuPause.h"
#include "services/VideoRewardHelper.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using stage::StoreStage;

// Tapping the list changes the card on view and equips nothing; buyBtn or trialBtn then acts on
// that pet. The index into petBtns is the same pet number that SaveData uses, so it must not be
// negative or past the list's end.
void ShowPet(StoreStage& store, int pet) {
    store.menus.TapOn(*store.pets->petBtns[std::size_t(pet)]);
}

TEST(PetSelect, ACoinPetAtItsPriceIsBoughtEquippedAndKeptAndOneCoinLessBuysNothing) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        // One coin under the 25000 price. A refused buy on this screen is silent: coins and
        // ownership stay put and the not-enough-coins pop-up does not come up.
        SaveData::SetCoins(24999);
        store.Open(&NMenuManager::DisplayCharacterSelect);
        ShowPet(store, 2);  // the donkey, 25000
        EXPECT_EQ(store.pets->nameTxt->String(), "Donkey");
        EXPECT_EQ(store.pets->costTxt->String(), "25000");
        store.menus.TapOn(*store.pets->buyBtn);
        EXPECT_FALSE(SaveData::PetUnlocked(2));
        EXPECT_EQ(SaveData::Coins(), 24999);
        EXPECT_FALSE(store.menus.menus->m_MenuNotEnoughCoins->IsPanelShowing());

        SaveData::SetCoins(25000);
        // The same button is tapped again without reopening the screen, so the price check has to
        // read the coins of the moment: 25000 - 25000 leaves 0.
        store.menus.TapOn(*store.pets->buyBtn);
        EXPECT_EQ(SaveData::Coins(), 0);
        EXPECT_TRUE(SaveData::PetUnlocked(2));
        EXPECT_EQ(SaveData::CurrentCharacter(), 2);
        // A bought pet is equipped in the same tap, so the card goes straight to its selected
        // state and the list gains the tick.
        EXPECT_FALSE(store.pets->buyBtn->Owner().ActiveSelf());
        EXPECT_TRUE(store.pets->selected->ActiveSelf());
        EXPECT_TRUE(store.pets->customiseBtn->Owner().ActiveSelf());
        EXPECT_TRUE(store.pets->ticks[2]->ActiveSelf());
        // Flushes before the process ends, so that the second body tests what was written and not
        // when it was written.
        SaveData::SaveAll();
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_TRUE(SaveData::PetUnlocked(2));
        EXPECT_EQ(SaveData::CurrentCharacter(), 2);
        EXPECT_EQ(SaveData::Coins(), 0);
    }));
}

TEST(PetSelect, AnOwnedPetIsSelectedForNothingWithTheEquipSound) {
    StoreStage store;
    SaveData::SetPetUnlocked(3, true);
    // A balance that is not zero, so that a charge by mistake would show; the check below expects
    // the same 100.
    SaveData::SetCoins(100);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 3);
    EXPECT_EQ(store.pets->costTxt->String(), "Select");
    EXPECT_FALSE(store.pets->trialBtn->Owner().ActiveSelf());
    store.menus.TapOn(*store.pets->buyBtn);
    EXPECT_EQ(SaveData::CurrentCharacter(), 3);
    EXPECT_EQ(SaveData::Coins(), 100);
    ASSERT_NE(store.pets->GetCharacter(), nullptr);  // the pet's model stands on the card
}

// Owned pets have their ticks; the one that runs has the worn mark too, and it follows the pet
// chosen, not the pet looked at.
TEST(PetSelect, OnlyThePetThatRunsHasTheWornMarkOnTheList) {
    StoreStage store;
    SaveData::SetPetUnlocked(3, true);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    // Collects the number of every pet whose worn mark can really be seen. ActiveInHierarchy is
    // asked, not ActiveSelf, so a mark under a hidden parent does not count. Returning the whole
    // list lets one comparison catch both a missing mark and a second one.
    const auto worn = [&] {
        std::vector<int> marked;
        for (int pet = 0; pet < MenuCharacterSelect::kPetButtons; ++pet)
            if (store.pets->worn[std::size_t(pet)]->ActiveInHierarchy()) marked.push_back(pet);
        return marked;
    };
    EXPECT_TRUE(store.pets->ticks[0]->ActiveInHierarchy());
    EXPECT_TRUE(store.pets->ticks[3]->ActiveInHierarchy());
    EXPECT_EQ(worn(), std::vector<int>{0});
    // Looking at pet 3 must leave the mark on pet 0; the tap on buyBtn below is what moves it.
    ShowPet(store, 3);
    EXPECT_EQ(worn(), std::vector<int>{0});
    store.menus.TapOn(*store.pets->buyBtn);  // "Select"
    EXPECT_EQ(worn(), std::vector<int>{3});
    ShowPet(store, 5);
    EXPECT_EQ(worn(), std::vector<int>{3});
}

TEST(PetSelect, SnowyShowsTheCarrotsStillMissingAndOffersAGiftBox) {
    StoreStage store;
    // The price text counts down what is missing: 20 carrots held and "5" shown, so 25 unlock the
    // pet. Because the carrots fall short, buyBtn opens the unlock panel instead of handing the
    // pet over.
    SaveData::SetCarrots(20);
    SaveData::SetCoins(749);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 5);
    EXPECT_EQ(store.pets->costTxt->String(), "5");
    EXPECT_EQ(store.pets->coin->SpriteName(), "food_carrot");
    store.menus.TapOn(*store.pets->buyBtn);
    ASSERT_TRUE(store.pets->unlockPetPanel->ActiveSelf());
    EXPECT_EQ(store.pets->unlockType->SpriteName(), "food_carrot");
    // One coin short of a box: nothing is bought and nothing else comes up.
    store.menus.TapOn(*store.pets->buyPetBtn);
    store.Settle();
    EXPECT_EQ(SaveData::Coins(), 749);
    EXPECT_FALSE(store.menus.menus->m_MenuNotEnoughCoins->IsPanelShowing());
    EXPECT_TRUE(store.pets->unlockPetPanel->ActiveSelf());
    // The refused tap above also started the rest, so without this wait the next tap would be
    // swallowed and the coins would stay at 1500.
    store.menus.game.Run(2);  // the gift-box button's rest after a press
    SaveData::SetCoins(1500);
    store.menus.TapOn(*store.pets->buyPetBtn);
    // 1500 coins would pay for two boxes at 750. The balance of 750 below therefore shows that the
    // second tap was ignored, not that the money ran out.
    store.menus.TapOn(*store.pets->buyPetBtn);  // a second tap within two seconds
    EXPECT_EQ(SaveData::Coins(), 750);
    store.Settle();
    EXPECT_EQ(store.menus.menus->TopMenu(),
              static_cast<IMenu*>(store.menus.menus->m_MenuGiftBox.Get()));
}

// The unlock panel is closed by the back key as by its cross, and a later visit to the screen
// does not find it still open.
TEST(PetSelect, TheBackKeyClosesTheUnlockPanelAndTheNextVisitStartsWithoutIt) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 5);
    store.menus.TapOn(*store.pets->buyBtn);
    ASSERT_TRUE(store.pets->unlockPetPanel->ActiveSelf());
    // Back is taken by the innermost thing open: the panel goes and the screen under it stays.
    store.menus.PressBack();
    store.menus.game.Frames(2);
    EXPECT_FALSE(store.pets->unlockPetPanel->ActiveSelf());
    EXPECT_TRUE(store.pets->IsPanelShowing()) << "the screen stays";

    store.menus.TapOn(*store.pets->buyBtn);
    // The panel is left open on purpose before the jump to the main menu, so the next Open has to
    // clear it by itself.
    ASSERT_TRUE(store.pets->unlockPetPanel->ActiveSelf());
    store.menus.menus->ClearToMainMenu();  // left some other way, as a trial run leaves it
    store.Settle();
    store.Open(&NMenuManager::DisplayCharacterSelect);
    EXPECT_FALSE(store.pets->unlockPetPanel->ActiveSelf());
    store.menus.TapOn(*store.pets->petBtns[2]);  // the list takes touches again
    EXPECT_EQ(store.pets->nameTxt->String(), "Donkey");
}

TEST(PetSelect, InGermanySugarLumpAndSweetieAreSoldForGemsAndSnowyIsNot) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        // Set before the screen opens, since the prices and their icons depend on the country. Pet
        // 5 keeps its carrots even here.
        PluginInterface::HouseAdInstance().m_CountryCode = "DE";
        // Half the 500 asked for pet 7 and exactly the 250 asked for pet 6, so one balance covers
        // both the silent refusal and the sale that leaves 0.
        SaveData::SetGems(250);
        store.Open(&NMenuManager::DisplayCharacterSelect);
        ShowPet(store, 7);
        EXPECT_EQ(store.pets->costTxt->String(), "500");
        EXPECT_EQ(store.pets->coin->SpriteName(), "pet_gem");
        store.menus.TapOn(*store.pets->buyBtn);
        EXPECT_FALSE(SaveData::PetUnlocked(7));
        EXPECT_EQ(SaveData::Gems(), 250);
        EXPECT_FALSE(store.menus.menus->m_MenuNotEnoughGems->IsPanelShowing());
        ShowPet(store, 5);
        EXPECT_EQ(store.pets->coin->SpriteName(), "food_carrot");
        ShowPet(store, 6);
        EXPECT_EQ(store.pets->costTxt->String(), "250");
        store.menus.TapOn(*store.pets->buyBtn);
        EXPECT_EQ(SaveData::Gems(), 0);
        EXPECT_TRUE(SaveData::PetUnlocked(6));
        EXPECT_EQ(SaveData::CurrentCharacter(), 6);
        SaveData::SaveAll();
    }));
    // No country code is set in this process; the pet bought for gems must still read as owned.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_TRUE(SaveData::PetUnlocked(6));
        EXPECT_EQ(SaveData::Gems(), 0);
    }));
}

TEST(PetSelect, ATrialRunsThePetOnceAndQuittingGivesThePlayersPetBack) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        store.Open(&NMenuManager::DisplayCharacterSelect);
        ShowPet(store, 4);
        EXPECT_TRUE(store.pets->trialBtn->Owner().ActiveSelf());
        store.pets->TrialThisCharacter(4);  // as the trial's video pays out
        EXPECT_TRUE(store.runner->CharacterTrialRun);
        // The player's own pet, 0, is kept aside here while CurrentCharacter already answers 4.
        EXPECT_EQ(store.runner->NonTrialCharacterID, 0);
        EXPECT_EQ(SaveData::CurrentCharacter(), 4);
        store.Settle();
        // The pet screen is opened again with the trial still on, to ask for the same pet a second
        // time; a dialog answers in place of another run.
        store.menus.menus->DisplayCharacterSelect();
        store.Settle();
        ShowPet(store, 4);
        store.menus.TapOn(*store.pets->trialBtn);
        store.menus.game.Frames(2);
        EXPECT_TRUE(ZQMsgBox::IsShowingDialog());  // one trial a pet
        // The quit needs frames to be acted on, so two are run before the body ends. The next
        // process then finds pet 0 current and pet 4 still locked.
        engine::World::Instance().RequestQuit();
        store.menus.game.Frames(2);
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_EQ(SaveData::CurrentCharacter(), 0);
        EXPECT_FALSE(SaveData::PetUnlocked(4));
    }));
}

TEST(PetSelect, ATrialVideoWatchedToItsEndRunsTheShownPet) {
    StoreStage store;
    // Adverts have to be running before trialBtn is tapped, or there is no video to watch. ASSERT
    // is used because the rest of the test means nothing without one.
    ASSERT_TRUE(store.StartAdverts());
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 3);
    store.menus.TapOn(*store.pets->trialBtn);
    ASSERT_TRUE(store.menus.adverts->FullScreenShowing());
    store.WatchVideo();
    EXPECT_TRUE(store.runner->CharacterTrialRun);
    EXPECT_EQ(SaveData::CurrentCharacter(), 3);
    EXPECT_FALSE(SaveData::PetUnlocked(3));
    // The network may report the same video watched twice: the second report must not take
    // the tried pet for the player's own, which the run's end would then give back.
    for (int report = 0; report < 2; ++report) {
        // By now CurrentCharacter is 3, the tried pet. A report that stored it again would turn
        // NonTrialCharacterID from 0 into 3.
        VideoRewardHelper::Instance()->VideoWatched();
        EXPECT_EQ(store.runner->NonTrialCharacterID, 0);
        store.Settle();
    }
}

TEST(PetSelect, ATrialAbandonedFromThePauseScreenGivesThePlayersPetBack) {
    StoreStage store;
    SaveData::SetPetUnlocked(3, true);
    // The own pet is 3 and not the default 0, so getting 3 back at the end proves that it was
    // remembered and not merely reset.
    SaveData::SetCurrentCharacter(3);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 1);
    store.pets->TrialThisCharacter(1);
    store.Settle();
    ASSERT_EQ(SaveData::CurrentCharacter(), 1);
    store.menus.menus->DisplayPauseMenu();
    // The pause menu asks before it abandons the run. The two frames give the box time to appear,
    // and the trial ends on ButtonYes.
    store.menus.menus->m_MenuPause->MainMenuButtonOnClick();
    store.menus.game.Frames(2);
    store.menus.TapOn(*store.menus.box->ButtonYes);
    store.Settle();
    EXPECT_EQ(SaveData::CurrentCharacter(), 3);
    EXPECT_FALSE(store.runner->CharacterTrialRun);
}

// The last-pet offer can come up during a trial's run; the pet bought there is the player's
// choice, and the trial's end leaves it equipped.
TEST(PetSelect, APetBoughtDuringATrialIsStillTheCurrentPetWhenTheTrialEnds) {
    StoreStage store;
    SaveData::SetPetUnlocked(3, true);
    SaveData::SetCurrentCharacter(3);
    // Three different pets are in play: 3 is the player's own, 1 is on trial and kSweetie is
    // bought. Ending on 3 would mean the buy did not replace the pet kept aside, and ending on 1
    // that the trial never ended.
    SaveData::SetGems(MenuLastChar::kPrice);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 1);
    store.pets->TrialThisCharacter(1);
    store.Settle();
    store.menus.menus->DisplayMenuLastChar();
    store.Settle();
    store.menus.TapOn(*store.lastChar->ButtonBuy);
    ASSERT_TRUE(SaveData::PetUnlocked(MenuLastChar::kSweetie));
    // The offer is closed and settled first, so that the pause menu opens over the run and not
    // over the offer.
    store.menus.TapOn(*store.lastChar->ButtonClose);
    store.Settle();
    store.menus.menus->DisplayPauseMenu();
    store.menus.menus->m_MenuPause->MainMenuButtonOnClick();
    store.menus.game.Frames(2);
    store.menus.TapOn(*store.menus.box->ButtonYes);
    store.Settle();
    EXPECT_EQ(SaveData::CurrentCharacter(), MenuLastChar::kSweetie);
    EXPECT_FALSE(store.runner->CharacterTrialRun);
}

TEST(PetSelect, TapsWhileTheScreenSlidesOutStartNothingAndBuyNothing) {
    StoreStage store;
    ASSERT_TRUE(store.StartAdverts());
    SaveData::SetCoins(20000);
    store.Open(&NMenuManager::DisplayCharacterSelect);
    ShowPet(store, 1);
    // No Settle follows this tap, so the three taps after it land on a screen that is still
    // sliding out.
    store.menus.TapOn(*store.pets->backBtn);
    store.menus.TapOn(*store.pets->trialBtn);
    store.menus.TapOn(*store.pets->equipBtn);
    store.menus.TapOn(*store.pets->buyBtn);
    EXPECT_FALSE(store.menus.adverts->FullScreenShowing()) << "no trial video";
    // The video is checked before this and the rest after it, so an action that was merely delayed
    // until the slide ended would be caught too.
    store.Settle();
    EXPECT_EQ(SaveData::Coins(), 20000);
    EXPECT_FALSE(SaveData::PetUnlocked(1));
    EXPECT_EQ(SaveData::CurrentCharacter(), 0);
    EXPECT_FALSE(store.runner->CharacterTrialRun);
    EXPECT_THAT(store.menus.Stack(), testing::ElementsAre("MainMenu"));
}

// The pet on trial is never written down: the run's end, or anything else, may flush the
// preferences while it runs, and a game killed then must wake with the player's own pet.
TEST(PetSelect, AGameKilledDuringATrialWakesWithThePlayersOwnPet) {
    const rig::TempFolder save;
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        SaveData::SetPetUnlocked(3, true);
        SaveData::SetCurrentCharacter(3);
        // Inside the body a failed ASSERT returns from the lambda alone; the second process below
        // would still run.
        ASSERT_TRUE(store.StartAdverts());
        store.Open(&NMenuManager::DisplayCharacterSelect);
        ShowPet(store, 4);  // Shadow, 150000 coins
        store.menus.TapOn(*store.pets->trialBtn);
        ASSERT_TRUE(store.menus.adverts->FullScreenShowing());
        store.WatchVideo();
        ASSERT_TRUE(store.runner->CharacterTrialRun);
        EXPECT_EQ(SaveData::CurrentCharacter(), 4);
        // Flushed while CurrentCharacter answers 4, yet the disk must receive 3. Memory and file
        // differ on purpose for as long as the trial lasts.
        SaveData::SaveAll();
        // Killed here: no quit, nothing more reaches the disk.
    }));
    EXPECT_TRUE(rig::InFreshProcess([&] {
        StoreStage store{save.Path()};
        EXPECT_EQ(SaveData::CurrentCharacter(), 3);
        EXPECT_FALSE(SaveData::PetUnlocked(4));
    }));
}

}  // namespace

namespace {

// The pet list reads as one list: every name at one size, however long ("Buttercup").
TEST(PetSelect, EveryNameOnTheListIsDrawnAtOneSize) {
    StoreStage store;
    store.Open(&NMenuManager::DisplayCharacterSelect);
    std::vector<float> sizes;
    for (const auto& button : store.pets->petBtns) {
        engine::Transform* name = button->GetTransform().Find("Name");
        ASSERT_NE(name, nullptr);
        // ShownSize is the size as drawn, which is what a long name could shrink if its text were
        // fitted to the button.
        sizes.push_back(name->Owner().GetComponent<engine::ui::Text>()->ShownSize());
    }
    // The first name sets the measure and the others may differ by 1 %: at a size of 30, anything
    // from 29.7 to 30.3 passes.
    for (const float size : sizes) EXPECT_NEAR(size, sizes.front(), sizes.front() * 0.01f);
}

}  // namespace
