#pragma once

#include "screens/run/GiftBoxScreen.h"

// One gift box won in the run or bought, opened with a tap: one prize, or once in a million the
// jackpot. One such screen is stacked per box waiting after a run.
class MenuGiftBox final : public GiftBoxScreen {
public:
    // Scene-set.
    engine::Handle<engine::Animation> jackpotAnimation;
    engine::Handle<engine::GameObject> reward;  // the prize model shown

    void Show() override;
    void TapClick() override;
};
