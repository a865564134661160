/*
 * Runs a rewarded video from the button press to the payment. A Watch call goes through one of two
 * gates, consented or open, which refuse with a message box or pass on to ShowVideo; the advert
 * manager later calls back into VideoWatched and VideoDismissed. VideoWatched picks the outcome
 * from lastVideoRewardType, and Grant pays coins, gems and shields. The flag
 * alreadyRewardedForThisVideo links the two ends: the gates clear it before a video and Grant sets
 * it, so a repeated callback pays once.
 */
#include "services/VideoRewardHelper.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/InternetConnectionHandler.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "save/SaveData.h"
#include "screens/rewards/MenuWheelSpin.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"

namespace {

constexpr const char* kTitle = "Video Advert";
constexpr const char* kNoInternet = "No Internet Connection";
constexpr const char* kNoVideo = "No Video Available";
constexpr const char* kEarned = "You earned ";

// Fetched on every use and not stored, because the hub makes a fresh manager when the old one has
// been destroyed.
PluginInterface::BrackwellAdManager::KXRewarded& Rewarded() {
    return PluginInterface::AdsInstance().Rewarded;
}

bool Online() { return InternetConnectionHandler::HasInternet(); }

void Refuse(const char* message, ZQMsgBoxHandler answered = {}) {
    ZQMsgBox::Show(kTitle, message, ZQMsgBoxType::OK, std::move(answered));
}

// Gives way to a box already on screen: the message is dropped, and its handler with it, so
// repeated presses do not stack boxes.
void RefuseUnlessABoxShows(const char* message, ZQMsgBoxHandler answered = {}) {
    if (!ZQMsgBox::IsShowingDialog()) Refuse(message, std::move(answered));
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Null while there is no menu manager or it has no wheel, so callers test the result.
MenuWheelSpin* Wheel() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    return menus ? menus->m_WheelSpin.Get() : nullptr;
}

}  // namespace

void VideoRewardHelper::Start() {
    if (okButton) okButton->OnClick.Subscribe(*this, [this] { WatchLastVideoAgain(); });
    if (closeButton) closeButton->OnClick.Subscribe(*this, [this] { CloseVideoWatchedBox(); });
}

void VideoRewardHelper::WatchVideoTrialRun(int character) {
    // A number outside 0 to 7 leaves the earlier pet in place and the video still goes ahead:
    // after a call with 3, a call with 8 offers pet 3 again.
    if (character >= 0 && character <= kLastTrialPet) currentChar = character;
    WatchConsentedVideo(RewardType::TrialRun, "trial_run", false);
}

void VideoRewardHelper::WatchVideoCoins() { WatchConsentedVideo(RewardType::Coins, "coins", true); }
void VideoRewardHelper::WatchVideoGems() { WatchConsentedVideo(RewardType::Gems, "gems", true); }

void VideoRewardHelper::WatchLastVideoAgain() {
    // Repeats the kind last shown, always through the consent rule. A shield, first offered
    // without that rule, is therefore offered again under it.
    WatchConsentedVideo(lastVideoRewardType, std::nullopt, true);
}

void VideoRewardHelper::WatchVideoSpinWheel() {
    WatchOpenVideo(RewardType::SpinWheel, "wheel_spin", true);
}

void VideoRewardHelper::WatchVideoShield() { WatchOpenVideo(RewardType::Shield, "shield", false); }

// The checks run from connection to ready video to consent, and the first that fails ends the
// call. The paid flag is cleared only once a video is ready, so a press refused earlier leaves it
// as it was.
void VideoRewardHelper::WatchConsentedVideo(RewardType type, std::optional<std::string_view> slot,
                                            bool coverScreen) {
    if (!Online()) {
        RefuseUnlessABoxShows(kNoInternet);
        return;
    }
    if (!Rewarded().IsReady()) {
        RefuseUnlessABoxShows(kNoVideo);
        return;
    }
    if (slot) platform::Analytics::LogEvent("RewardedVideo", "slot_name", *slot);
    alreadyRewardedForThisVideo = false;
    if (!ZQConsentForm::AdvertsAllowed()) {
        // Said even over another box: the player must know why nothing happens.
        Refuse(kNoVideo);
        return;
    }
    ShowVideo(type, coverScreen);
}

