#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

// Pictures on disk as textures: PNG and JPEG read, PNG written, rows from the top.
namespace ImageFile {

// The picture as RGBA8, or nullptr (with a warning) when the file is missing or not a picture.
// Only the header is read here; the pixels are read when first wanted, and a file cut short
// reads then as clear pixels, with a warning.
std::shared_ptr<Texture> Read(const std::filesystem::path& file);
// False (with a warning) when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Texture& picture);

// Pictures in memory (downloads, cached files): nullptr for bytes that are no whole PNG or JPEG
// picture, without a warning, since the caller knows what the bytes were for.
std::shared_ptr<Texture> Decode(std::span<const std::byte> bytes);
std::vector<std::byte> EncodePng(const Texture& picture);

}  // namespace ImageFile

}  // namespace engine
