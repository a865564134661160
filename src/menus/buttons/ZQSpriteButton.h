#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
class Sprite;
}  // namespace engine::ui

// A sprite button with a pressed look: while a finger holds it, its sprite shows `pressName`,
// and lifting brings back the sprite it had; each click plays the standard click. A button
// without a pressed sprite gets neither. It can also pass its clicks on through OnClick.
class ZQSpriteButton final : public engine::Component {
public:
    // Scene-set: the sprite and the clickable item on this object (found when unset).
    engine::Handle<engine::ui::Sprite> m_Sprite;
    engine::Handle<engine::ui::Button> m_UIItem;
    bool canPress = true;  // cleared, a press keeps the normal sprite
    std::string pressName;
    std::string normName;  // the sprite before the press

    engine::Event<ZQSpriteButton&> OnClick;

    engine::ui::Sprite* Sprite();
    engine::ui::Button* UIItem();

    void EnablePress() { canPress = true; }
    void DisablePress() { canPress = false; }
    // Raises OnClick with every click of the item from now on.
    void AddExtraOnClickEvent();
    // Raises OnClick once.
    void OnClickEventHandled() { OnClick.Invoke(*this); }

protected:
    void Awake() override;
    void Start() override;
};
