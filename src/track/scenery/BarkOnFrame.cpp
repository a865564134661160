/*
 * Looks the take up anew on each update; without an animation or take, nothing is logged.
 */
#include "track/scenery/BarkOnFrame.h"

#include "platform/Log.h"

void BarkOnFrame::Update() {
    const engine::Animation* animation = anim.Get();
    const engine::AnimationState* take = animation ? animation->State(kTake) : nullptr;
    if (take) Log::Info("{}", take->NormalizedTime());
}
