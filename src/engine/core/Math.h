#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// The engine's space is left-handed: x right, y up, z forward. Rotations follow the usual
// right-hand-rule formulas, so a quarter turn about +y takes forward (+z) to right (+x).
namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

inline Quat Identity() { return Quat{1, 0, 0, 0}; }

// A half-line from an origin; the direction has length 1.
struct Ray {
    Vec3 Origin{0};
    Vec3 Direction = kForward;

    Vec3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

// Euler degrees apply roll (z), then pitch (x), then yaw (y).
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
// The Euler degrees of a rotation, each in 0..360.
Vec3 EulerAngles(Quat rotation);

// The rotation that turns forward to `forward` while keeping `up` as near vertical as it can.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta);
float InverseLerp(float a, float b, float value);

}  // namespace engine
