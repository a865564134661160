#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// A picture as RGBA8 pixels, rows from the top. The renderer uploads it on first use and again
// whenever its version moves; without a GPU it is only pixels, which is all tests need.
class Texture final {
public:
    enum class Filter { Linear, Nearest };
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height, std::vector<std::uint8_t> rgba);
    // A 1x1 texture of one colour.
    static std::shared_ptr<Texture> Solid(Vec4 color);
    // Lets Resources load textures from .png and .jpg files.
    static void RegisterLoader();

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    const std::vector<std::uint8_t>& Pixels() const { return m_Pixels; }
    void SetPixels(int width, int height, std::vector<std::uint8_t> rgba);
    Vec4 PixelAt(int x, int y) const;

    Filter GetFilter() const { return m_Filter; }
    void SetFilter(Filter filter) { m_Filter = filter; }
    Wrap GetWrap() const { return m_Wrap; }
    void SetWrap(Wrap wrap) { m_Wrap = wrap; }
    bool Mipmaps() const { return m_Mipmaps; }
    void SetMipmaps(bool mipmaps) { m_Mipmaps = mipmaps; }
    std::uint64_t Version() const { return m_Version; }

private:
    int m_Width;
    int m_Height;
    std::vector<std::uint8_t> m_Pixels;
    Filter m_Filter = Filter::Linear;
    Wrap m_Wrap = Wrap::Clamp;
    bool m_Mipmaps = true;
    std::uint64_t m_Version = 1;
};

}  // namespace engine
