#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine::gpu {

// A mesh's copy on the GPU: its vertex array (with the per-instance slots switched on, read from
// the renderer's instance buffer) and its buffers.
struct GpuMesh {
    unsigned VertexArray = 0;
    unsigned Vertices = 0;
    unsigned Indices = 0;
    std::uint64_t Version = 0;
};

// The GPU copies of the meshes and textures being drawn. A copy is made on first use and made
// again when its source's version moves (for a texture, only the rows drawn into since, when
// that is all that changed); it is dropped once nothing else holds the source. A texture that
// can read its pixels again lets them go once the GPU holds them.
class GpuCache final {
public:
    GpuCache() = default;
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    const GpuMesh& MeshFor(const std::shared_ptr<Mesh>& mesh);
    unsigned TextureFor(const std::shared_ptr<Texture>& texture);
    void DropUnused();
    std::size_t MeshCount() const { return m_Meshes.size(); }
    std::size_t TextureCount() const { return m_Textures.size(); }

private:
    template <class Source, class Copy>
    struct Entry {
        std::weak_ptr<Source> Owner;
        Copy Gpu;
    };
    struct GpuTexture {
        unsigned Name = 0;
        std::uint64_t Version = 0;
        int Width = 0;
        int Height = 0;
        Texture::Format Format = Texture::Format::Rgba;
    };

    std::unordered_map<const Mesh*, Entry<Mesh, GpuMesh>> m_Meshes;
    std::unordered_map<const Texture*, Entry<Texture, GpuTexture>> m_Textures;
    std::optional<bool> m_ReadsBlocks;  // whether the GPU draws from compressed blocks, once asked
};

}  // namespace engine::gpu
