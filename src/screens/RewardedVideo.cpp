#include "screens/RewardedVideo.h"

#include "services/VideoRewardHelper.h"

namespace screens::video {

// The game offers no videos yet: the advert network comes with the services.
bool Ready() { return false; }

void Show(RewardType reward, std::function<void()> /*onComplete*/, std::function<void()> onFail) {
    if (VideoRewardHelper* helper = VideoRewardHelper::Instance())
        helper->lastVideoRewardType = reward;
    if (onFail) onFail();
}

}  // namespace screens::video
