/*
 * Reads one channel at a given time: it finds the two keys around that time and steps, mixes or
 * splines between them, with rotations kept at unit length by slerp or normalising.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>

namespace engine {
namespace {

// Tangents are per second, hence the factor span. At f = 0 the result is `from`, at f = 1 it is
// `to`.
Vec4 Hermite(Vec4 from, Vec4 outTangent, Vec4 to, Vec4 inTangent, float span, float f) {
    const float f2 = f * f, f3 = f2 * f;
    return (2 * f3 - 3 * f2 + 1) * from + (f3 - 2 * f2 + f) * span * outTangent +
           (-2 * f3 + 3 * f2) * to + (f3 - f2) * span * inTangent;
}

}  // namespace

Vec4 AnimationChannel::Sample(float time) const {
    if (Times.empty()) return Vec4{0};
    const bool cubic = Mode == Interpolation::CubicSpline;
    // With three entries per key, the value of key 2 in a cubic spline is at index 7, between its
    // tangents at 6 and 8.
    const auto value = [&](std::size_t key) { return Values[cubic ? key * 3 + 1 : key]; };
    if (time <= Times.front()) return value(0);
    if (time >= Times.back()) return value(Times.size() - 1);

    // The early returns leave a time strictly between the first and last key, so both neighbours
    // exist. upper_bound skips equal times, so span is above 0 even where keys share a time.
    const auto next =
        std::size_t(std::upper_bound(Times.begin(), Times.end(), time) - Times.begin());
    const std::size_t previous = next - 1;
    const float span = Times[next] - Times[previous];
    const float f = (time - Times[previous]) / span;
    const bool rotation = Animated == Property::Rotation;
    switch (Mode) {
        case Interpolation::Step:
            return value(previous);
        case Interpolation::Linear:
            if (rotation)
                return ToVec4(glm::slerp(ToQuat(value(previous)), ToQuat(value(next)), f));
            return glm::mix(value(previous), value(next), f);
        case Interpolation::CubicSpline: {
            const Vec4 result = Hermite(value(previous), Values[previous * 3 + 2], value(next),
                                        Values[next * 3], span, f);
            return rotation ? glm::normalize(result) : result;
        }
    }
    return value(previous);
}

}  // namespace engine
