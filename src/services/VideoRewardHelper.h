#pragma once

#include "core/Singleton.h"
#include "services/RewardType.h"

// The front end of rewarded videos: every button that offers a video for a reward calls one of
// its Watch operations, and it pays coins, gems and shields itself.
//
// Until the advert services land this holds only the entry points the menus bind, and they show
// nothing: a tap on a video button does nothing yet.
class VideoRewardHelper final : public Singleton<VideoRewardHelper> {
public:
    // What the last rewarded video was shown for, whoever showed it.
    RewardType lastVideoRewardType = RewardType::Coins;

    void WatchVideoCoins() {}
    void WatchVideoGems() {}
    void WatchVideoShield() {}
    void WatchVideoSpinWheel() {}
    // `character` is the pet to try, 0 to 7.
    void WatchVideoTrialRun(int /*character*/) {}
};
