#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"

namespace engine::ui {
class Button;
class ScrollArea;
class Text;
}  // namespace engine::ui
class ShopBoosterPanel;
class ShopPowerUpPanel;
class NMenuManager;

// The coin shop: four power-up upgrades of five levels each, two boosters bought one at a time,
// and a gift box, all for the coins earned in runs; with links to the pet selection, the prizes
// panel, the free coins and gems screen and two rewarded videos. Every spend counts toward the
// missions and is reported to analytics.
class MenuShop final : public IMenu {
public:
    enum class ItemType { SuperBoost = 0, RainbowShield = 1 };
    // The shop's own kinds of upgrade, not the track's power-ups.
    enum class PowerUpType { CoinBoost = 0, Magnet = 1, DoubleJump = 2, DoubleScore = 3 };

    // What each upgrade and booster is called and costs, as its panel shows it.
    struct Upgrade {
        PowerUpType Kind;
        std::string_view Icon;
        std::string_view Title;
        std::string_view Description;
        std::string_view AnalyticsItem;
        const std::array<std::int32_t, 10>& Prices;  // by the level bought so far
        const std::array<float, 9>& Durations;       // seconds, by level
        std::int32_t (*Level)();
        void (*SetLevel)(std::int32_t);
    };
    struct Booster {
        ItemType Kind;
        std::string_view Icon;
        std::string_view Title;
        std::string_view Description;
        std::string_view AnalyticsItem;
        std::int32_t Price;
        std::int32_t (*Owned)();
        void (*SetOwned)(std::int32_t);

        // One more, when the coins cover the price; otherwise nothing changes and it is false.
        bool BuyOne() const;
    };
    static const Upgrade& UpgradeOf(PowerUpType kind);
    static const Booster& BoosterOf(ItemType kind);

    // Upgrades stop at this level: its panel shows every bar lit and sells nothing more.
    static constexpr std::int32_t kTopLevel = 5;
    // The gift-box button rests this long after each buy, so a double tap buys one box.
    static constexpr float kGiftBoxRest = 2;
    // The arrows move the list by this share of its range.
    static constexpr float kArrowStep = 0.1f;

    // Scene-set.
    engine::Handle<engine::GameObject> videoWatchedObject;  // the rewarded video's reward notice
    engine::Handle<engine::ui::Button> freeCoinsButton, freeGemButton;
    engine::Handle<engine::ui::Text> CoinAmount, GemAmount;
    engine::Handle<engine::ui::Button> Back, FreeCoins, petSelectBtn, PrizeViewBtn, PrizeBuyBtn;
    engine::Handle<engine::ui::Button> UpArrow, DownArrow;
    engine::Handle<engine::ui::ScrollArea> scroll;
    engine::Handle<ShopBoosterPanel> booster1, booster2;
    engine::Handle<ShopPowerUpPanel> powerUp1, powerUp2, powerUp3, powerUp4;
    engine::Handle<engine::GameObject> mainPanel, bottomPanel;

    bool canBuyGiftBox = true;

    void Show() override;
    void OnBackButtonPressed() override;
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }

    // A direct booster buy that no button uses.
    void PurchaseItem(ItemType kind);
    // The gift-box button.
    void BuyGiftBox();

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }
    // The balance follows every spend and reward while the screen is up, as the top bar's does.
    void LateUpdate() override { UpdateAmounts(); }

private:
    void BindButtons();
    void SetPanelKinds();
    void UpdateAmounts();
    void BackButtonOnClick();
    // Slides the screen out, then runs the menu manager's operation.
    void LeaveThen(void (NMenuManager::*open)());
    void MoveList(float share);

    BannerLift m_Lift;
};
