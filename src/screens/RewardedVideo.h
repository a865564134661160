#pragma once

#include <functional>

#include "services/RewardType.h"

// The rewarded video as the run's screens ask for it, in one place: whether one is ready, and
// showing it with what to do once it has been watched and once it failed or was closed early.
// Exactly one of the two runs for every show.
namespace screens::video {

bool Ready();
void Show(RewardType reward, std::function<void()> onComplete, std::function<void()> onFail);

}  // namespace screens::video
