#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"

namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui

// The event calendar that earns the Reindeer: each calendar day on which the player opens it
// stamps one of twelve squares, whatever the season and however far apart the days. The twelfth
// stamp unlocks the Reindeer with a reveal, the day numbers lifting off its picture, after which
// the screen offers a run with it.
class Menu12Days final : public IMenu {
public:
    static constexpr int kDays = 12;
    static constexpr int kReindeer = 8;
    // Each stamp lands this long after the screen opens, over kStampTime, from kStampScale times
    // its size.
    static constexpr float kStampDelay = 0.3f;
    static constexpr float kStampTime = 0.5f;
    static constexpr float kStampScale = 3;
    static constexpr float kNumberInterval = 0.2f;  // between the numbers lifting in the reveal
    static constexpr float kPetMoveTime = 1;
    static constexpr float kPetRevealY = -1.4f;
    static constexpr engine::Vec3 kUnlockedPetPlace{0, -1.4f, -3};

    // The text that names today: the long date, then the event's name.
    static std::string TodaysKey();

    Menu12Days() {
        ShouldPlayMusic = true;
        showPlusButtons = true;
    }

    // Scene-set.
    std::vector<engine::Handle<engine::ui::Sprite>> ticks;  // one stamp a square, in day order
    std::vector<engine::Handle<engine::GameObject>> numbers;
    engine::Handle<engine::GameObject> petHolder, mainPanel;
    engine::Handle<engine::ui::Button> closeBtn, equipBtn, buyBtn;
    engine::Handle<engine::ui::Text> daysLeftTxt;

    bool playedUnlock = false;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }
    void BackButtonOnClick();
    void EquipClick();
    void BuyClick() {}
    // The reveal is under way or over in this showing.
    bool RevealStarted() const { return m_RevealStarted; }

protected:
    void Start() override;
    void Update() override;

private:
    void StampToday();
    engine::Routine AnimateStamp(int index);
    engine::Routine UnlockPet();
    void StartReveal();
    void ShowUnlocked();

    bool m_RevealStarted = false;
};
