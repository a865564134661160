/*
 * Converts rotations between quaternions, Euler degrees and directions, and steps or measures
 * along a range. Euler and EulerAngles must agree on the order of turns, or a round trip gives
 * another rotation.
 */
#include "engine/core/Math.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -450 gives -90, which then becomes 270.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}

}  // namespace

Quat Euler(Vec3 degrees) {
    const Vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    // The inverse of Euler(): R = Ry * Rx * Rz, so m[2][1] (row 1, column 2) is -sin(pitch).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element just past 1, where asin gives NaN.
    const float sinPitch = std::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = std::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = std::atan2(m[2][0], m[2][2]);
        roll = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: yaw and roll turn about one axis, so put it all in yaw.
        yaw = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(glm::degrees(pitch)), Wrap360(glm::degrees(yaw)), Wrap360(glm::degrees(roll))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    if (glm::length(forward) < 1e-6f) return Identity();
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With up along forward the cross product vanishes, so an axis well away from forward stands
    // in.
    if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kRight, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    return glm::quat_cast(glm::mat3{r, u, f});
}

float MoveTowards(float current, float target, float maxDelta) {
    // From 0 to 10 by 4 the steps are 4, 8 and 10: the last lands on the target.
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    const Vec3 toTarget = target - current;
    const float distance = glm::length(toTarget);
    // The zero test matters for a negative maxDelta, which would otherwise reach a division by
    // zero.
    if (distance <= maxDelta || distance == 0) return target;
    return current + toTarget / distance * maxDelta;
}

float InverseLerp(float a, float b, float value) {
    // a may exceed b: from 10 to 0, the value 2.5 gives 0.75.
    return a == b ? 0.0f : std::clamp((value - a) / (b - a), 0.0f, 1.0f);
}

}  // namespace engine
