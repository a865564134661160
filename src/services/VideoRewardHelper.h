#pragma once

#include <optional>
#include <string_view>

#include "core/Singleton.h"
#include "services/RewardType.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

// The front end of rewarded videos: every button that offers a video for a reward calls one of
// its Watch operations. Each checks the connection, that a video is ready and, for coins, gems and
// the pet trial, the consent rule; then it shows the video through the advert manager and, once
// the video has earned its reward, pays coins, gems and shields itself (once a video), with a
// small pop-up whose button offers another video of the same kind. A watched trial or spin video
// goes to the menu manager's pet selection or prize wheel. The revive offer shows its own video.
class VideoRewardHelper final : public Singleton<VideoRewardHelper> {
public:
    static constexpr int kRewardCoins = 1000;
    static constexpr int kRewardGems = 1;
    static constexpr int kRewardShields = 1;
    // The pets a trial run may offer; the event pet is never offered.
    static constexpr int kLastTrialPet = 7;

    void WatchVideoTrialRun(int character);
    void WatchVideoCoins();
    void WatchVideoGems();
    void WatchVideoSpinWheel();
    void WatchVideoShield();
    // The reward pop-up's OK: another video of the kind just paid.
    void WatchLastVideoAgain();

    // The advert manager's callbacks for the videos shown from here.
    void VideoWatched();
    void VideoDismissed();
    void CloseVideoWatchedBox();

    // What the last rewarded video was shown for, whoever showed it.
    RewardType lastVideoRewardType = RewardType::Coins;
    int currentChar = 0;  // the pet offered for a trial run
    bool alreadyRewardedForThisVideo = false;

    // Scene-set: the reward pop-up, its text and buttons, and what covers the screen while a
    // video opens.
    engine::Handle<engine::GameObject> videoWatchedObject;
    engine::Handle<engine::ui::Text> rewardText;
    // The pop-up's pictures of coins, of a gem and of a shield: only the reward's own shows.
    engine::Handle<engine::GameObject> coinsPicture, gemPicture, shieldPicture;
    engine::Handle<engine::ui::Button> okButton;
    engine::Handle<engine::ui::Button> closeButton;
    engine::Handle<engine::GameObject> adBlocker;

protected:
    void Start() override;

private:
    // The coin, gem, trial and watch-again videos, under the consent rule. No slot: nothing is
    // reported to analytics.
    void WatchConsentedVideo(RewardType type, std::optional<std::string_view> slot,
                             bool coverScreen);
    // The spin and shield videos, shown without the consent rule.
    void WatchOpenVideo(RewardType type, std::string_view slot, bool wheel);
    void ShowVideo(RewardType type, bool coverScreen);
    void Grant(RewardType type);
};
