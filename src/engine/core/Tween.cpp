/*
 * Moves a value from a start to an end over time. A kind's Begin reuses or adds its component,
 * sets both ends and launches it; after that Update turns elapsed seconds into a fraction, bends
 * it through Eased and passes it to the kind's Apply. The ends must be in place before Launch,
 * because Launch already applies a value.
 */
#include "engine/core/Tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kHalfPi = std::numbers::pi_v<float> / 2;

// Exactly `to` at the end: end values must land where they were asked to, not a rounding off.
template <class T>
T Between(T from, T to, float factor) {
    return factor >= 1 ? to : glm::mix(from, to, factor);
}

}  // namespace

float Eased(Ease ease, float x) {
    if (x <= 0) return 0;
    if (x >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return x;
        case Ease::In:
            return 1 - std::sin(kHalfPi * (1 - x));
        case Ease::Out:
            return std::sin(kHalfPi * x);
        case Ease::InOut:
            // The slope is 1 - cos(kTwoPi * x), so 0 at both ends and 2 halfway. At x = 0.25 this
            // gives 0.25 - 1 / 6.283, about 0.09.
            return x - std::sin(kTwoPi * x) / kTwoPi;
    }
    return x;
}

// ---- the timing every kind shares

void Tweener::Reset(float duration, const TweenOptions& options) {
    m_Duration = duration;
    m_Options = options;
    m_Elapsed = 0;
    OnFinished.Clear();
    SetEnabled(true);
}

void Tweener::Launch() {
    if (m_Duration <= 0 && m_Options.Delay <= 0) {
        Apply(1);
        End();
        return;
    }
    Apply(0);
}

void Tweener::Update() {
    m_Elapsed += m_Options.IgnoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const float running = m_Elapsed - m_Options.Delay;
    if (running < 0) return;
    // With Delay 0.5 and Duration 2, 1.5 elapsed seconds give (1.5 - 0.5) / 2 = 0.5.
    float x = m_Duration > 0 ? running / m_Duration : 1;
    switch (m_Options.Loop) {
        case TweenLoop::Once:
            if (x >= 1) {
                Apply(1);
                End();
                return;
            }
            break;
        case TweenLoop::Repeat:
            x = std::fmod(x, 1.0f);
            break;
        case TweenLoop::PingPong:
            x = std::fmod(x, 2.0f);
            // The second half of a cycle runs backwards: 1.25 becomes 0.75.
            if (x > 1) x = 2 - x;
            break;
    }
    Apply(Eased(m_Options.Curve, x));
}

void Tweener::End() {
    // Disabled before the listeners hear of it; the other way round, a tween that a listener
    // begins again on this component would be switched off.
    SetEnabled(false);
    OnFinished.Invoke();
}

// ---- the kinds

TweenPosition& TweenPosition::Begin(GameObject& object, float duration, Vec3 localPosition,
                                    const TweenOptions& options) {
    return Start<TweenPosition>(object, duration, options, object.GetTransform().LocalPosition(),
                                localPosition);
}

void TweenPosition::Apply(float factor) {
    GetTransform().SetLocalPosition(Between(From, To, factor));
}

TweenScale& TweenScale::Begin(GameObject& object, float duration, Vec3 localScale,
                              const TweenOptions& options) {
    return Start<TweenScale>(object, duration, options, object.GetTransform().LocalScale(),
                             localScale);
}

void TweenScale::Apply(float factor) { GetTransform().SetLocalScale(Between(From, To, factor)); }

TweenRotation& TweenRotation::Begin(GameObject& object, float duration, Quat localRotation,
                                    const TweenOptions& options) {
    return Start<TweenRotation>(object, duration, options, object.GetTransform().LocalRotation(),
                                localRotation);
}

void TweenRotation::Apply(float factor) {
    // slerp may flip a sign to take the short way and end on -To, the same turn in other numbers,
    // so the end is returned as given.
    GetTransform().SetLocalRotation(factor >= 1 ? To : glm::slerp(From, To, factor));
}

TweenValue& TweenValue::Begin(GameObject& object, float duration, float from, float to,
                              std::function<void(float)> set, const TweenOptions& options) {
    auto& tween = Restart<TweenValue>(object, duration, options);
    tween.m_Set = std::move(set);
    tween.From = from;
    tween.To = to;
    // The setter must be stored by now, since Launch calls it with the first value.
    tween.Launch();
    return tween;
}

void TweenValue::Apply(float factor) {
    m_Value = Between(From, To, factor);
    if (m_Set) m_Set(m_Value);
}

}  // namespace engine
