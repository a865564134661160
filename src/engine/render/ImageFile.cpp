#include "engine/render/ImageFile.h"

#include <fstream>
#include <iterator>
#include <vector>

#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/Log.h"

namespace engine::ImageFile {

std::shared_ptr<Texture> Read(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>{in}, {}};
    int width = 0, height = 0, channels = 0;
    constexpr int kRgba = 4;
    stbi_uc* pixels = bytes.empty() ? nullptr
                                    : stbi_load_from_memory(bytes.data(), int(bytes.size()), &width,
                                                            &height, &channels, kRgba);
    if (!pixels) {
        Log::Warning("The picture {} cannot be read: {}", file.string(),
                     bytes.empty() ? "no such file" : stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + std::size_t(width) * std::size_t(height) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Texture>(width, height, std::move(rgba));
}

bool WritePng(const std::filesystem::path& file, const Texture& picture) {
    const int stride = picture.Width() * 4;
    if (!stbi_write_png(file.string().c_str(), picture.Width(), picture.Height(), 4,
                        picture.Pixels().data(), stride)) {
        Log::Warning("The picture {} cannot be written", file.string());
        return false;
    }
    return true;
}

}  // namespace engine::ImageFile
