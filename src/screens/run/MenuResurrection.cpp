/*
 * Offers a fallen runner a revive against a clock, paid for with gems or a watched video, or given
 * free the first time. Show opens each offer under a new number in m_Offer, and the routines carry
 * that number across their waits so that one left over from an earlier offer drops out. GemWait
 * and FreeRevive both go through Revive and then pop the menu, while the clock's end and a decline
 * go through BackButtonOnClick to the death menu. m_Showing, watchingVideo and m_Animating help
 * decide whether a decline is let through.
 */
#include "screens/run/MenuResurrection.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/RewardedVideo.h"
#include "screens/ScreenText.h"
#include "services/BrackwellAdManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"

using screens::SetShown;

namespace {

// Doubling past this many revives would overflow the price; nobody gets there.
constexpr int kMostDoublings = 30;

NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

engine::GameObject* ObjectOf(const engine::Component* component) {
    return component ? &component->Owner() : nullptr;
}

bool PopUpShowing(const IMenu* popUp) { return popUp && popUp->IsPanelShowing(); }

void Usable(engine::ui::Button* button, bool usable) {
    if (button) button->SetInteractable(usable);
}

}  // namespace

void MenuResurrection::Start() {
    for (engine::ui::Button* gems : {ButtonSaveMe.Get(), ButtonSaveMeBig.Get()})
        if (gems) gems->OnClick.Subscribe(*this, [this] { ButtonSaveMeOnClick(); });
    for (engine::ui::Button* video : {ButtonWatchVid.Get(), ButtonVideoBig.Get()})
        if (video) video->OnClick.Subscribe(*this, [this] { WatchVidPressed(); });
    if (ButtonBuyLastChar) ButtonBuyLastChar->OnClick.Subscribe(*this, [this] { BuyLastChar(); });
    if (SpeedUp) {
        SpeedUp->OnPressed.Subscribe(*this, [this] { speedPressed = true; });
        SpeedUp->OnReleased.Subscribe(*this, [this] {
            speedPressed = false;
            // The free first offer has no clock for the cross to run out: letting go of it
            // declines at once, as the clock's end would.
            if (!SaveData::CompletedResTutorial()) BackButtonOnClick();
        });
    }
    if (!m_PlayerObject) m_PlayerObject = engine::FindObjectOfType<GamePlayer>();
}

