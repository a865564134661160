#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "menus/IMenu.h"

class ButtonEventHandler;

// A pop-up that gives 5 gems, once an installation. The game keeps it, and nothing opens it.
class MenuFreeGemsInfoPanel final : public IMenu {
public:
    static constexpr std::string_view kAwarded = "AwardedSaveMe";  // 1 once the gems were given
    static constexpr int kGems = 5;
    static constexpr float kGrowTime = 0.75f;

    // Scene-set.
    engine::Handle<engine::GameObject> ScaleParent;
    engine::Handle<ButtonEventHandler> ButtonGetFreeGems;

    void Show() override;
    void ButtonGetFreeGemsOnClick(ButtonEventHandler& sender);
    // Bound to nothing; it does what the button does.
    void BackButtonOnClick(ButtonEventHandler& sender) { ButtonGetFreeGemsOnClick(sender); }

protected:
    void Start() override;
};
