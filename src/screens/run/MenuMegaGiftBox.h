#pragma once

#include <array>

#include "screens/run/GiftBoxScreen.h"

// The mega gift box, the daily word's fifth-day reward: three prizes at once. It is stacked above
// the gift boxes when one waits.
class MenuMegaGiftBox final : public GiftBoxScreen {
public:
    // Where the three prizes stand in the box.
    static constexpr std::array<engine::Vec3, 3> kRewardPlaces{
        engine::Vec3{-0.5f, 0, 0}, engine::Vec3{0, 0, 0}, engine::Vec3{0.5f, 0, 0}};
    // The rays behind the prizes go this long after the banner comes up.
    static constexpr float kStarburstTime = 0.5f;

    // Scene-set.
    engine::Handle<engine::GameObject> starburst;
    engine::Handle<engine::GameObject> reward1, reward2, reward3;

    void Show() override;
    void TapClick() override;
    // Draws one prize and shows it at the place, keeping its model in the slot.
    void AddReward(engine::Vec3 location, engine::Handle<engine::GameObject>& slot);
};
