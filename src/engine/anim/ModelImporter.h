#pragma once

#include <filesystem>
#include <memory>

#include "engine/anim/Model.h"

namespace engine {

// Reads a glTF model (.glb, or .gltf with its files beside it) into the engine's space:
// left-handed, so z is mirrored and triangles wind the other way; names, custom properties,
// skeletons and clips come along. Throws std::runtime_error, saying what is wrong, for a file
// that cannot be read or that points outside its own data.
std::shared_ptr<Model> ImportModel(const std::filesystem::path& file);

}  // namespace engine
