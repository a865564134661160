#include "engine/render/ImageFile.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"

namespace engine::ImageFile {
namespace {

std::shared_ptr<Texture> FromImage(const std::optional<platform::Image>& image) {
    if (!image || image->Empty()) return nullptr;
    const auto pixels = image->Pixels();
    return std::make_shared<Texture>(image->Width(), image->Height(),
                                     std::vector<std::uint8_t>(pixels.begin(), pixels.end()));
}

platform::Image ToImage(const Texture& picture) {
    platform::Image image{picture.Width(), picture.Height()};
    std::ranges::copy(picture.Pixels(), image.Pixels().begin());
    return image;
}

}  // namespace

std::shared_ptr<Texture> Read(const std::filesystem::path& file) {
    auto texture = FromImage(platform::Image::Load(file));
    if (!texture)
        Log::Warning("The picture {} is missing or is not a PNG or JPEG picture", file.string());
    return texture;
}

std::shared_ptr<Texture> Decode(std::span<const std::byte> bytes) {
    return FromImage(platform::Image::Decode(bytes));
}

std::vector<std::byte> EncodePng(const Texture& picture) { return ToImage(picture).EncodePng(); }

bool WritePng(const std::filesystem::path& file, const Texture& picture) {
    if (ToImage(picture).SavePng(file)) return true;
    Log::Warning("The picture {} cannot be written", file.string());
    return false;
}

}  // namespace engine::ImageFile
