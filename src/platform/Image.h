#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace platform {

// Pixels in memory: 8-bit red, green, blue and alpha, rows from the top. Pictures come in as PNG or
// JPEG bytes (downloads, cached files) and go out as PNG (screen captures, the picture cache).
class Image final {
public:
    static constexpr int kChannels = 4;

    Image() = default;
    // Transparent black.
    Image(int width, int height);

    // Empty for anything that is not a whole PNG or JPEG picture.
    static std::optional<Image> Decode(std::span<const std::byte> bytes);
    static std::optional<Image> Load(const std::filesystem::path& path);

    struct Size {
        int Width = 0;
        int Height = 0;
    };
    // The size a PNG or JPEG file gives in its header, without decoding the rest; empty for a
    // file that is missing or not one of those.
    static std::optional<Size> ReadSize(const std::filesystem::path& path);

    std::vector<std::byte> EncodePng() const;
    // Replaces the file; false when it cannot be written (the folder must exist).
    bool SavePng(const std::filesystem::path& path) const;

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    bool Empty() const { return m_Pixels.empty(); }
    std::span<const std::uint8_t> Pixels() const { return m_Pixels; }
    std::span<std::uint8_t> Pixels() { return m_Pixels; }
    // Hands the pixels over without a copy, leaving the image empty.
    std::vector<std::uint8_t> TakePixels() && { return std::move(m_Pixels); }

    // Turns rows bottom first into rows top first, and back (the renderer reads the screen
    // bottom first).
    void FlipVertically();

private:
    int m_Width = 0;
    int m_Height = 0;
    std::vector<std::uint8_t> m_Pixels;
};

}  // namespace platform
