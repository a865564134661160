#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"
#include "save/CardRewardsManager.h"

namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui

// The prize wheel. Each spin costs a rewarded video; once it has been watched, the prize is drawn
// from the weighted prize table and paid at once, the segment that is to stop under the pointer is
// painted with it, and the wheel turns five times and a part, slowing in four stages, to stop on
// it. The other segments show decoys from the same table.
//
// While the wheel turns it can neither be spun again nor left: its buttons go when the spin
// starts and come back when the spin's box is answered, or at once when no box can show.
class MenuWheelSpin final : public IMenu {
public:
    using RewardType = CardRewards::RewardType;

    // The wheel's eight segments in their order round it: a turn of d degrees from rest brings
    // segment floor(d / 45) mod 8 to the pointer.
    enum class Segment { Orange, Red, Purple, Blue, LighBlue, LightGreen, Green, Yellow };
    static constexpr int kSegments = 8;
    static constexpr float kSegmentDegrees = 45;
    static constexpr float kFullTurns = 1800;  // five, before the drawn turn
    static constexpr float kSpeed = 500;       // degrees a second at full speed
    // The slow-down: half speed within kFirstSlow degrees of the end, a third within
    // kSecondSlow, a quarter within kLastSlow; the wheel stops a degree before the end.
    static constexpr float kFirstSlow = 150;
    static constexpr float kSecondSlow = 75;
    static constexpr float kLastSlow = 25;
    static constexpr float kStopShort = 1;

    // The wheel's face: a sprite and a label per segment, and the sprite of each kind of prize.
    struct MysteryCard {
        std::array<engine::Handle<engine::ui::Sprite>, kSegments> Segments;
        std::array<engine::Handle<engine::ui::Text>, kSegments> Texts;
        std::string Shield, SuperBoost, Coins, Gems;
    };

    // What each kind of prize says and pays.
    struct Prize {
        RewardType Kind;
        std::string_view Text;   // "5000 COINS!"
        std::string_view Label;  // on its segment: "x5000!"
        std::string MysteryCard::*Sprite;
        float Scale;
        std::string_view Rarity;
    };
    static const Prize& PrizeOf(RewardType kind);
    // The two segments of a rarity, by slot 1 and 2, with the whole degrees a turn may stop in.
    struct Window {
        Segment Stop;
        int From;
        int To;
    };
    // Nothing for a rarity no window belongs to.
    static const Window* WindowOf(std::string_view rarity, int slot);

    // Scene-set.
    engine::Handle<engine::ui::Button> HomeBtn, TapToSpin;
    engine::Handle<engine::GameObject> TapToSpinText;
    engine::Handle<engine::ui::Text> PrizeText;
    engine::Handle<engine::GameObject> spinner, spinnerPos;
    MysteryCard card;

    std::string rarity;
    int segment = 1;
    int distanceToSpin = 0;
    float totalDistance = 0;
    float distanceTraveled = 0;
    bool hadFirstSpin = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }
    void BackButtonOnClick();
    void TapToSpinOnClick();
    // The spin a watched video pays for; the video flow starts it on an object of its own.
    engine::Routine Spin();
    // The wheel is turning.
    bool IsSpinning() const { return m_Spinning; }
    // The segment now under the pointer.
    Segment SegmentAtPointer() const;

    // Kept, and bound to nothing.
    void BackButtonPressed();
    void CardClicked();
    engine::Routine AnimatedShow(std::function<void()> finishAction);
    engine::Routine AnimatedHide(std::function<void()> finishAction);

protected:
    void Start() override;

private:
    void AssignSpritesEverywhere();
    void UpdateUI() { AssignSpritesEverywhere(); }
    void Paint(Segment at, const Prize& prize, bool scaled);
    void SetSpriteAndTextForReward(const Prize& prize);
    engine::Routine RotateCentreSpinner(float distance);
    void Stopped();
    void ShowButtons(bool shown);
    engine::Routine DelayedExit();

    std::unique_ptr<CardRewardsManager> cardRewardsManager;
    bool m_Spinning = false;
    // The segments painted since the last spin stopped; new decoys wait for the next spin, so the
    // pointer goes on showing what was won.
    bool m_ShowsWin = false;
};
