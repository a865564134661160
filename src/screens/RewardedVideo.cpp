#include "screens/RewardedVideo.h"

#include "services/BrackwellAdManager.h"

namespace screens::video {

bool Ready() { return PluginInterface::AdsInstance().Rewarded.IsReady(); }

void Show(RewardType reward, std::function<void()> onComplete, std::function<void()> onFail) {
    PluginInterface::AdsInstance().Rewarded.Show(reward, std::move(onComplete), std::move(onFail));
}

}  // namespace screens::video
