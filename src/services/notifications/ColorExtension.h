#pragma once

#include <string_view>

#include "engine/core/Math.h"

class ColorExtension final {
public:
    ColorExtension() = delete;

    // "RRGGBB" or "RRGGBBAA" in hexadecimal digits: each pair over 255, alpha 1 when absent. Any
    // other length gives white, with a log line.
    static engine::Vec4 Hex(std::string_view hex);
};
