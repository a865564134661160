#include "engine/render/ImageFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Resources.h"
#include "platform/Image.h"
#include "platform/Log.h"

namespace engine::ImageFile {
namespace {

std::shared_ptr<Texture> FromImage(std::optional<platform::Image> image) {
    if (!image || image->Empty()) return nullptr;
    const int width = image->Width(), height = image->Height();
    return std::make_shared<Texture>(width, height, std::move(*image).TakePixels());
}

std::vector<std::uint8_t> FileBytes(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    return {std::istreambuf_iterator<char>{in}, {}};
}

// The blocks the build compressed from a shipped picture: the picture's own resource path with
// the blocks' extension, found as any resource is (the build puts them in packaged/).
std::optional<std::filesystem::path> BlocksOf(const std::filesystem::path& file) {
    for (const std::filesystem::path& folder : Resources::SearchFolders()) {
        std::filesystem::path name = file.lexically_relative(folder);
        if (name.empty() || *name.begin() == "..") continue;
        name.replace_extension();
        return Resources::Find(name.generic_string(), {".blocks"});
    }
    return std::nullopt;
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
    auto texture = Texture::Unread(size->Width, size->Height, [file] {
        std::optional<platform::Image> image = platform::Image::Load(file);
        if (image) return std::move(*image).TakePixels();
        Log::Warning("The picture {} cannot be read", file.string());
        return std::vector<std::uint8_t>{};
    });
    // Blocks made from other bytes than the picture's own (a picture changed since the build, or
    // replaced in the player's folder) are not drawn: the picture is.
    if (const auto blocks = BlocksOf(file))
        texture->SetBlockReader([file, blocks = *blocks]() -> std::optional<PictureBlocks> {
            auto found = PictureBlocks::Load(FileBytes(blocks), FileBytes(file));
            if (!found)
                Log::Warning("{} is not made from {}: the picture is drawn instead",
                             blocks.string(), file.string());
            return found;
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
