/*
 * Turns PNG and JPEG bytes into four-channel pixels and pixels back into PNG, using the stb
 * libraries. Load reads a file and passes it to Decode, and SavePng writes what EncodePng returns.
 * Both Decode and ReadSize check the leading signature bytes before stb sees the data. Failures
 * come back as an empty result or false, without a log line.
 */
#include "platform/Image.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace platform {
namespace {

// Pictures arrive from the web: only the two formats the game uses reach the decoder.
constexpr std::array<unsigned char, 4> kPngSignature{0x89, 'P', 'N', 'G'};
constexpr std::array<unsigned char, 3> kJpegSignature{0xFF, 0xD8, 0xFF};

template <std::size_t N>
bool StartsWith(std::span<const std::byte> bytes, const std::array<unsigned char, N>& signature) {
    // The size test must come first, since taking the first N bytes of a shorter span is
    // undefined.
    return bytes.size() >= N && std::ranges::equal(bytes.first(N), signature, {},
                                                   [](std::byte b) { return std::uint8_t(b); });
}

bool IsPngOrJpeg(std::span<const std::byte> bytes) {
    return StartsWith(bytes, kPngSignature) || StartsWith(bytes, kJpegSignature);
}

struct FileClose {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

struct StbFree {
    void operator()(stbi_uc* pixels) const { stbi_image_free(pixels); }
};

// Matches the callback stb writes through. It appends, so the result is right whether the PNG
// arrives in one piece or several.
void AppendBytes(void* target, void* data, int size) {
    const auto* first = static_cast<const std::byte*>(data);
    auto& bytes = *static_cast<std::vector<std::byte>*>(target);
    bytes.insert(bytes.end(), first, first + size);
}

}  // namespace

Image::Image(int width, int height)
    : m_Width(width), m_Height(height), m_Pixels(std::size_t(width) * height * kChannels) {}

std::optional<Image> Image::Decode(std::span<const std::byte> bytes) {
    if (!IsPngOrJpeg(bytes)) return {};
    // The decoder takes the length as an int, so a longer buffer can't be described to it.
    if (bytes.size() > INT_MAX) return {};
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Asking for kChannels makes stb convert whatever the file holds to four channels. The decoded
    // buffer is therefore exactly as long as the image's own, which the copy below relies on.
    const std::unique_ptr<stbi_uc, StbFree> pixels{
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), int(bytes.size()),
                              &width, &height, &channelsInFile, kChannels)};
    if (!pixels) return {};
    Image image{width, height};
    std::copy_n(pixels.get(), image.m_Pixels.size(), image.m_Pixels.begin());
    return image;
}

std::optional<Image> Image::Load(const std::filesystem::path& path) {
    std::ifstream file{path, std::ios::binary};
    if (!file) return {};
    std::vector<char> bytes{std::istreambuf_iterator<char>{file}, {}};
    return Decode(std::as_bytes(std::span{bytes}));
}

std::optional<Image::Size> Image::ReadSize(const std::filesystem::path& path) {
    const std::unique_ptr<std::FILE, FileClose> file{std::fopen(path.c_str(), "rb")};
    if (!file) return {};
    std::array<std::byte, kPngSignature.size()> start{};
    // A file shorter than four bytes is refused here, even though the JPEG signature needs only
    // three.
    if (std::fread(start.data(), 1, start.size(), file.get()) != start.size()) return {};
    if (!IsPngOrJpeg(start)) return {};
    // The signature check has moved the position on, and stb reads from wherever the file stands.
    std::rewind(file.get());
    Size size;
    int channelsInFile = 0;
    if (!stbi_info_from_file(file.get(), &size.Width, &size.Height, &channelsInFile)) return {};
    if (size.Width <= 0 || size.Height <= 0) return {};
    return size;
}

std::vector<std::byte> Image::EncodePng() const {
    std::vector<std::byte> png;
    // Goes by the pixels, so an image whose pixels were taken gives nothing, although it still has
    // its width and height.
    if (Empty()) return png;
    stbi_write_png_to_func(AppendBytes, &png, m_Width, m_Height, kChannels, m_Pixels.data(),
                           m_Width * kChannels);
    return png;
}

bool Image::SavePng(const std::filesystem::path& path) const {
    const std::vector<std::byte> png = EncodePng();
    if (png.empty()) return false;
    std::ofstream file{path, std::ios::binary | std::ios::trunc};
    file.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    return file.good();
}

void Image::FlipVertically() {
    const auto rowSize = std::ptrdiff_t(m_Width) * kChannels;
    // Swaps rows from the outside in. With 5 rows, 0 and 4 then 1 and 3 change places and row 2
    // stays; with none, bottom starts at -1 and the loop doesn't run.
    for (int top = 0, bottom = m_Height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(m_Pixels.begin() + top * rowSize, m_Pixels.begin() + (top + 1) * rowSize,
                         m_Pixels.begin() + bottom * rowSize);
    }
}

}  // namespace platform
