#include "engine/render/Texture.h"

#include <cassert>

#include "engine/core/Resources.h"
#include "engine/render/ImageFile.h"

namespace engine {

Texture::Texture(int width, int height, std::vector<std::uint8_t> rgba)
    : m_Width(width), m_Height(height), m_Pixels(std::move(rgba)) {
    assert(m_Pixels.size() == std::size_t(width) * std::size_t(height) * 4 &&
           "Texture: the pixels must be width x height RGBA8");
}

std::shared_ptr<Texture> Texture::Solid(Vec4 color) {
    const auto byte = [](float channel) {
        return std::uint8_t(glm::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    auto texture = std::make_shared<Texture>(
        1, 1,
        std::vector<std::uint8_t>{byte(color.r), byte(color.g), byte(color.b), byte(color.a)});
    texture->SetMipmaps(false);
    return texture;
}

void Texture::RegisterLoader() {
    Resources::RegisterLoader<Texture>({".png", ".jpg"}, &ImageFile::Read);
}

void Texture::SetPixels(int width, int height, std::vector<std::uint8_t> rgba) {
    assert(rgba.size() == std::size_t(width) * std::size_t(height) * 4 &&
           "SetPixels: the pixels must be width x height RGBA8");
    m_Width = width;
    m_Height = height;
    m_Pixels = std::move(rgba);
    ++m_Version;
}

Vec4 Texture::PixelAt(int x, int y) const {
    const std::size_t at = (std::size_t(y) * std::size_t(m_Width) + std::size_t(x)) * 4;
    return Vec4{m_Pixels[at], m_Pixels[at + 1], m_Pixels[at + 2], m_Pixels[at + 3]} / 255.0f;
}

}  // namespace engine
