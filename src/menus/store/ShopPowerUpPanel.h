#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "menus/store/MenuShop.h"

namespace engine::ui {
class Sprite;
class Text;
}  // namespace engine::ui
class ZQSpriteButton;

// One upgrade's row in the shop: its picture, name and what the next level gives, a bar per
// level bought, and the buy button with the next level's price.
class ShopPowerUpPanel final : public engine::Component {
public:
    // Scene-set.
    engine::Handle<engine::ui::Sprite> icon;
    engine::Handle<engine::ui::Text> title, description, description2, costTxt;
    engine::Handle<ZQSpriteButton> buyBtn;
    std::vector<engine::Handle<engine::ui::Sprite>> bars;  // one per level, five
    engine::Handle<engine::GameObject> coin;               // beside the price

    // Binds the panel to an upgrade and shows its texts at the level bought.
    void SetType(MenuShop::PowerUpType kind);
    MenuShop::PowerUpType Type() const { return m_PowerupType; }
    // Lights the first `level` bars; with every bar lit there is nothing more to sell.
    void SetLevel(int level);
    // The buy button: the next level, when the coins cover it.
    void Buy();

protected:
    void Start() override;

private:
    MenuShop::PowerUpType m_PowerupType = MenuShop::PowerUpType::CoinBoost;
};
