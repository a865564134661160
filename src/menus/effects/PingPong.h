#pragma once

#include <cmath>

// Back and forth between 0 and `length` as `t` grows: a triangle wave that takes 2 x `length`
// for each round trip.
inline float PingPong(float t, float length) {
    const float phase = std::fmod(t, 2 * length);
    return length - std::abs(phase - length);
}
