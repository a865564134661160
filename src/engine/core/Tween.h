#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// Shapes of a tween's progress over its duration.
enum class Ease {
    Linear,
    In,     // starts slow
    Out,    // lands soft
    InOut,  // slow at both ends, fastest halfway: the menus' slides and pop-up grows
};

// The eased progress at elapsed fraction x, for x in 0..1; exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float x);

enum class TweenLoop {
    Once,      // stops at the end and raises OnFinished
    Repeat,    // starts again from the beginning
    PingPong,  // runs back and forth, as a wobbling logo does
};

struct TweenOptions {
    Ease Curve = Ease::Linear;
    float Delay = 0;  // seconds before it starts moving; the start value is the one at Begin
    bool IgnoreTimeScale = false;
    TweenLoop Loop = TweenLoop::Once;
};

// A component that moves one property of its object from a start value to an end value over a
// duration. Each kind is its own component, and an object has at most one of each kind: a new
// Begin of the same kind takes over the running tween from wherever the value is now. It moves
// only while its object is active, and disables itself when a single run has ended.
class Tweener : public Component {
public:
    float Duration() const { return m_Duration; }
    const TweenOptions& Options() const { return m_Options; }
    // Seconds since Begin, the delay included.
    float Elapsed() const { return m_Elapsed; }
    bool IsRunning() const { return Enabled(); }

    // Raised when a single run reaches its end. Begin drops the listeners of the tween before,
    // so subscribe after Begin.
    Event<> OnFinished;

protected:
    // Sets the property at eased progress `factor`; 1 must give the end value exactly.
    virtual void Apply(float factor) = 0;
    void Update() override;

    // The object's tween of exactly this kind, or a new one, restarted with these settings.
    template <class T>
    static T& Restart(GameObject& object, float duration, const TweenOptions& options);
    // Call once the start and end are set: shows the start value, or with no time to take,
    // the end value at once.
    void Launch();
    // Restart, From and To, and Launch, for the kinds that are a From and a To.
    template <class T, class Value>
    static T& Start(GameObject& object, float duration, const TweenOptions& options, Value from,
                    Value to) {
        T& tween = Restart<T>(object, duration, options);
        tween.From = from;
        tween.To = to;
        tween.Launch();
        return tween;
    }

private:
    void Reset(float duration, const TweenOptions& options);
    void End();

    float m_Duration = 0;
    float m_Elapsed = 0;
    TweenOptions m_Options;
};

// Moves the local position.
class TweenPosition final : public Tweener {
public:
    static TweenPosition& Begin(GameObject& object, float duration, Vec3 localPosition,
                                const TweenOptions& options = {});
    Vec3 From{0};
    Vec3 To{0};

protected:
    void Apply(float factor) override;
};

// Changes the local scale.
class TweenScale final : public Tweener {
public:
    static TweenScale& Begin(GameObject& object, float duration, Vec3 localScale,
                             const TweenOptions& options = {});
    Vec3 From{1};
    Vec3 To{1};

protected:
    void Apply(float factor) override;
};

// Turns the local rotation along the shortest arc.
class TweenRotation final : public Tweener {
public:
    static TweenRotation& Begin(GameObject& object, float duration, Quat localRotation,
                                const TweenOptions& options = {});
    static TweenRotation& Begin(GameObject& object, float duration, Vec3 localEulerDegrees,
                                const TweenOptions& options = {}) {
        return Begin(object, duration, Euler(localEulerDegrees), options);
    }
    Quat From = Identity();
    Quat To = Identity();

protected:
    void Apply(float factor) override;
};

// Runs a number from one value to another and hands each step to a setter: a fade, a counter.
class TweenValue final : public Tweener {
public:
    static TweenValue& Begin(GameObject& object, float duration, float from, float to,
                             std::function<void(float)> set, const TweenOptions& options = {});
    float From = 0;
    float To = 1;
    float Value() const { return m_Value; }

protected:
    void Apply(float factor) override;

private:
    std::function<void(float)> m_Set;
    float m_Value = 0;
};

// ---- templates

template <class T>
T& Tweener::Restart(GameObject& object, float duration, const TweenOptions& options) {
    T* tween = nullptr;
    // Exactly this kind: a game's own tween derived from another must not take it over.
    for (T* candidate : object.GetComponents<T>())
        if (typeid(*candidate) == typeid(T)) tween = candidate;
    if (!tween) tween = &object.AddComponent<T>();
    tween->Reset(duration, options);
    return *tween;
}

}  // namespace engine