// Passing wheel as true does two things: it attaches the handler that restores the wheel's buttons
// after a refusal, and it leaves the paid flag alone.
void VideoRewardHelper::WatchOpenVideo(RewardType type, std::string_view slot, bool wheel) {
    // A refused spin gives the wheel its buttons back once the player has read why.
    const ZQMsgBoxHandler answered = !wheel ? ZQMsgBoxHandler{} : [](ZQMsgBoxResponse response) {
        // Looked up when the box is answered, not when it opens, since the wheel may be gone by
        // then.
        MenuWheelSpin* spinner = Wheel();
        if (response != ZQMsgBoxResponse::OK || !spinner) return;
        if (spinner->HomeBtn) spinner->HomeBtn->Owner().SetActive(true);
        if (spinner->TapToSpin) spinner->TapToSpin->Owner().SetActive(true);
    };
    if (!Online()) {
        RefuseUnlessABoxShows(kNoInternet, answered);
        return;
    }
    if (!Rewarded().IsReady()) {
        RefuseUnlessABoxShows(kNoVideo, answered);
        return;
    }
    platform::Analytics::LogEvent("RewardedVideo", "slot_name", slot);
    // Only Grant and the branch that leads to it use this flag. A spin never reaches them, so it
    // has nothing to clear.
    if (!wheel) alreadyRewardedForThisVideo = false;
    if (!Online()) {
        RefuseUnlessABoxShows(kNoInternet, answered);
        return;
    }
    ShowVideo(type, true);
}

void VideoRewardHelper::ShowVideo(RewardType type, bool coverScreen) {
    if (coverScreen) SetActive(adBlocker, true);
    // The callbacks can come long after this call. They hold a handle and test it, so a video that
    // ends after this component is gone does nothing here.
    const engine::Handle<VideoRewardHelper> self{this};
    Rewarded().Show(
        type,
        [self] {
            if (self) self->VideoWatched();
        },
        [self] {
            if (self) self->VideoDismissed();
        });
}

// The kind comes from lastVideoRewardType, not from the type given to ShowVideo, so that field
// must name the current video before this callback runs.
void VideoRewardHelper::VideoWatched() {
    // The cover comes off here and in VideoDismissed, so either callback alone is enough to free
    // the screen.
    SetActive(adBlocker, false);
    switch (lastVideoRewardType) {
        case RewardType::TrialRun:
            if (NMenuManager* menus = NMenuManager::Manager.Get())
                if (MenuCharacterSelect* pets = menus->m_MenuCharacterSelect.Get())
                    pets->TrialThisCharacter(currentChar);
            return;
        case RewardType::SpinWheel:
            // The spin becomes a routine of this component, not of the wheel.
            if (MenuWheelSpin* spinner = Wheel()) StartRoutine(spinner->Spin());
            return;
        case RewardType::Coins:
        case RewardType::Gems:
        case RewardType::Shield:
            if (!alreadyRewardedForThisVideo) Grant(lastVideoRewardType);
            return;
        case RewardType::Resurrection:
            return;
    }
}

void VideoRewardHelper::Grant(RewardType type) {
    Log::Info("Video reward: {}", RewardTypeName(type));
    // Set before anything is paid, so a second watched callback for the same video finds it set
    // and skips the payment.
    alreadyRewardedForThisVideo = true;
    AudioManager::PlayVideoRewardSound();
    SetActive(videoWatchedObject, true);
    std::string reward;
    switch (type) {
        case RewardType::Coins:
            SaveData::SetCoins(SaveData::Coins() + kRewardCoins);
            SaveData::SaveCoins();
            platform::Analytics::EarnCurrency("coins", std::to_string(kRewardCoins));
            reward = fmt::format("{} coins", kRewardCoins);
            break;
        case RewardType::Gems:
            SaveData::SetGems(SaveData::Gems() + kRewardGems);
            platform::Analytics::EarnCurrency("gems", std::to_string(kRewardGems));
            reward = fmt::format("{} gem", kRewardGems);
            break;
        // Shields take the default branch: VideoWatched passes only coins, gems and shields.
        default:
            SaveData::SetHelmet(SaveData::Helmet() + kRewardShields);
            reward = fmt::format("{} Shield", kRewardShields);
            break;
    }
    // Gems and shields have no save of their own above, so this call is what stores them.
    SaveData::SaveAll();
    // For coins the line reads "You earned 1000 coins".
    if (rewardText) rewardText->SetText(kEarned + reward);
    SetActive(coinsPicture, type == RewardType::Coins);
    SetActive(gemPicture, type == RewardType::Gems);
    // Tested as neither coins nor gems, to match the default branch above: the shield picture
    // shows exactly when a shield was paid.
    SetActive(shieldPicture, type != RewardType::Coins && type != RewardType::Gems);
}

void VideoRewardHelper::VideoDismissed() {
    SetActive(adBlocker, false);
    if (videoWatchedObject && videoWatchedObject->ActiveSelf())
        videoWatchedObject->SetActive(false);
}

void VideoRewardHelper::CloseVideoWatchedBox() { SetActive(videoWatchedObject, false); }