void MenuResurrection::Show() {
    IMenu::Show();
    // The clock of an earlier offer may have switched the video and last-character buttons off
    // near its end, and the same buttons serve this one.
    LateButtons(true);
    GameAudioController::PlaySaveMeCountdown();
    GameAudioController::StopHeadStart();
    GameAudioController::StopMagnet();
    GameAudioController::StopShield();
    InResMenu = true;
    platform::Analytics::LogScreen("Resurrection", "MenuResurrection");

    // The price doubles with the counter: 1 gem at zero, then 2, 4, and 1 << 3 = 8 after three
    // revives. Video revives and the free first one raise the same counter, so they make the next
    // gem price higher too.
    resurrectionCost = 1 << std::clamp(TempData::BoughtResurrectionsThisRun, 0, kMostDoublings);
    for (engine::ui::Text* cost : {GemsCostTextFront.Get(), GemsCostTextFront2.Get()})
        screens::SetText(cost, screens::WithSeparators(resurrectionCost));
    // A new offer: its own clock from zero, and nothing of an earlier one can touch it.
    ++m_Offer;
    // m_Showing and the new number must be in place before ShowStep starts, because it takes the
    // number along and checks it after its wait.
    m_Showing = true;
    timeInCountdown = 0;
    speedPressed = false;
    watchingVideo = false;
    ShowClock(1);
    screens::SetText(CurrentGems.Get(), fmt::format("{}", SaveData::Gems()));
    SetShown(currentGemsObj.Get(), true);
    StartRoutine(ShowStep(m_Offer));

    for (engine::GameObject* shown :
         {ObjectOf(ButtonSaveMe.Get()), ObjectOf(ButtonWatchVid.Get()), timer.Get(),
          ObjectOf(GemsCostTextFront.Get()), ObjectOf(GemsCostTextFront2.Get())})
        SetShown(shown, true);
    for (engine::GameObject* hidden :
         {ObjectOf(ButtonSaveMeBig.Get()), ObjectOf(ButtonBuyLastChar.Get()), tapAnim.Get()})
        SetShown(hidden, false);
    // The branch for Germany switches this button off, so it has to be switched on again before
    // the branches are chosen.
    Usable(ButtonSaveMe.Get(), true);

    // The house-advert feed brings the player's country; until it comes nobody is in Germany.
    m_Germany = ZQConsentForm::RefreshIsGermany();
    if (!SaveData::CompletedResTutorial()) {
        // The very first revive is free, waits without a clock, and needs one big button.
        resurrectionCost = 0;
        // With a price of 0 the gem tests in ButtonSaveMeOnClick and GemWait pass even on an empty
        // stock, so the big button needs no path of its own.
        for (engine::GameObject* hidden :
             {ObjectOf(GemsCostTextFront.Get()), ObjectOf(GemsCostTextFront2.Get()), timer.Get(),
              ObjectOf(ButtonSaveMe.Get()), ObjectOf(ButtonWatchVid.Get()),
              ObjectOf(ButtonVideoBig.Get()), ObjectOf(ButtonBuyLastChar.Get())})
            SetShown(hidden, false);
        SetShown(ObjectOf(ButtonSaveMeBig.Get()), true);
        SetShown(tapAnim.Get(), true);
        if (m_Germany) SetShown(currentGemsObj.Get(), false);
    } else if (m_Germany) {
        // In Germany the later revives are the video's or the last pet's, never gems'.
        Usable(ButtonSaveMe.Get(), false);
        SetShown(ObjectOf(ButtonSaveMe.Get()), false);
        SetShown(ObjectOf(ButtonWatchVid.Get()), true);
        SetShown(ObjectOf(ButtonBuyLastChar.Get()), true);
        SetShown(ObjectOf(ButtonSaveMeBig.Get()), false);
        SetShown(ObjectOf(ButtonVideoBig.Get()), false);
        SetShown(currentGemsObj.Get(), false);
    }
}

// While the panel grows, m_Animating makes BackButtonOnClick refuse. The clock starts only after
// the growth, so that time is not taken from the player, and the free first offer gets no clock at
// all.
engine::Routine MenuResurrection::ShowStep(std::uint64_t offer) {
    m_Animating = true;
    if (ScaleParent) GrowIn(*ScaleParent);
    AWAIT(engine::Wait(kPopUpGrowTime));
    if (Current(offer) && SaveData::CompletedResTutorial()) StartRoutine(Clock(offer));
    m_Animating = false;
}

// ---- the clock

bool MenuResurrection::ClockHeld() const {
    const NMenuManager* menus = Menus();
    // Time stands still while a video, a message box or one of the two pop-ups has the player's
    // attention; otherwise the offer could run out during a purchase meant to pay for it.
    return watchingVideo || ZQMsgBox::IsShowingDialog() ||
           (menus && (PopUpShowing(menus->m_MenuNotEnoughGems.Get()) ||
                      PopUpShowing(menus->m_MenuLastChar.Get())));
}

void MenuResurrection::ShowClock(float left) const {
    if (CountdownTimerSprite) CountdownTimerSprite->SetFill(engine::ui::Sprite::Fill::Radial, left);
    // A full clock turns the hand to 270 degrees, half to 90 and an empty one to -90, the same
    // heading as full, so the hand makes exactly one turn.
    if (CountdownHand) CountdownHand->GetTransform().SetLocalEulerAngles({0, 0, 360 * left - 90});
}

void MenuResurrection::LateButtons(bool usable) const {
    Usable(ButtonWatchVid.Get(), usable);
    Usable(ButtonBuyLastChar.Get(), usable);
}

