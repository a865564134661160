/*
 * Sets up the shop, pet, dressing, gift box, wheel, calendar, mission and prize screens in fixed
 * states for the tour to photograph. StoreTourStops only builds a list of names and steps; the
 * steps run later, when Visit has wiped the preferences and opened a fresh scene, and the stop's
 * settle time runs between them and the picture. Steps that need save values, pets or a runner put
 * these in place before opening a menu, and let half a second pass where a further click follows.
 * Balances, random seed and country code are shared by all stops, so a stop sets the ones it
 * depends on.
 */
#include "tour/StoreTourStops.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/items/ScrollArea.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuFreeGemsInfoPanel.h"
#include "menus/store/MenuShop.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/MissionCompleteMenu.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/PetTemplates.h"
#include "screens/rewards/Menu12Days.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "screens/run/MenuGiftBox.h"
#include "screens/run/MenuMegaGiftBox.h"
#include "screens/title/MenuMain.h"
#include "screens/title/MenuMissions.h"
#include "services/PluginInterface.h"
#include "services/VideoRewardHelper.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharaceBikeManager.h"

namespace tools {
namespace {

// Looked up at each call and not kept, because the tour opens a new scene for each stop and a held
// reference could outlive its manager.
NMenuManager& Menus() { return *NMenuManager::Manager; }

// What the game scene has besides the interface for the pets to stand and be dressed: the title
// models' registry and the runner, which holds the cosmetic catalogue and the player's choices.
void PetsAndRunner() {
    engine::GameObject::Create("Pets").AddComponent<PetTitleCharacterManager>();
    engine::GameObject& runner = engine::GameObject::Create("Runner");
    runner.SetActive(false);  // filled before it wakes, as the scene sets it
    scenes::DressRunnerCatalogue(runner.AddComponent<GamePlayer>());
    runner.SetActive(true);
}

// A modest save: some coins and gems, a few of each booster, and pet 3 owned. It overwrites the
// balances, so a stop that wants other amounts must set them afterwards or not call this.
void StoreSave() {
    SaveData::SetCoins(12'480);
    SaveData::SetGems(35);
    SaveData::SetMagnet(3);
    SaveData::SetDoubleScore(5);
    SaveData::SetHelmet(2);
    SaveData::SetCarrots(20);
    SaveData::SetPetUnlocked(3, true);
}

// Pet 3 is the one StoreSave unlocks, so "pets" shows an owned pet, while the stops for 4, 5 and 7
// show pets this save has not unlocked. The selection comes last, once the screen has stood for
// half a second.
void Pets(TourStage& stage, int shown) {
    StoreSave();
    PetsAndRunner();
    Menus().DisplayCharacterSelect();
    stage.Run(0.5);
    Menus().m_MenuCharacterSelect->SelectCharacter(shown);
}

void Customise(TourStage& stage, MenuCustomise::Kind tab, int item) {
    StoreSave();
    SaveData::SetTailUnlocked(4, true);
    SaveData::SetCurrentTail(4);
    PetsAndRunner();
    Menus().DisplayCharacterSelect();
    stage.Run(0.5);
    Menus().m_MenuCharacterSelect->GoToCustomisation();
    MenuCustomise& screen = *Menus().m_MenuCustomisationScreen;
    // Tails has no branch of its own: for that tab the screen stays as GoToCustomisation opened
    // it. A new tab needs a line here, or its item would be clicked with another tab showing.
    if (tab == MenuCustomise::Kind::Saddles) screen.SaddlesOptionSelected();
    if (tab == MenuCustomise::Kind::Mane) screen.ManeOptionSelected();
    screen.ItemClicked(tab, item);
}

// Stacks the menus as a run's end would, the results lowest and the box to open on top. With one
// box and no mega box, a single gift box menu goes up; with two boxes and one mega box, one gift
// box menu goes up and the mega box over it.
void OpenBoxes(TourStage& stage, int boxes, int mega, bool open) {
    // A fixed seed makes the draws from this generator repeat, so the pictures at the five shapes
    // can be compared.
    engine::Random::Seed(4);
    SaveData::SetUnopenedBoxes(boxes);
    SaveData::SetUnopenedMegaBoxes(mega);
    if (IMenu* title = Menus().TopMenu()) title->Hide();  // as the run before them did
    Menus().PushDeathMenu();
    // Starts at 1 to leave out one box: without a mega box, that last one is pushed below with
    // true.
    for (int box = 1; box < boxes; ++box) Menus().PushGiftBoxMenu(false);
    if (mega > 0)
        Menus().PushMegaGiftBoxMenu(true);
    else
        Menus().PushGiftBoxMenu(true);
    stage.Run(0.5);
    if (!open) return;
    if (mega > 0)
        Menus().m_MenuMegaGiftBox->TapClick();
    else
        Menus().m_MenuGiftBox->TapClick();
}

// The number of stamped days and the locked reindeer are written before the menu opens, so that it
// opens on them.
void Calendar(int stamped) {
    SaveData::SetEventDaysCompleted(stamped);
    SaveData::SetPrevEventDate("");
    SaveData::SetPetUnlocked(Menu12Days::kReindeer, false);
    Menus().DisplayEventMenu();
}

}  // namespace

// A name is also the picture's file name and what the command line filters on, by prefix: "shop"
// at 540 by 960 gives shop-540x960.png, and asking for "shop" brings "shop-boosters" too. Names
// must therefore be unique. The number that ends some entries is the settle time in seconds, for
// screens whose motion needs longer or a chosen moment.
std::vector<TourStop> StoreTourStops() {
    return {
        {"shop",
         [](TourStage&) {
             StoreSave();
             Menus().DisplayShopMenu();
         }},
        {"shop-boosters",
         [](TourStage& stage) {
             StoreSave();
             Menus().DisplayShopMenu();
             stage.Run(0.5);
             // The end of the list is asked for only after the shop has run for half a second, not
             // in the frame that opens it.
             auto& list = *Menus().m_MenuShop->scroll;
             list.ScrollTo(list.MaxPosition(), false);
         }},
        {"shop-not-enough-coins",
         [](TourStage& stage) {
             // StoreSave is not called here, since its 12,480 coins would replace the 100 that
             // make the purchase fail.
             SaveData::SetCoins(100);
             Menus().DisplayShopMenu();
             stage.Run(0.5);
             Menus().m_MenuShop->BuyGiftBox();
         }},
        {"pets", [](TourStage& stage) { Pets(stage, 3); }},
        {"pets-for-coins", [](TourStage& stage) { Pets(stage, 4); }},
        {"pets-collectible",
         [](TourStage& stage) {
             Pets(stage, 5);
             // BuyClick is given no pet, so it relies on Pets having selected 5 just before.
             Menus().m_MenuCharacterSelect->BuyClick();
         }},
        {"pets-germany",
         [](TourStage& stage) {
             PluginInterface::HouseAdInstance().m_CountryCode = "DE";
             Pets(stage, 7);
             // ResetServices does not touch the country code, so the stop puts it back itself;
             // otherwise later stops would run as if in Germany.
             PluginInterface::HouseAdInstance().m_CountryCode = "XX";
         }},
        {"dress-up-tails",
         [](TourStage& stage) { Customise(stage, MenuCustomise::Kind::Tails, 12); }},
        {"dress-up-saddles",
         [](TourStage& stage) { Customise(stage, MenuCustomise::Kind::Saddles, 7); }},
        {"dress-up-manes",
         [](TourStage& stage) { Customise(stage, MenuCustomise::Kind::Mane, 5); }},
        {"gift-box", [](TourStage& stage) { OpenBoxes(stage, 1, 0, false); }},
        {"gift-box-open", [](TourStage& stage) { OpenBoxes(stage, 1, 0, true); }, 2.0},
        {"mega-box-open", [](TourStage& stage) { OpenBoxes(stage, 2, 1, true); }, 2.0},
        {"wheel", [](TourStage&) { Menus().DisplaySpinWheel(); }},
        {"wheel-won",
         [](TourStage& stage) {
             engine::Random::Seed(3);
             Menus().DisplaySpinWheel();
             stage.Run(0.5);
             // Spin hands back a routine that advances with the frames, so the wheel has yet to
             // turn when this step returns. The five seconds of settle time carry it on to the
             // result.
             VideoRewardHelper::Instance()->StartRoutine(Menus().m_WheelSpin->Spin());
         },
         5.0},
        {"calendar", [](TourStage&) { Calendar(4); }},
        {"calendar-reindeer", [](TourStage&) { Calendar(11); }, 4.0},
        {"missions", [](TourStage&) { Menus().DisplayMissionsMenu(); }},
        {"missions-daily-word",
         [](TourStage& stage) {
             // The game scene's daily word, two letters into today's word.
             platform::PreferenceStore::Shared().SetString("CurrentWord", "Colt");
             platform::PreferenceStore::Shared().SetInt("NumLetters", 2);
             // Added after the two preferences are written, so it finds them however early it
             // reads them.
             engine::GameObject::Create("DailyWord").AddComponent<DailyTaskManager>();
             Menus().DisplayMissionsMenu();
             stage.Run(0.5);
             Menus().m_MenuMissions->DailyTaskClick();
         }},
        // No menu leads here; it is shown through its own operations, as one that did would.
        {"mission-complete",
         [](TourStage&) {
             auto* screen = engine::FindObjectOfType<MissionCompleteMenu>();
             // Without the screen the stop does nothing more, yet the tour still photographs and
             // counts it.
             if (!screen) return;
             // Comes before the three indices are read, so that they belong to the updated set.
             Mission::UpdateCurrentMissionSet();
             Mission& done = Mission::MissionList[std::size_t(Mission::CurrentMissionA)];
             // Progress is set to the mission's own goal, so A is complete whichever mission it
             // happens to be; B and C keep the progress they have.
             done.SetProgress(float(done.Goal()));
             // The screen points into MissionList itself, so the list must not move its elements
             // while the screen is up.
             screen->currentMissionA = &done;
             screen->currentMissionB = &Mission::MissionList[std::size_t(Mission::CurrentMissionB)];
             screen->currentMissionC = &Mission::MissionList[std::size_t(Mission::CurrentMissionC)];
             Menus().PushMenu(screen);
         },
         0.75},
        {"last-pet-offer",
         [](TourStage& stage) {
             PetsAndRunner();
             SaveData::SetGems(120);
             TempData::GameState = GameState::Death;
             Menus().OpenResurrectionMenu();
             // The resurrection menu stands for half a second before the offer follows it, with
             // the game state already at Death.
             stage.Run(0.5);
             Menus().DisplayMenuLastChar();
         }},
        {"free-gems",
         [](TourStage&) {
             if (auto* panel = engine::FindObjectOfType<MenuFreeGemsInfoPanel>())
                 Menus().PushMenu(panel);
         }},
        // Kept from an earlier version of the game, and opened by nothing.
        {"older-title",
         [](TourStage&) {
             engine::GameObject::Create("RunPets").AddComponent<SpokeCharaceBikeManager>();
             if (auto* title = engine::FindObjectOfType<MenuMain>()) Menus().PushMenu(title);
         }},
        {"free-coins", [](TourStage&) { Menus().DisplayFreeCoinsGemsMenu(); }},
        {"prizes", [](TourStage&) { Menus().DisplayPrizeMenu(); }},
        {"prizes-germany",
         [](TourStage& stage) {
             PluginInterface::HouseAdInstance().m_CountryCode = "DE";
             Menus().DisplayPrizeMenu();
             // Lets the panel run with the German code in place before the code is put back.
             stage.Frames();
             PluginInterface::HouseAdInstance().m_CountryCode = "XX";
         }},
    };
}

}  // namespace tools
