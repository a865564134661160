/*
 * Runs the coin shop: two tables tie each upgrade and booster to its texts, its price and the save
 * functions that read and write it, and the row panels look their entries up there. Start binds
 * the buttons and gives the panels their kinds, and Show reads the panels' values again at each
 * opening. Links to other screens go through LeaveThen, which slides the shop out before the menu
 * manager opens the next one. Taps during a slide are dropped by testing m_Animating, and the gift
 * box has canBuyGiftBox as a second lock.
 */
#include "menus/store/MenuShop.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "menus/NMenuManager.h"
#include "menus/store/ShopBoosterPanel.h"
#include "menus/store/ShopPowerUpPanel.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"
#include "platform/Analytics.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"

namespace {

using Kind = MenuShop::PowerUpType;
using Item = MenuShop::ItemType;

// UpgradeOf indexes this table by the enum's number, so the rows must stand in enum order: Magnet
// is 1 and therefore the second row. A new kind needs its row at the matching place.
const std::array<MenuShop::Upgrade, 4> kUpgrades{{
    {Kind::CoinBoost, "store_powerCoinMult", "COIN BOOST",
     "Upgrade to stay in Coin Boost for longer!", "coin_boost", SaveData::CoinBoostPrices,
     SaveData::CoinBoostTimes, &SaveData::CoinBoost, &SaveData::SetCoinBoost},
    {Kind::Magnet, "store_powerMagnet", "MAGNET", "Upgrade to attract coins to you for longer!",
     "magnet", SaveData::MagnetPrices, SaveData::MagnetLengths, &SaveData::Magnet,
     &SaveData::SetMagnet},
    {Kind::DoubleJump, "spring", "Double Jump", "Upgrade to double jump over obstacles for longer!",
     "double_jump", SaveData::DoubleJumpPrices, SaveData::DoubleJumpLengths, &SaveData::DoubleJump,
     &SaveData::SetDoubleJump},
    {Kind::DoubleScore, "x2", "Score Boost", "Upgrade to double your score for longer!",
     "double_score", SaveData::DoubleScorePrices, SaveData::ScoreMultiplierLengths,
     &SaveData::DoubleScore, &SaveData::SetDoubleScore},
}};

// In enum order as well, for BoosterOf. The RainbowShield row keeps its count in the save data's
// Helmet value.
const std::array<MenuShop::Booster, 2> kBoosters{{
    {Item::SuperBoost, "store_boosterArrow", "HEADSTART",
     "Boost ahead at the start of a run up to 3 times!", "super_boost", SaveData::SuperBoostPrice,
     &SaveData::SuperBoost, &SaveData::SetSuperBoost},
    {Item::RainbowShield, "shield", "RAINBOW", "double Tap to become invincible for 30 seconds!",
     "rainbow_shield", SaveData::RainbowShieldPrice, &SaveData::Helmet, &SaveData::SetHelmet},
}};

}  // namespace

const MenuShop::Upgrade& MenuShop::UpgradeOf(PowerUpType kind) {
    return kUpgrades[std::size_t(kind)];
}

const MenuShop::Booster& MenuShop::BoosterOf(ItemType kind) { return kBoosters[std::size_t(kind)]; }

// Uses PayCoins rather than BuyWithCoins, so a refusal opens no pop-up here and the caller decides
// what to tell the player. The count is read and raised only once the coins have been taken.
bool MenuShop::Booster::BuyOne() const {
    return StorePurchase::PayCoins({Price, AnalyticsItem}, [this] { SetOwned(Owned() + 1); });
}

