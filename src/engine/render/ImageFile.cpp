#include "engine/render/ImageFile.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"

namespace engine::ImageFile {

std::shared_ptr<Texture> Read(const std::filesystem::path& file) {
    const std::optional<platform::Image> image = platform::Image::Load(file);
    if (!image || image->Empty()) {
        Log::Warning("The picture {} is missing or is not a PNG or JPEG picture", file.string());
        return nullptr;
    }
    const auto pixels = image->Pixels();
    return std::make_shared<Texture>(image->Width(), image->Height(),
                                     std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
}

bool WritePng(const std::filesystem::path& file, const Texture& picture) {
    platform::Image image{picture.Width(), picture.Height()};
    std::ranges::copy(picture.Pixels(), image.Pixels().begin());
    if (image.SavePng(file)) return true;
    Log::Warning("The picture {} cannot be written", file.string());
    return false;
}

}  // namespace engine::ImageFile
