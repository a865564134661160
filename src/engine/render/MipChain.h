#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// One step down a texture's mipmap chain, worked out on the CPU: software GL builds mipmaps by
// drawing each level, which took a seventh of a second for one big picture. Each pixel of the
// level below averages the 2 x 2 pixels above it, in linear light, weighted by their alpha so
// that clear pixels lend no colour to the edges they border. The pixels are RGBA8 in sRGB, rows
// from the top; the level below is half the size, rounded down, and never less than 1 x 1.
struct MipLevel {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    static MipLevel HalfOf(const std::uint8_t* rgba, int width, int height);
};

}  // namespace engine
