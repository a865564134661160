#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "menus/store/MenuShop.h"

namespace engine::ui {
class Sprite;
class Text;
}  // namespace engine::ui
class ZQSpriteButton;

// One booster's row in the shop: its picture, name and use, how many are owned, and the buy
// button with its price. There is no limit to how many a player may own.
class ShopBoosterPanel final : public engine::Component {
public:
    // Scene-set.
    engine::Handle<engine::ui::Sprite> icon;
    engine::Handle<engine::ui::Text> title, description, amountTxt, costTxt;
    engine::Handle<ZQSpriteButton> buyBtn;

    void SetType(MenuShop::ItemType kind);
    MenuShop::ItemType Type() const { return m_ItemType; }
    // The buy button: one more booster, when the coins cover it.
    void Buy();

protected:
    void Start() override;

private:
    void ShowOwned();

    MenuShop::ItemType m_ItemType = MenuShop::ItemType::SuperBoost;
};
