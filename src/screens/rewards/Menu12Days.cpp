/*
 * Runs a twelve-square calendar that stamps one square per local day and ends by unlocking a pet.
 * Show restores the saved stamps and then tries to add today's; the twelfth stamp starts the
 * reveal at once, and Update starts it for a pet that is unlocked by any other way. The save data
 * holds the count and the last stamped day, while the two reveal flags last for one showing only.
 */
#include "screens/rewards/Menu12Days.h"

#include <chrono>

#include <fmt/chrono.h>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "save/SaveData.h"
#include "services/ZQConsentForm.h"

namespace {

// The event the calendar was made for; its name ends every day's key, as stored keys expect.
constexpr std::string_view kEventName = "Christmas2016";

void SetShown(const engine::Handle<engine::ui::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

}  // namespace

// Flooring to the day gives every opening within one local day the same key. Keys are compared for
// equality with the stored one, so changing the format would let a day already stamped count
// again.
std::string Menu12Days::TodaysKey() {
    const auto today = std::chrono::floor<std::chrono::days>(platform::Clock::Current().LocalNow());
    return fmt::format("{:%A, %d %B %Y}{}", today, kEventName);
}

void Menu12Days::Start() {
    RecordRest({mainPanel.Get()});
    if (buyBtn) buyBtn->OnClick.Subscribe(*this, [this] { BuyClick(); });
    if (closeBtn) closeBtn->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
    if (equipBtn) equipBtn->OnClick.Subscribe(*this, [this] { EquipClick(); });
}

void Menu12Days::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("12_Days", "Menu12Days");
    SlideIn({{mainPanel.Get(), RightOffset}});
    // Both flags are cleared before stamping, because StampToday may start this showing's reveal.
    playedUnlock = false;
    m_RevealStarted = false;
    if (SaveData::EventDaysCompleted() > kDays - 1 || SaveData::PetUnlocked(kReindeer)) {
        ShowUnlocked();
    } else {
        SetShown(equipBtn, false);
        // Only earlier stamps are shown here. Today's is added afterwards and appears through its
        // own animation.
        for (std::size_t i = 0; i < ticks.size(); ++i)
            if (ticks[i]) ticks[i]->Owner().SetActive(int(i) < SaveData::EventDaysCompleted());
        StampToday();
    }
    // Read after stamping, so today counts: with five days done it shows 7.
    if (daysLeftTxt) daysLeftTxt->SetText(std::to_string(kDays - SaveData::EventDaysCompleted()));
}

void Menu12Days::ShowUnlocked() {
    if (petHolder) petHolder->GetTransform().SetLocalPosition(kUnlockedPetPlace);
    SetShown(buyBtn, false);
    SetShown(equipBtn, true);
}

// Does nothing when today's key is already stored. With 11 days done the new count is 12, which
// unlocks the pet, animates index 11 and starts the reveal.
void Menu12Days::StampToday() {
    const std::string today = TodaysKey();
    if (today == SaveData::PrevEventDate()) return;
    const std::int32_t days = SaveData::EventDaysCompleted() + 1;
    // The twelfth stamp and the Reindeer reach the disk together: the count's flush takes both.
    if (days > kDays - 1) SaveData::SetPetUnlocked(kReindeer, true);
    SaveData::SetEventDaysCompleted(days);
    SaveData::SetPrevEventDate(today);
    if (days - 1 < int(ticks.size())) StartRoutine(AnimateStamp(days - 1));
    if (days > kDays - 1) StartReveal();
}

// Drops the stamp in while it fades up. The caller has checked the index against ticks.
engine::Routine Menu12Days::AnimateStamp(int index) {
    AWAIT(engine::Wait(kStampDelay));
    engine::ui::Sprite* stamp = ticks[std::size_t(index)].Get();
    if (!stamp) co_return;
    // The sprite may be destroyed during a wait, so it is held by a handle that is tested again
    // after each frame.
    const engine::Handle<engine::ui::Sprite> held = stamp;
    stamp->Owner().SetActive(true);
    engine::Vec4 colour = stamp->Color();
    const auto pose = [&](float t) {
        colour.a = t;
        held->SetColor(colour);
        // The scale runs from 3 at t = 0 through 2 at t = 0.5 to 1 at the end.
        const float s = (1 - t) * (kStampScale - 1) + 1;
        held->GetTransform().SetLocalScale({s, s, 1});
    };
    // Posed before the first frame wait, so the stamp just activated starts clear and large.
    pose(0);
    for (float t = 0; t < 1;) {
        AWAIT(engine::EndOfFrame());
        if (!held) co_return;
        t += engine::Time::DeltaTime() / kStampTime;
        pose(std::min(t, 1.0f));
    }
    pose(1);
}

void Menu12Days::StartReveal() {
    if (m_RevealStarted) return;
    m_RevealStarted = true;
    StartRoutine(UnlockPet());
}

// Hides the numbers one at a time, 0.2 seconds apart, so twelve of them take 2.4 seconds before
// the pet moves.
engine::Routine Menu12Days::UnlockPet() {
    for (const auto& number : numbers) {
        AWAIT(engine::Wait(kNumberInterval));
        if (number) number->SetActive(false);
    }
    SaveData::SetPetUnlocked(kReindeer, true);
    if (engine::GameObject* holder = petHolder.Get()) {
        // Starting from the present position keeps the holder's depth; only x and y are changed.
        engine::Vec3 place = holder->GetTransform().LocalPosition();
        place.x = 0;
        place.y = kPetRevealY;
        engine::TweenPosition::Begin(*holder, kPetMoveTime, place);
    }
    SetShown(buyBtn, false);
    SetShown(equipBtn, true);
    playedUnlock = true;
}

// Show clears both flags, so a pet unlocked before this showing gets the reveal too. That is what
// hides the numbers, which ShowUnlocked leaves alone.
void Menu12Days::Update() {
    if (!playedUnlock && !m_RevealStarted && IsPanelShowing() && SaveData::PetUnlocked(kReindeer))
        StartReveal();
}

void Menu12Days::BackButtonOnClick() {
    if (m_Animating || ZQConsentForm::showing) return;
    SlideOut({{mainPanel.Get(), LeftOffset}}, [] {
        GameAudioController::PlayMenuBack();
        if (NMenuManager* menus = Menus()) menus->PopMenu();
    });
}

void Menu12Days::EquipClick() {
    // A run started while the calendar slides away would be popped by the slide's end.
    if (m_Animating) return;
    // The character is chosen before PlayGame, so that the run starts with it.
    SaveData::SetCurrentCharacter(kReindeer);
    if (NMenuManager* menus = Menus()) {
        menus->PopMenu();
        menus->PlayGame();
    }
}
