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
    const std::optional<platform::Image::Size> size = platform::Image::ReadSize(file);
    if (!size) {
        Log::Warning("The picture {} is missing or is not a PNG or JPEG picture", file.string());
        return nullptr;
    }
    // Only the header is read now: the pixels come when the picture is first drawn, and can go
    // again once the GPU holds it, since the file is still there.
    return Texture::Unread(size->Width, size->Height, [file] {
        std::optional<platform::Image> image = platform::Image::Load(file);
        if (image) return std::move(*image).TakePixels();
        Log::Warning("The picture {} cannot be read", file.string());
        return std::vector<std::uint8_t>{};
    });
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
