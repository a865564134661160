#pragma once

#include "core/Singleton.h"
#include "services/RewardType.h"

// The front end of rewarded videos: every button that offers a video for a reward calls one of
// its Watch operations, and it pays coins, gems and shields itself.
class VideoRewardHelper final : public Singleton<VideoRewardHelper> {
public:
    // What the last rewarded video was shown for, whoever showed it.
    RewardType lastVideoRewardType = RewardType::Coins;
};
