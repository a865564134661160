#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/Texture.h"

namespace engine {

// Pictures on disk as textures: PNG and JPEG read, PNG written, rows from the top.
namespace ImageFile {

// The picture as RGBA8, or nullptr (with a warning) when the file is missing or not a picture.
std::shared_ptr<Texture> Read(const std::filesystem::path& file);
// False (with a warning) when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const Texture& picture);

}  // namespace ImageFile

}  // namespace engine
