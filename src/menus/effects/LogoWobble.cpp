/*
 * Pairs a looping scale tween with a timed routine that stops it, since a ping-pong loop has no
 * end of its own.
 */
#include "menus/effects/LogoWobble.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace {

constexpr float kWobbleScale = 1.08f;
constexpr float kWobbleTime = 0.18f;  // seconds out, and as many back

}  // namespace

void WobbleLogo(engine::Component& owner, engine::GameObject& logo) {
    logo.GetTransform().SetLocalScale(engine::Vec3{1});
    engine::TweenScale& wobble = engine::TweenScale::Begin(
        logo, kWobbleTime, engine::Vec3{kWobbleScale},
        {.Curve = engine::Ease::InOut, .Loop = engine::TweenLoop::PingPong});
    wobble.SetEnabled(true);
    const engine::Handle<engine::GameObject> held = &logo;
    owner.StartRoutine([held]() -> engine::Routine {
        // One trip out and back is 2 x 0.18 = 0.36 seconds.
        AWAIT(engine::Wait(2 * kWobbleTime));
        // The logo may be destroyed during the wait.
        if (!held) co_return;
        if (auto* tween = held->GetComponent<engine::TweenScale>()) tween->SetEnabled(false);
        // The wait may end slightly off the end of the trip, so the size is set outright.
        held->GetTransform().SetLocalScale(engine::Vec3{1});
    });
}