engine::Routine MenuResurrection::Clock(std::uint64_t offer) {
    while (Current(offer)) {
        // The end is tested before the hold, but a held clock does not advance, so a hold that
        // begins in time cannot lead to a decline here.
        if (timeInCountdown >= TIME_ALLOWED) {
            BackButtonOnClick();
            co_return;
        }
        if (!ClockHeld()) {
            // Holding the cross sets the time to kHeldTime on every frame instead of adding to it,
            // so how long it is held makes no difference to the value.
            timeInCountdown =
                speedPressed ? kHeldTime : timeInCountdown + engine::Time::DeltaTime();
            float left = 1 - timeInCountdown / TIME_ALLOWED;
            // The frame that reaches TIME_ALLOWED is still drawn before the next pass declines.
            // Its share would be zero or negative, so a sliver is shown instead.
            if (left <= 0) left = 0.0001f;
            ShowClock(left);
            if (left < kLateShare) LateButtons(false);  // the gem buttons stay usable
        }
        AWAIT(engine::NextFrame());
    }
}

// ---- reviving

void MenuResurrection::ButtonSaveMeOnClick() {
    // Being short of gems opens the shop but does not end the attempt. With 3 gems and a price of
    // 8 the routine below keeps checking each frame, and goes on by itself once the stock reaches
    // 8.
    if (SaveData::Gems() < resurrectionCost)
        if (NMenuManager* menus = Menus()) menus->DisplayNotEnoughGemsMenu(resurrectionCost);
    StartRoutine(GemWait(m_Offer, resurrectionCost));
}

// Waits for the gems as long as this offer stays open; only the offer that asked can be paid.
engine::Routine MenuResurrection::GemWait(std::uint64_t offer, int cost) {
    while (SaveData::Gems() < cost) {
        if (!Current(offer)) co_return;
        AWAIT(engine::NextFrame());
    }
    AWAIT(engine::WaitWhile([] { return ZQMsgBox::IsShowingDialog(); }));
    // The offer may have ended while the message box was up, so it is checked once more; no gems
    // are taken before this point.
    if (!Current(offer)) co_return;
    SaveData::SetGems(SaveData::Gems() - cost);
    platform::Analytics::LogEvent("revive", "reason", fmt::format("gems_{}", cost));
    platform::Analytics::SpendCurrency("gems", fmt::format("{}", cost), "resurrection");
    // This ends the free first offer for good: from the next Show on, the price, the clock and the
    // usual buttons apply.
    SaveData::SetCompletedResTutorial(true);
    ++TempData::BoughtResurrectionsThisRun;
    Revive();
    if (NMenuManager* menus = Menus()) menus->PopMenu();
}

// m_Showing falls before the runner is called, so BackButtonOnClick refuses from here on and a
// revived runner cannot also be sent to the death menu.
void MenuResurrection::Revive() {
    m_Showing = false;
    GameAudioController::StopSaveMeCountdown();
    if (!m_PlayerObject) m_PlayerObject = GamePlayer::m_GamePlayer;
    if (GamePlayer* runner = m_PlayerObject.Get()) runner->OnMenuResurrect();
    InResMenu = false;
}

void MenuResurrection::WatchVidPressed() {
    if (!screens::video::Ready()) {
        ZQMsgBox::Show("Video Advert", "NO AD READY", ZQMsgBoxType::OK);
        return;
    }
    platform::Analytics::LogEvent("RewardedVideo", "slot_name", "resurrection");
    platform::Analytics::LogEvent("revive", "reason", "video");
    // Raised before the checks below, this holds the clock and blocks a decline whichever branch
    // is taken.
    watchingVideo = true;
    GameAudioController::StopSaveMeCountdown();
    if (!ZQConsentForm::downloadedEEALocation) {
        ZQMsgBox::Show("Video Advert", "CAN'T GET LOCATION", ZQMsgBoxType::OK);
    } else if (ZQConsentForm::AdvertsAllowed()) {
        SetShown(adBlocker.Get(), true);
        PluginInterface::AdsInstance().Banner.Hide();
        screens::video::Show(
            RewardType::Resurrection, [this] { VideoWatched(); }, [this] { VideoFailed(); });
    } else {
        ZQMsgBox::Show("Video Advert", "GDPR ISSUES", ZQMsgBoxType::OK);
    }
    // The hold is timed in all three branches. After a refusal no video callback will come to
    // lower the flag, and without this routine both the clock and the decline would stay blocked.
    StartRoutine(EndVideoHold(m_Offer));
}

