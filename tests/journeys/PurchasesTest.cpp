#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "journeys/Journey.h"
#include "menus/NMenuManager.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "menus/store/MenuShop.h"
#include "menus/store/ShopBoosterPanel.h"
#include "menus/store/ShopPowerUpPanel.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "runner/pet/CharacterAttachments.h"
#include "save/SaveData.h"
#include "services/NativeManager.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace journeys {
namespace {

// Time for any screen's slide or pop-up's grow to end.
constexpr double kSettle = 0.6;

enum class Currency { Coins, Gems };

int Balance(Currency currency) {
    return currency == Currency::Coins ? SaveData::Coins() : SaveData::Gems();
}

void SetBalance(Currency currency, int amount) {
    if (currency == Currency::Coins)
        SaveData::SetCoins(amount);
    else
        SaveData::SetGems(amount);
}

// One thing the player can buy: how to get it in front of them (the screens of the title are
// reached through the menu manager, as the title's own buttons do), its buy button, its price
// and what owning it reads as.
struct Purchase {
    const char* What;
    Currency PaidIn;
    std::function<void(Journey&)> Show;
    std::function<const engine::Component&(Journey&)> BuyButton;
    std::function<int(Journey&)> Price;
    std::function<int()> Owned;
    // Bought once, kept for ever; upgrades and boosters are bought again and again.
    bool OneOff = true;
    // Too little money opens the pop-up that says how much is missing; the pet selection and
    // the customisation buy nothing and show nothing more.
    bool NamesShortfall = true;
};

void Open(Journey& game, void (NMenuManager::*display)()) {
    if (MenuLastChar& offer = *game.Menus().m_MenuLastChar; offer.IsPanelShowing()) {
        game.TapOn(*offer.ButtonClose);
        game.Game.Run(kSettle);
    }
    game.Menus().ClearToMainMenu();
    (game.Menus().*display)();
}

// The shop's list is longer than the screen: its arrows bring a row's buy button into view.
void ScrollTo(Journey& game, const engine::Component& row, const engine::Component& buy) {
    MenuShop& shop = *game.Menus().m_MenuShop;
    const bool below = row.GetTransform().Position().y < shop.scroll->GetTransform().Position().y;
    for (int i = 0; i < 10 && !game.Reachable(buy); ++i) {
        game.TapOn(below ? *shop.DownArrow : *shop.UpArrow);
        game.Game.Run(kSettle);
    }
}

Purchase ShopRow(const char* what, int price,
                 const std::function<engine::Component&(MenuShop&)>& row,
                 std::function<int()> owned) {
    const auto button = [row](Journey& game) -> const engine::Component& {
        engine::Component& panel = row(*game.Menus().m_MenuShop);
        if (auto* upgrade = panel.GetComponent<ShopPowerUpPanel>()) return *upgrade->buyBtn;
        return *panel.GetComponent<ShopBoosterPanel>()->buyBtn;
    };
    return {what,
            Currency::Coins,
            [row, button](Journey& game) {
                Open(game, &NMenuManager::DisplayShopMenu);
                game.Game.Run(kSettle);
                ScrollTo(game, row(*game.Menus().m_MenuShop), button(game));
            },
            button,
            [price](Journey&) { return price; },
            std::move(owned),
            false};
}

Purchase Pet(const char* what, int pet, Currency paidIn, int price) {
    return {what,
            paidIn,
            [pet, paidIn](Journey& game) {
                if (paidIn == Currency::Gems)
                    PluginInterface::HouseAdInstance().m_CountryCode = "DE";
                Open(game, &NMenuManager::DisplayCharacterSelect);
                game.TapOn(*game.Menus().m_MenuCharacterSelect->petBtns[std::size_t(pet)]);
            },
            [](Journey& game) -> const engine::Component& {
                return *game.Menus().m_MenuCharacterSelect->buyBtn;
            },
            [price](Journey&) { return price; },
            [pet] { return int(SaveData::PetUnlocked(pet)); },
            true,
            false};
}

using Items = std::vector<std::shared_ptr<CharacterAttachments>> GamePlayer::*;
using Buttons = std::vector<engine::Handle<engine::ui::Button>> MenuCustomise::*;

Purchase Item(const char* what, engine::Handle<engine::ui::Button> MenuCustomise::*tab,
              Buttons buttons, Items items, int index, bool (*unlocked)(int)) {
    return {what,
            Currency::Coins,
            [=](Journey& game) {
                Open(game, &NMenuManager::DisplayCharacterSelect);
                game.Game.Run(kSettle);
                game.TapOn(*game.Menus().m_MenuCharacterSelect->customiseBtn);
                MenuCustomise& screen = *game.Menus().m_MenuCustomisationScreen;
                game.TapOn(*(screen.*tab));
                game.TapOn(*(screen.*buttons)[std::size_t(index)]);
            },
            [](Journey& game) -> const engine::Component& {
                return *game.Menus().m_MenuCustomisationScreen->BuyButton;
            },
            [=](Journey& game) { return (game.Runner().*items)[std::size_t(index)]->Price; },
            [=] { return int(unlocked(index)); },
            true,
            false};
}

std::vector<Purchase> EveryKind() {
    return {
        ShopRow(
            "magnet upgrade", 250, [](MenuShop& s) -> engine::Component& { return *s.powerUp1; },
            &SaveData::Magnet),
        ShopRow(
            "coin boost upgrade", 250,
            [](MenuShop& s) -> engine::Component& { return *s.powerUp4; }, &SaveData::CoinBoost),
        ShopRow(
            "rainbow shield", 300, [](MenuShop& s) -> engine::Component& { return *s.booster1; },
            &SaveData::Helmet),
        ShopRow(
            "head start", 2000, [](MenuShop& s) -> engine::Component& { return *s.booster2; },
            &SaveData::SuperBoost),
        Pet("the donkey for coins", 2, Currency::Coins, 25000),
        Item("tail 23", &MenuCustomise::TailsTab, &MenuCustomise::TailButtons,
             &GamePlayer::TailAttachments, 22, &SaveData::TailUnlocked),
        Item("saddle 16", &MenuCustomise::SaddlesTab, &MenuCustomise::SaddleButtons,
             &GamePlayer::SaddleAttachments, 16, &SaveData::SaddleUnlocked),
        Item("mane 8", &MenuCustomise::ManeTab, &MenuCustomise::ManeButtons,
             &GamePlayer::ManeAttachments, 7, &SaveData::ManeUnlocked),
        {"Sweetie from the last-pet offer", Currency::Gems,
         [](Journey& game) { game.Menus().DisplayMenuLastChar(); },
         [](Journey& game) -> const engine::Component& {
             return *game.Menus().m_MenuLastChar->ButtonBuy;
         },
         [](Journey&) { return MenuLastChar::kPrice; },
         [] { return int(SaveData::PetUnlocked(MenuLastChar::kSweetie)); }},
        // Last: from here on the player's country is Germany.
        Pet("Sugar Lump for gems in Germany", 6, Currency::Gems, 250),
    };
}

// The shortfall that the pop-up of the purchase's currency names, or 0 when it is closed.
int ShortfallShown(Journey& game, Currency currency) {
    if (currency == Currency::Coins) {
        MenuNotEnoughCoins& popUp = *game.Menus().m_MenuNotEnoughCoins;
        return popUp.IsPanelShowing() ? popUp.Cost() : 0;
    }
    MenuNotEnoughGems& popUp = *game.Menus().m_MenuNotEnoughGems;
    return popUp.IsPanelShowing() ? popUp.Cost() : 0;
}

void CloseShortfall(Journey& game, Currency currency) {
    game.Game.Run(kSettle);  // the pop-up takes no touch until it has grown
    if (currency == Currency::Coins)
        game.TapOn(*game.Menus().m_MenuNotEnoughCoins->ButtonClose);
    else
        game.Menus().HideNotEnoughGemsMenu();
    game.Game.Run(kSettle);
}

// A player who has rated the game already: a bought pet would otherwise ask for a rating over
// the next screen, which its own tests cover.
void AlreadyRated() {
    platform::PreferenceStore::Shared().SetInt(PluginInterface::NativeManager::kHasRated, 1);
    PluginInterface::NativeInstance().hasRated = true;
}

TEST(Purchases, EveryKindAtItsPriceIsOwnedAfterARestartAndOneLessBuysNothing) {
    const rig::TempFolder save;
    const bool bought = rig::InFreshProcess([&] {
        Journey game{{.DataRoot = save.Path()}};
        AlreadyRated();
        for (const Purchase& purchase : EveryKind()) {
            SCOPED_TRACE(purchase.What);
            purchase.Show(game);
            game.Game.Run(kSettle);
            const int price = purchase.Price(game);
            const int before = purchase.Owned();
            SetBalance(purchase.PaidIn, price - 1);
            game.TapOn(purchase.BuyButton(game));
            EXPECT_EQ(purchase.Owned(), before);
            EXPECT_EQ(Balance(purchase.PaidIn), price - 1);
            // The gem pop-up names the price; the coin pop-up what is missing.
            const int named = purchase.PaidIn == Currency::Coins ? 1 : price;
            EXPECT_EQ(ShortfallShown(game, purchase.PaidIn), purchase.NamesShortfall ? named : 0);
            if (purchase.NamesShortfall) CloseShortfall(game, purchase.PaidIn);

            purchase.Show(game);  // a failed purchase may have closed the screen
            game.Game.Run(kSettle);
            SetBalance(purchase.PaidIn, price);
            game.TapOn(purchase.BuyButton(game));
            EXPECT_EQ(purchase.Owned(), before + 1);
            EXPECT_EQ(Balance(purchase.PaidIn), 0);
            game.Game.Run(kSettle);
            EXPECT_EQ(ShortfallShown(game, purchase.PaidIn), 0) << "after the purchase";
        }
        game.Quit();
    });
    EXPECT_TRUE(bought);
    const bool kept = rig::InFreshProcess([&] {
        Journey game{{.AsStored = true, .DataRoot = save.Path()}};
        for (const Purchase& purchase : EveryKind()) {
            EXPECT_EQ(purchase.Owned(), 1) << purchase.What;
        }
        EXPECT_EQ(SaveData::Coins(), 0);
        EXPECT_EQ(SaveData::Gems(), 0);
    });
    EXPECT_TRUE(kept);
}

// A finger that lands twice on a buy button pays once for what can be owned only once, and a
// shop row sells one level or one booster a tap, however many coins there are.
TEST(Purchases, ADoubleTapPaysOnceForAOneOffAndOneTapBuysOneOfAnythingElse) {
    Journey game{{}};
    AlreadyRated();
    for (const Purchase& purchase : EveryKind()) {
        SCOPED_TRACE(purchase.What);
        constexpr int kPlenty = 100'000;
        SetBalance(purchase.PaidIn, kPlenty);
        purchase.Show(game);
        game.Game.Run(kSettle);
        const int price = purchase.Price(game);
        const int before = purchase.Owned();
        game.TapOn(purchase.BuyButton(game));
        // The second finger lands where the button was: a bought pet's or item's goes.
        if (purchase.OneOff) game.TapWhereItIs(purchase.BuyButton(game));
        game.Game.Run(kSettle);
        EXPECT_EQ(purchase.Owned(), before + 1);
        EXPECT_EQ(Balance(purchase.PaidIn), kPlenty - price);
    }
}

// Taps on the customisation screen's buy button after its back button has started the slide
// out buy nothing, however many.
TEST(Purchases, TapsWhileTheCustomisationScreenSlidesOutBuyNothing) {
    Journey game{{}};
    const Purchase tail = Item("tail 23", &MenuCustomise::TailsTab, &MenuCustomise::TailButtons,
                               &GamePlayer::TailAttachments, 22, &SaveData::TailUnlocked);
    tail.Show(game);
    game.Game.Run(kSettle);
    SaveData::SetCoins(100'000);
    game.TapOn(*game.Menus().m_MenuCustomisationScreen->BackButton);
    game.TapWhereItIs(tail.BuyButton(game));
    game.TapWhereItIs(tail.BuyButton(game));
    game.Game.Run(kSettle);
    EXPECT_EQ(tail.Owned(), 0);
    EXPECT_EQ(SaveData::Coins(), 100'000);
}

}  // namespace
}  // namespace journeys
