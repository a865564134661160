#include "engine/render/ImageFile.h"

#include <algorithm>

#include "platform/Image.h"
#include "platform/Log.h"

namespace engine::ImageFile {
namespace {

std::shared_ptr<Texture> FromImage(std::optional<platform::Image> image) {
    if (!image || image->Empty()) return nullptr;
    const int width = image->Width(), height = image->Height();
    return std::make_shared<Texture>(width, height, std::move(*image).TakePixels());
}

platform::Image ToImage(const Texture& picture) {
    platform::Image image{picture.Width(), picture.Height()};
    std::ranges::copy(picture.Pixels(), image.Pixels().begin());
    return image;
}

}  // namespace

std::shared_ptr<Texture> Read(const std::filesystem::path& file) {
    auto texture = FromImage(platform::Image::Load(file));
    if (!texture) {
        Log::Warning("The picture {} is missing or is not a PNG or JPEG picture", file.string());
        return nullptr;
    }
    // The file is still there once the GPU holds the picture, so the pixels need not stay.
    texture->SetReader([file] {
        std::optional<platform::Image> again = platform::Image::Load(file);
        return again ? std::move(*again).TakePixels() : std::vector<std::uint8_t>{};
    });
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
