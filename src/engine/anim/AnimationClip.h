#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// What a clip does when its time runs past its end.
enum class WrapMode {
    Loop,          // starts over
    Once,          // stops, and its animation component no longer reports it playing
    ClampForever,  // holds the last pose and keeps playing
};

enum class Interpolation { Linear, Step, CubicSpline };

// One animated property of one object: keyed values over time.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale };

    // The object, as a path of names from the object that plays the clip ("Armature/Hip/Neck").
    std::string Target;
    Property Animated = Property::Position;
    Interpolation Mode = Interpolation::Linear;
    std::vector<float> Times;  // seconds, ascending
    // One value per key: xyz, or a rotation's x, y, z, w. A cubic spline keeps three per key:
    // the in-tangent, the value and the out-tangent.
    std::vector<Vec4> Values;

    // The value at a time; before the first key the first value, after the last the last.
    Vec4 Sample(float time) const;
};

// A named animation: channels that move a tree of objects. Clips are shared between the models
// that play them and never change once loaded.
struct AnimationClip {
    std::string Name;
    float Length = 0;  // seconds: the last key of any channel
    WrapMode Wrap = WrapMode::Loop;
    std::vector<AnimationChannel> Channels;
};

inline Quat ToQuat(Vec4 xyzw) { return Quat{xyzw.w, xyzw.x, xyzw.y, xyzw.z}; }
inline Vec4 ToVec4(Quat q) { return Vec4{q.x, q.y, q.z, q.w}; }

}  // namespace engine
