#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"

namespace engine {

// One clip on one animation component: where it is, how fast it runs and how much it counts.
// The component owns its states; they live as long as it does, so callers may keep pointers.
class AnimationState final {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return m_Clip->Name; }
    const AnimationClip& Clip() const { return *m_Clip; }
    float Length() const { return m_Clip->Length; }

    // Seconds into the clip. Looping clips keep counting, so a clip's second pass reads
    // Length() + t and its normalised time 1 + t / Length().
    float Time() const { return m_Time; }
    void SetTime(float seconds) { m_Time = seconds; }
    float NormalizedTime() const { return Length() > 0 ? m_Time / Length() : 0; }
    void SetNormalizedTime(float fraction) { m_Time = fraction * Length(); }
    // A factor on game time: 0 freezes the clip, 2 plays it twice as fast.
    float Speed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    WrapMode Wrap() const { return m_Wrap; }
    void SetWrap(WrapMode wrap) { m_Wrap = wrap; }

    bool Enabled() const { return m_Enabled; }
    // How much the clip counts in the blend, 0..1; moves during a cross-fade.
    float Weight() const { return m_Weight; }

private:
    friend class Animation;

    // The time at which the clip's channels are read.
    float SampleTime() const;
    bool RanOut() const;

    std::shared_ptr<const AnimationClip> m_Clip;
    float m_Time = 0;
    float m_Speed = 1;
    WrapMode m_Wrap;
    bool m_Enabled = false;
    float m_Weight = 0;
    float m_TargetWeight = 0;
    float m_FadeRate = 0;         // weight per second
    std::vector<int> m_Bindings;  // per channel: the bound object, or -1 when the tree lacks it
};

// Plays named clips on the object tree under its object. Clips advance in game time once a frame,
// after the updates and timed routines and before the late updates, so LateUpdate sees this
// frame's pose. Where clips overlap (a cross-fade) their poses blend by weight; where the weights
// add up to less than 1 the rest is the pose the objects held when the clip was asked for.
class Animation final : public Component {
public:
    // Adds a clip under its own name, bound to the objects its channels name; a clip of the same
    // name is replaced.
    AnimationState& AddClip(std::shared_ptr<const AnimationClip> clip);
    AnimationState* State(std::string_view name) const;
    // Every clip state, in the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& States() const { return m_States; }

    // The clip Play() plays: the first one added, unless set.
    const std::string& DefaultClip() const { return m_DefaultClip; }
    void SetDefaultClip(std::string name) { m_DefaultClip = std::move(name); }

    // Starts the clip at full weight at once and stops every other. A clip that is already
    // playing goes on from where it is. False (and a warning) when there is no such clip.
    bool Play(std::string_view name);
    bool Play() { return Play(m_DefaultClip); }
    // Blends into the clip over `seconds`: its weight rises to 1 while every other clip's falls
    // to 0, and those stop when they get there.
    bool CrossFade(std::string_view name, float seconds);
    void Rewind(std::string_view name);
    void Rewind();
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    // Poses the objects for the clips as they stand now, without advancing time.
    void Sample();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Binding {
        std::string Path;
        Handle<GameObject> Target;
        // What the object held when the clip was asked for: the rest of the blend.
        Vec3 HeldPosition{0};
        Quat HeldRotation = Identity();
        Vec3 HeldScale{1};
    };

    static void AnimateAll();
    void Advance(float seconds);
    int Bind(const std::string& path, const std::string& clip);
    AnimationState* Find(std::string_view name, bool warn);
    void HoldCurrentPose();
    static void StopState(AnimationState& state);

    std::vector<std::unique_ptr<AnimationState>> m_States;
    std::vector<Binding> m_Bindings;
    std::vector<std::string> m_Warned;  // clip names already reported missing
    std::string m_DefaultClip;
};

}  // namespace engine
