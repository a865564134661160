#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace engine {

// Colours are picked and painted in sRGB, while light adds up in linear values; these convert the
// colour channels and leave alpha alone.
inline float SrgbToLinear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float LinearToSrgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
}
inline Vec4 SrgbToLinear(Vec4 c) {
    return {SrgbToLinear(c.r), SrgbToLinear(c.g), SrgbToLinear(c.b), c.a};
}
inline Vec4 LinearToSrgb(Vec4 c) {
    return {LinearToSrgb(c.r), LinearToSrgb(c.g), LinearToSrgb(c.b), c.a};
}

}  // namespace engine
