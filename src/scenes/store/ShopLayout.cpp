#include <string>

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "menus/buttons/ZQSpriteButton.h"
#include "menus/store/MenuShop.h"
#include "menus/store/ShopBannerHeadLimit.h"
#include "menus/store/ShopBoosterPanel.h"
#include "menus/store/ShopPowerUpPanel.h"
#include "scenes/store/StoreKit.h"
#include "scenes/store/StoreScreens.h"

namespace scenes::store {

namespace {

constexpr Vec2 kRowSize{9.6f, 2.5f};
constexpr float kRowPitch = 2.65f;  // a row and the gap below it
constexpr int kRows = 6;            // four upgrades and two boosters
// Three rows in sight: the card stops short enough for the banner to lift the bottom row under it.
constexpr Vec2 kListWindow{10.0f, 8.0f};
constexpr int kLevelBars = 5;

// What every row shares: the picture, the title, the line about it and the buy button with the
// coin and the price.
struct RowParts {
    ui::Sprite* Row;
    ui::Sprite* Icon;
    ui::Text* Title;
    ui::Text* Description;
    ZQSpriteButton* Buy;
    ui::Text* Price;
    engine::GameObject* Coin;
};

RowParts Row(ui::Parent list, int index) {
    RowParts parts{};
    const float y = -0.15f - kRowPitch * float(index);
    parts.Row =
        &Art(list, "Row" + std::to_string(index + 1), "panel_row", kRowSize, Anchor::Top, {0, y});
    parts.Icon = &Art(*parts.Row, "Icon", "shield", {1.6f, 1.6f}, Anchor::Left, {0.2f, 0.1f});
    parts.Title =
        &Count(*parts.Row, "Title", "", {4.6f, 0.62f}, 0.55f, Anchor::TopLeft, {1.95f, -0.18f});
    parts.Title->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    parts.Description = &ui::Label(*parts.Row, "Description", "", BodyStyle(0.27f, kPlum),
                                   {4.6f, 0.7f}, Anchor::Left, {1.95f, 0.02f});
    parts.Description->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    // Under the buy button: shown once the button goes, when there is nothing more to buy.
    Art(*parts.Row, "Done", "tick", {1.05f, 1.05f}, Anchor::Right, {-1.1f, 0.3f});
    ui::Button& buy =
        SmallPillButton(*parts.Row, "Buy", {.Colour = "green", .Glyph = "coin", .Label = "0"},
                        {2.8f, 1.5f}, Anchor::Right, {-0.2f, 0.3f});
    // Its panel hands the button's clicks on when it starts; a second hand-over here would
    // make every tap buy twice.
    parts.Buy = buy.GetComponent<ZQSpriteButton>();
    parts.Price = LabelOf(buy);
    parts.Coin = &PictureOf(buy)->Owner();
    return parts;
}

// The row's panel of either kind, handed the parts that every row has.
template <class Panel>
Panel& RowPanel(const RowParts& parts) {
    Panel& panel = parts.Row->Owner().AddComponent<Panel>();
    panel.icon = parts.Icon;
    panel.title = parts.Title;
    panel.description = parts.Description;
    panel.buyBtn = parts.Buy;
    panel.costTxt = parts.Price;
    return panel;
}

ShopPowerUpPanel& UpgradeRow(ui::Parent list, int index) {
    const RowParts parts = Row(list, index);
    ShopPowerUpPanel& panel = RowPanel<ShopPowerUpPanel>(parts);
    panel.coin = parts.Coin;
    for (int bar = 0; bar < kLevelBars; ++bar) {
        const Vec2 at{1.95f + 0.46f * float(bar), 0.3f};
        Art(*parts.Row, "LevelOff" + std::to_string(bar + 1), "level_off", {0.36f, 0.5f},
            Anchor::BottomLeft, at);
        panel.bars.emplace_back(&Art(*parts.Row, "Level" + std::to_string(bar + 1), "level_on",
                                     {0.36f, 0.5f}, Anchor::BottomLeft, at));
    }
    panel.description2 = &ui::Label(*parts.Row, "Duration", "", BodyStyle(0.26f), {2.9f, 0.45f},
                                    Anchor::BottomRight, {-0.12f, 0.2f});
    return panel;
}

ShopBoosterPanel& BoosterRow(ui::Parent list, int index) {
    const RowParts parts = Row(list, index);
    ShopBoosterPanel& panel = RowPanel<ShopBoosterPanel>(parts);
    panel.amountTxt =
        &Count(*parts.Row, "Owned", "", {2.2f, 0.5f}, 0.4f, Anchor::BottomLeft, {1.95f, 0.22f});
    panel.amountTxt->SetAlignment(ui::Align::Left, ui::VerticalAlign::Middle);
    return panel;
}

void List(MenuShop& shop, ui::Sprite& card) {
    ui::RectTransform& window = ui::Element(card, "List", kListWindow, Anchor::Center, {0, -0.35f});
    window.SetClipsChildren(true);
    ui::RectTransform& content =
        ui::Element(window, "Rows", {kListWindow.x, kRowPitch * kRows + 0.2f}, Anchor::Top);
    shop.scroll = &window.Owner().AddComponent<ui::ScrollArea>();
    shop.scroll->SetContent(&content);
    shop.powerUp1 = &UpgradeRow(content, 0);
    shop.powerUp2 = &UpgradeRow(content, 1);
    shop.powerUp3 = &UpgradeRow(content, 2);
    shop.powerUp4 = &UpgradeRow(content, 3);
    shop.booster1 = &BoosterRow(content, 4);
    shop.booster2 = &BoosterRow(content, 5);
}

void MainPanel(MenuShop& shop) {
    ui::RectTransform& main =
        ui::Element(*shop.Panel, "MainPanel", {12, 15}, Anchor::Center, {0, 0.35f});
    shop.mainPanel = &main.Owner();
    ui::Sprite& card = Card(main, "Card", {11.0f, 12.1f}, {0, 0.85f}, "pink", "Shop");
    shop.CoinAmount =
        &Count(card, "CoinAmount", "", {4.5f, 0.5f}, 0.4f, Anchor::Top, {-2.4f, -1.05f});
    shop.GemAmount = &Count(card, "GemAmount", "", {4.5f, 0.5f}, 0.4f, Anchor::Top, {2.4f, -1.05f});
    List(shop, card);
    shop.UpArrow = &RoundButton(card, "UpArrow", "purple", "arrow_up", 1.5f, Anchor::TopRight,
                                {0.25f, -0.75f});
    shop.DownArrow = &RoundButton(card, "DownArrow", "purple", "arrow_down", 1.5f,
                                  Anchor::BottomRight, {0.25f, 0.2f});
    // The video offers sit on the card's lower edge, clear of the list.
    shop.freeCoinsButton = &SmallPillButton(
        card, "FreeCoinsVideo", {.Colour = "green", .Glyph = "icon_video", .Label = "+1000"},
        {3.4f, 1.5f}, Anchor::Bottom, {-1.9f, -0.6f});
    shop.freeGemButton = &SmallPillButton(
        card, "FreeGemVideo", {.Colour = "pink", .Glyph = "icon_video", .Label = "+1 gem"},
        {3.4f, 1.5f}, Anchor::Bottom, {1.9f, -0.6f});
}

void BottomPanel(MenuShop& shop) {
    ui::RectTransform& bottom =
        ui::Element(*shop.Panel, "BottomPanel", {12, 2.2f}, Anchor::Bottom, {0, 0.35f});
    shop.bottomPanel = &bottom.Owner();
    shop.Back = &RoundButton(bottom, "Back", "blue", "icon_home", 1.6f, Anchor::Left, {0.3f, 0});
    shop.petSelectBtn =
        &RoundButton(bottom, "Pets", "pink", "icon_pets", 1.6f, Anchor::Left, {2.1f, 0});
    shop.PrizeViewBtn =
        &RoundButton(bottom, "Prizes", "purple", "icon_trophy", 1.6f, Anchor::Left, {3.9f, 0});
    shop.FreeCoins =
        &RoundButton(bottom, "FreeCoins", "orange", "icon_plus", 1.6f, Anchor::Left, {5.7f, 0});
    shop.PrizeBuyBtn =
        &PillButton(bottom, "BuyGiftBox", {.Colour = "green", .Glyph = "gift_box", .Label = "750"},
                    {3.9f, 1.6f}, Anchor::Right, {-0.3f, 0});
    // The gift box's price keeps under the top of the buttons' row however the banner lifts it.
    ShopBannerHeadLimit& limit = shop.PrizeBuyBtn->Owner().AddComponent<ShopBannerHeadLimit>();
    limit.yLimit = &ui::Element(bottom, "HeadLimit", {0.1f, 0.1f}, Anchor::Top).Owner();
}

}  // namespace

MenuShop& BuildShop(ui::Parent parent, MenuTopBar* topBar) {
    MenuShop& shop = AddScreen<MenuShop>(parent, "MenuShop", topBar);
    shop.showTopBar = true;
    shop.showBanner = true;
    MainPanel(shop);
    BottomPanel(shop);
    AddBannerRoom(shop);
    return shop;
}

}  // namespace scenes::store