engine::Routine MenuResurrection::EndVideoHold(std::uint64_t offer) {
    AWAIT(engine::Wait(kVideoHold));
    // A hold begun under offer 4 that runs out during offer 5 must not release a video started in
    // offer 5, so the numbers are compared.
    if (offer == m_Offer) watchingVideo = false;
}

// A video that failed or was closed early gives the offer back as it was.
void MenuResurrection::VideoFailed() {
    SetShown(adBlocker.Get(), false);
    watchingVideo = false;
}

void MenuResurrection::VideoWatched() {
    const VideoRewardHelper* helper = VideoRewardHelper::Instance();
    // A reward of another type is not this screen's, so it leaves the counters, the banner and the
    // runner alone.
    if (!helper || helper->lastVideoRewardType != RewardType::Resurrection) return;
    PluginInterface::AdsInstance().Banner.Show(
        PluginInterface::BrackwellAdManager::AdPosition::Bottom);
    SetShown(adBlocker.Get(), false);
    Log::Info("Video Watched: {}", RewardTypeName(helper->lastVideoRewardType));
    // The banner and the ad blocker are put right before this test, so they are restored even if
    // the offer has closed meanwhile; the counters and the revive are for an open offer only.
    if (!m_Showing) return;
    ++TempData::ResurrectionsThisRun;
    ++TempData::BoughtResurrectionsThisRun;
    ++TempData::FreeResurrectionsThisRun;
    StartRoutine(FreeRevive(m_Offer));
    watchingVideo = false;
}

// The offer goes as the gems' revive goes: popped, so the heads-up display shows again and no
// stale offer waits on the stack to open by itself later.
engine::Routine MenuResurrection::FreeRevive(std::uint64_t offer) {
    AWAIT(engine::WaitWhile([] { return ZQMsgBox::IsShowingDialog(); }));
    // The wait for the message box can outlast the offer, and a runner already sent to the death
    // menu must not be revived.
    if (!Current(offer)) co_return;
    Revive();
    AWAIT(engine::NextFrame());
    TempData::IsPaused = false;
    if (NMenuManager* menus = Menus()) {
        menus->PopMenu();
        menus->ResumeGame();
    }
}

void MenuResurrection::BuyLastChar() {
    if (NMenuManager* menus = Menus()) menus->DisplayMenuLastChar();
}

// ---- the decline

void MenuResurrection::BackButtonOnClick() {
    const NMenuManager* menus = Menus();
    // Once an offer is settled m_Showing is down, so a second call, say the clock's end just after
    // a press, does nothing. The remaining tests keep a decline from cutting across a video, the
    // consent form, the opening growth or the gem shop.
    if (!m_Showing || watchingVideo || ZQConsentForm::showing || m_Animating ||
        (menus && PopUpShowing(menus->m_MenuNotEnoughGems.Get())))
        return;
    PluginInterface::AdsInstance().Banner.Hide();
    GameAudioController::StopSaveMeCountdown();
    // This also ends a GemWait still hoping for gems, so a purchase finished later does not pay
    // for a declined offer. Clock reaches this from its own body and returns straight afterwards.
    StopAllRoutines();
    InResMenu = false;
    m_Showing = false;
    GameAudioController::PlayMenuBack();
    m_Animating = true;
    // Start may have found no runner, so the shared one is tried here before the handle is used.
    if (!m_PlayerObject) m_PlayerObject = GamePlayer::m_GamePlayer;
    if (GamePlayer* runner = m_PlayerObject.Get()) runner->SendToDeathMenu();
    m_Animating = false;
}
