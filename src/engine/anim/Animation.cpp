/*
 * Advances the enabled clips of each animation component once a frame and writes their blended
 * pose to the bound transforms. AddClip resolves channel paths to entries of one shared binding
 * list; Play and CrossFade record the pose those objects hold and set weights, targets and fade
 * rates; the world's animation phase then runs AnimateAll, Advance and Sample in turn. Sample sums
 * what the enabled states say per object and property in a Mix, which fills any weight missing
 * from 1 with the held pose. States that have run out or faded out are stopped only after they
 * were sampled.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "platform/Log.h"

namespace engine {
namespace {

// Every enabled animation on an active object, in the order they were enabled.
std::vector<Animation*>& Live() {
    static std::vector<Animation*> live;
    return live;
}

// The weighted sum of what the playing clips say about one property of one object.
struct Mix {
    // Each value times its weight, not yet divided by the total.
    Vec4 Sum{0};
    float Weight = 0;

    void Add(Vec4 value, float weight, bool rotation) {
        // q and -q are one rotation; summing them would cancel out, so keep to one hemisphere.
        if (rotation && Weight > 0 && glm::dot(Sum, value) < 0) value = -value;
        Sum += value * weight;
        Weight += weight;
    }

    // Turns the sum into a value to write. One clip at weight 0.25 that says x = 8 gives a Sum of
    // 2; with x = 4 held, the result is 2 + 4 * 0.75 = 5.
    Vec4 Resolve(Vec4 held, bool rotation) const {
        Vec4 value;
        // Weights of 1 and 0.5 add up to 1.5, so the sum is divided to give an average and the
        // held pose has no share.
        if (Weight >= 1) {
            value = Sum / Weight;
        } else {
            // The held rotation joins the sum too, so it needs the same choice of hemisphere.
            if (rotation && glm::dot(Sum, held) < 0) held = -held;
            value = Sum + held * (1 - Weight);
        }
        return rotation ? glm::normalize(value) : value;
    }
};

}  // namespace

// ---- AnimationState

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : m_Clip(std::move(clip)), m_Wrap(m_Clip->Wrap) {}

// Brings the running time into the clip. A looping clip of 2 seconds at time 5 reads 1, and at
// -0.5, when played backwards, fmod leaves -0.5 and the result is 1.5. The other modes clamp, so
// they rest on the first or last pose.
float AnimationState::SampleTime() const {
    const float length = Length();
    if (m_Wrap != WrapMode::Loop) return std::clamp(m_Time, 0.0f, length);
    // fmod by zero gives NaN, which would spread into the pose.
    if (length <= 0) return 0;
    const float wrapped = std::fmod(m_Time, length);
    return wrapped < 0 ? wrapped + length : wrapped;
}

// Only Once ends by itself. With a negative speed the end is time 0, so such a clip has to be set
// to a later time first, or it ends in its first frame.
bool AnimationState::RanOut() const {
    if (m_Wrap != WrapMode::Once) return false;
    return m_Speed >= 0 ? m_Time >= Length() : m_Time <= 0;
}

// ---- Animation: the clips

AnimationState& Animation::AddClip(std::shared_ptr<const AnimationClip> clip) {
    AnimationState* state = Find(clip->Name, false);
    if (state) {
        // The state object itself stays, so pointers to it hold; it is stopped and rewound, but
        // keeps its speed.
        StopState(*state);
        state->m_Wrap = clip->Wrap;
        state->m_Clip = std::move(clip);
    } else {
        state = m_States.emplace_back(std::make_unique<AnimationState>(std::move(clip))).get();
    }
    // m_Bindings runs parallel to the clip's channels and Sample indexes both with one counter, so
    // it is rebuilt whenever the clip changes.
    state->m_Bindings.clear();
    for (const AnimationChannel& channel : state->Clip().Channels)
        state->m_Bindings.push_back(Bind(channel.Target, state->Name()));
    if (m_DefaultClip.empty()) m_DefaultClip = state->Name();
    return *state;
}

AnimationState* Animation::State(std::string_view name) const {
    const auto it = std::find_if(m_States.begin(), m_States.end(),
                                 [&](const auto& state) { return state->Name() == name; });
    return it == m_States.end() ? nullptr : it->get();
}

AnimationState* Animation::Find(std::string_view name, bool warn) {
    AnimationState* state = State(name);
    if (!state && warn && std::find(m_Warned.begin(), m_Warned.end(), name) == m_Warned.end()) {
        // Once per name: the runner asks for its clips every frame.
        m_Warned.emplace_back(name);
        Log::Warning("Animation: {} has no clip \"{}\"", Owner().Name(), name);
    }
    return state;
}

int Animation::Bind(const std::string& path, const std::string& clip) {
    // One entry per path lets channels of different clips meet in the same Mix. Entries are only
    // ever appended, so the indices that states hold stay right.
    for (std::size_t i = 0; i < m_Bindings.size(); ++i)
        if (m_Bindings[i].Path == path) return int(i);
    Transform* target = path.empty() ? &GetTransform() : GetTransform().Find(path);
    if (!target) {
        Log::Warning("Animation: clip \"{}\" moves \"{}\", which {} lacks", clip, path,
                     Owner().Name());
        return -1;
    }
    m_Bindings.push_back({path, &target->Owner(), target->LocalPosition(), target->LocalRotation(),
                          target->LocalScale()});
    return int(m_Bindings.size()) - 1;
}

// ---- Animation: playing

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name, true);
    if (!state) return false;
    // Taken before any weight changes: if another clip is cut off halfway, the pose it left is
    // what a partial blend starts from.
    HoldCurrentPose();
    for (const auto& other : m_States)
        if (other.get() != state) StopState(*other);
    // The time is left alone, which is what lets a playing clip go on; a stopped one was already
    // set to 0 by StopState.
    state->m_Enabled = true;
    state->m_Weight = state->m_TargetWeight = 1;
    state->m_FadeRate = 0;
    return true;
}

bool Animation::CrossFade(std::string_view name, float seconds) {
    if (seconds <= 0) return Play(name);
    AnimationState* state = Find(name, true);
    if (!state) return false;
    HoldCurrentPose();
    // Every weight reaches its target together, so weights that summed to 1 keep doing so.
    for (const auto& other : m_States) {
        if (other.get() == state) {
            other->m_Enabled = true;
            other->m_TargetWeight = 1;
            // Rates come from the weight as it is now, so a fade may interrupt another. Over 0.5
            // seconds, weights 0 and 1 both move at 2 per second; after 0.1 seconds they are 0.2
            // and 0.8.
            other->m_FadeRate = (1 - other->m_Weight) / seconds;
        } else if (other->m_Enabled) {
            other->m_TargetWeight = 0;
            other->m_FadeRate = other->m_Weight / seconds;
        }
    }
    return true;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = State(name)) state->m_Time = 0;
}

void Animation::Rewind() {
    for (const auto& state : m_States) state->m_Time = 0;
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = State(name)) StopState(*state);
}

void Animation::Stop() {
    for (const auto& state : m_States) StopState(*state);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = State(name);
    return state && state->m_Enabled;
}

bool Animation::IsPlaying() const {
    return std::any_of(m_States.begin(), m_States.end(),
                       [](const auto& state) { return state->m_Enabled; });
}

// Resets progress and blending but not speed or wrap mode. The transforms aren't touched, so the
// objects stay in the last pose written.
void Animation::StopState(AnimationState& state) {
    state.m_Enabled = false;
    state.m_Time = state.m_Weight = state.m_TargetWeight = state.m_FadeRate = 0;
}

void Animation::HoldCurrentPose() {
    for (Binding& binding : m_Bindings) {
        // A target that no longer exists is passed over here and in Sample.
        if (GameObject* target = binding.Target.Get()) {
            const Transform& transform = target->GetTransform();
            binding.HeldPosition = transform.LocalPosition();
            binding.HeldRotation = transform.LocalRotation();
            binding.HeldScale = transform.LocalScale();
        }
    }
}

// ---- Animation: the frame

void Animation::OnEnable() {
    // The first component ever enabled adds the one hook that serves them all; a hook per
    // component would advance each clip several times a frame.
    static const bool hooked = [] {
        World::Instance().AddHook(FramePhase::Animation, &Animation::AnimateAll);
        return true;
    }();
    (void)hooked;
    Live().push_back(this);
}

void Animation::OnDisable() { std::erase(Live(), this); }

void Animation::AnimateAll() {
    const float seconds = Time::DeltaTime();
    for (Animation* animation : Live()) animation->Advance(seconds);
}

void Animation::Advance(float seconds) {
    if (!IsPlaying()) return;
    for (const auto& state : m_States) {
        if (!state->m_Enabled) continue;
        state->m_Time += seconds * state->m_Speed;
        state->m_Weight =
            MoveTowards(state->m_Weight, state->m_TargetWeight, state->m_FadeRate * seconds);
    }
    // A clip that runs out this frame still shows its last pose.
    Sample();
    // Stopping clears the weight, and Sample skips weight 0, so this loop has to come after it for
    // the last pose to show.
    for (const auto& state : m_States) {
        // Both tests are needed: a clip that has just begun to fade in also has weight 0, but its
        // target is 1.
        const bool fadedOut = state->m_TargetWeight <= 0 && state->m_Weight <= 0;
        if (state->m_Enabled && (state->RanOut() || fadedOut)) StopState(*state);
    }
}

void Animation::Sample() {
    using Property = AnimationChannel::Property;
    // A row per binding and a column per property, in the order of the Property enum: position,
    // rotation, scale. The names unpacked from a row below rely on that order.
    std::vector<std::array<Mix, 3>> mixes(m_Bindings.size());
    for (const auto& state : m_States) {
        if (!state->m_Enabled || state->m_Weight <= 0) continue;
        const float time = state->SampleTime();
        const auto& channels = state->Clip().Channels;
        for (std::size_t i = 0; i < channels.size(); ++i) {
            // The tree had no object for this channel when the clip was added; the clip's other
            // channels still play.
            if (state->m_Bindings[i] < 0) continue;
            const AnimationChannel& channel = channels[i];
            mixes[std::size_t(state->m_Bindings[i])][std::size_t(channel.Animated)].Add(
                channel.Sample(time), state->m_Weight, channel.Animated == Property::Rotation);
        }
    }
    for (std::size_t i = 0; i < m_Bindings.size(); ++i) {
        const Binding& binding = m_Bindings[i];
        GameObject* target = binding.Target.Get();
        if (!target) continue;
        Transform& transform = target->GetTransform();
        const auto& [position, rotation, scale] = mixes[i];
        // Only what some clip moves is written: game code may steer the rest.
        if (position.Weight > 0)
            transform.SetLocalPosition(
                Vec3{position.Resolve(Vec4{binding.HeldPosition, 0}, false)});
        if (rotation.Weight > 0)
            transform.SetLocalRotation(
                ToQuat(rotation.Resolve(ToVec4(binding.HeldRotation), true)));
        if (scale.Weight > 0)
            transform.SetLocalScale(Vec3{scale.Resolve(Vec4{binding.HeldScale, 0}, false)});
    }
}

}  // namespace engine