void MenuShop::Start() {
    // The reward notice is the video flow's, unless the scene gave the screen one of its own.
    if (!videoWatchedObject && VideoRewardHelper::InstanceExists())
        videoWatchedObject = VideoRewardHelper::Instance()->videoWatchedObject;
    BindButtons();
    SetPanelKinds();
    RecordRest({mainPanel.Get(), bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
}

void MenuShop::BindButtons() {
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    bind(Back, [this] { BackButtonOnClick(); });
    bind(petSelectBtn, [this] { LeaveThen(&NMenuManager::DisplayCharacterSelect); });
    bind(PrizeViewBtn, [this] { LeaveThen(&NMenuManager::DisplayPrizeMenu); });
    bind(FreeCoins, [this] { LeaveThen(&NMenuManager::DisplayFreeCoinsGemsMenu); });
    bind(PrizeBuyBtn, [this] { BuyGiftBox(); });
    // Like every button of the shop, the videos take no tap while it slides away.
    bind(freeCoinsButton, [this] {
        if (!m_Animating) VideoRewardHelper::Instance()->WatchVideoCoins();
    });
    bind(freeGemButton, [this] {
        if (!m_Animating) VideoRewardHelper::Instance()->WatchVideoGems();
    });
    bind(UpArrow, [this] { MoveList(-kArrowStep); });
    bind(DownArrow, [this] { MoveList(kArrowStep); });
}

void MenuShop::SetPanelKinds() {
    if (booster1) booster1->SetType(ItemType::RainbowShield);
    if (booster2) booster2->SetType(ItemType::SuperBoost);
    if (powerUp1) powerUp1->SetType(PowerUpType::Magnet);
    if (powerUp2) powerUp2->SetType(PowerUpType::DoubleJump);
    if (powerUp3) powerUp3->SetType(PowerUpType::DoubleScore);
    if (powerUp4) powerUp4->SetType(PowerUpType::CoinBoost);
}

void MenuShop::Show() {
    IMenu::Show();
    // Setting the kinds again makes each panel reread its level or owned count from the save,
    // which may have changed since the shop was last open.
    SetPanelKinds();
    platform::Analytics::LogScreen("Shop", "MenuShop");
    UpdateAmounts();
    SlideInStandard(mainPanel.Get(), bottomPanel.Get());
}

void MenuShop::UpdateAmounts() {
    StoreUi::SetText(CoinAmount.Get(), "Coins: " + std::to_string(SaveData::Coins()));
    StoreUi::SetText(GemAmount.Get(), "Gems: " + std::to_string(SaveData::Gems()));
}

void MenuShop::OnBackButtonPressed() { BackButtonOnClick(); }

void MenuShop::BackButtonOnClick() {
    // An open reward notice takes the first back press for itself; the next one leaves the shop.
    // While the consent form shows, neither happens.
    if (StoreUi::IsShown(videoWatchedObject.Get()) && !ZQConsentForm::showing) {
        videoWatchedObject->SetActive(false);
        return;
    }
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), [] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->ClearToMainMenu();
    });
}

void MenuShop::LeaveThen(void (NMenuManager::*open)()) {
    if (m_Animating) return;
    // The operation is captured by value because it runs when the slide ends, after this call has
    // returned. The manager is looked up at that moment too.
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), [open] {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) (menus->*open)();
    });
}

void MenuShop::MoveList(float share) {
    if (m_Animating || !scroll) return;
    // The step is a share of the whole range: at position 200 with a maximum of 500, the down
    // arrow asks for 200 + 0.1 * 500 = 250.
    scroll->ScrollTo(scroll->Position() + share * scroll->MaxPosition(), false);
}

void MenuShop::PurchaseItem(ItemType kind) {
    BoosterOf(kind).BuyOne();
    UpdateAmounts();
}

void MenuShop::BuyGiftBox() {
    if (!canBuyGiftBox || m_Animating) return;
    // The box is opened, and its prize drawn and stored, on the gift-box screen.
    const StorePurchase::Spend spend{SaveData::GiftBoxCost, "gift_box", false};
    // The spend is marked as not counting for missions because the SpendCoins progress is added by
    // hand below; leaving the mark true would count the price twice.
    if (!StorePurchase::BuyWithCoins(spend, {})) return;
    Mission::AddProgressToMissions(MissionType::BuyGiftBox, 1);
    Mission::AddProgressToMissions(MissionType::SpendCoins, float(SaveData::GiftBoxCost));
    LeaveThen(&NMenuManager::DisplayGiftBoxMenu);
    // Cleared only after a paid buy, so a refused one leaves the button live for another try.
    canBuyGiftBox = false;
    StartRoutine([this]() -> engine::Routine {
        AWAIT(engine::Wait(kGiftBoxRest));
        canBuyGiftBox = true;
    });
}
