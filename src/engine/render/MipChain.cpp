/*
 * Halves an RGBA8 picture by averaging in linear light. Two lookup tables, each built on first
 * use, stand in for the sRGB curve in both directions, so the pixel loop only indexes, weighs and
 * divides. HalfOf reads the caller's pixels and returns a level that owns its own.
 */
#include "engine/render/MipChain.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/render/ColorSpace.h"

namespace engine {
namespace {

// Finer steps than eight bits on the way back, so dark averages round as they should.
constexpr int kEncodeSteps = 4096;

const std::array<float, 256>& DecodeTable() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> values{};
        for (std::size_t i = 0; i < values.size(); ++i) values[i] = SrgbToLinear(float(i) / 255.0f);
        return values;
    }();
    return table;
}

// The extra entry is for full brightness: a linear 1.0 lands on index 4096, and the clamp in
// HalfOf keeps the index from going beyond it.
const std::array<std::uint8_t, kEncodeSteps + 1>& EncodeTable() {
    static const std::array<std::uint8_t, kEncodeSteps + 1> table = [] {
        std::array<std::uint8_t, kEncodeSteps + 1> values{};
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::uint8_t(std::lround(LinearToSrgb(float(i) / kEncodeSteps) * 255));
        return values;
    }();
    return table;
}

}  // namespace

MipLevel MipLevel::HalfOf(const std::uint8_t* rgba, int width, int height) {
    const auto& decode = DecodeTable();
    const auto& encode = EncodeTable();
    MipLevel level{std::max(1, width / 2), std::max(1, height / 2), {}};
    level.Pixels.resize(std::size_t(level.Width) * std::size_t(level.Height) * 4);
    for (int y = 0; y < level.Height; ++y) {
        // The clamp matters for a side of one pixel, where row 0 is read twice and the sums still
        // hold four samples. With an odd height the last row is left out: 5 rows become 2, read
        // from rows 0 to 3.
        const std::array<int, 2> rows{std::min(2 * y, height - 1), std::min(2 * y + 1, height - 1)};
        for (int x = 0; x < level.Width; ++x) {
            const std::array<int, 2> columns{std::min(2 * x, width - 1),
                                             std::min(2 * x + 1, width - 1)};
            // Alpha-weighted colour, and the plain mean where all four are clear.
            std::array<float, 3> weighted{}, plain{};
            float alpha = 0;
            for (const int row : rows)
                for (const int column : columns) {
                    const std::uint8_t* p =
                        rgba + (std::size_t(row) * std::size_t(width) + std::size_t(column)) * 4;
                    // One opaque red pixel beside three clear ones gives a weighted red of 1 and
                    // an alpha sum of 1, so the result stays full red, while its alpha becomes 1 /
                    // 4 * 255, rounded to 64.
                    const float weight = float(p[3]) / 255.0f;
                    for (std::size_t c = 0; c < 3; ++c) {
                        weighted[c] += decode[p[c]] * weight;
                        plain[c] += decode[p[c]] / 4;
                    }
                    alpha += weight;
                }
            std::uint8_t* out = level.Pixels.data() +
                                (std::size_t(y) * std::size_t(level.Width) + std::size_t(x)) * 4;
            for (std::size_t c = 0; c < 3; ++c) {
                // Dividing by the alpha sum undoes the weighting. When that sum is zero the
                // division has no meaning, so the plain mean keeps a colour under the clear
                // pixels.
                const float linear = alpha > 0 ? weighted[c] / alpha : plain[c];
                // Rounded by hand: the C library's lround is a call per channel.
                // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
                out[c] = encode[std::size_t(std::clamp(linear, 0.0f, 1.0f) * kEncodeSteps + 0.5f)];
            }
            // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative
            out[3] = std::uint8_t(alpha / 4 * 255 + 0.5f);
        }
    }
    return level;
}

}  // namespace engine
