/*
 * Keeps GL copies of meshes and textures, keyed by the source's address, and brings a copy up to
 * date when the renderer asks for it. MeshFor and TextureFor look up the entry, let TakeOver
 * decide whether it still belongs to the same source, and compare versions before sending
 * anything. Meshes go up as one interleaved vertex buffer and one index buffer; textures go up as
 * compressed blocks, as whole pictures or as changed rows. The entries hold weak references, so
 * the cache does not keep a source alive, and DropUnused deletes the GL objects whose source has
 * gone. All of this, the destructor included, needs the GL context current.
 */
#include "engine/render/gpu/GpuCache.h"

#include <array>
#include <cstring>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/render/MipChain.h"
#include "engine/render/gpu/ShaderPrograms.h"

namespace engine::gpu {
namespace {

// Every vertex carries every attribute, with defaults where the mesh has none, so one vertex
// layout serves every shader.
struct Vertex {
    Vec3 Position;
    Vec3 Normal;
    Vec4 Color;
    Vec2 TexCoord;
    Vec4 Joints;
    Vec4 Weights;
};

// Positions set the vertex count: entries beyond it in the other arrays are ignored, and an array
// that is too short is filled up with defaults vertex by vertex. An empty mesh gives an empty
// vector.
std::vector<Vertex> Interleave(const MeshData& data) {
    std::vector<Vertex> vertices(data.Positions.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& v = vertices[i];
        v.Position = data.Positions[i];
        v.Normal = i < data.Normals.size() ? data.Normals[i] : kUp;
        v.Color = i < data.Colors.size() ? data.Colors[i] : Vec4{1};
        v.TexCoord = i < data.TexCoords.size() ? data.TexCoords[i] : Vec2{0};
        if (i < data.Joints.size()) {
            const auto& joints = data.Joints[i];
            v.Joints = Vec4{joints[0], joints[1], joints[2], joints[3]};
            // Joints without weights hang wholly on their first joint. The weights must not all be
            // zero, or blending the joint matrices would collapse the vertex.
            v.Weights = i < data.Weights.size() ? data.Weights[i] : Vec4{1, 0, 0, 0};
        } else {
            v.Joints = Vec4{0};
            v.Weights = Vec4{1, 0, 0, 0};
        }
    }
    return vertices;
}

// Expects the mesh's vertex array and its vertex buffer to be bound, because glVertexAttribPointer
// records whichever GL_ARRAY_BUFFER is bound at the time of the call.
void DescribeVertices() {
    // A vertex is 20 floats. Packed without padding that is 80 bytes, with Normal at 12, Color at
    // 24, TexCoord at 40, Joints at 48 and Weights at 64.
    constexpr auto kStride = GLsizei(sizeof(Vertex));
    const auto slot = [](unsigned attribute, int size, std::size_t offset) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, size, GL_FLOAT, GL_FALSE, kStride,
                              reinterpret_cast<const void*>(offset));
    };
    slot(kPosition, 3, offsetof(Vertex, Position));
    slot(kNormal, 3, offsetof(Vertex, Normal));
    slot(kColor, 4, offsetof(Vertex, Color));
    slot(kTexCoord, 2, offsetof(Vertex, TexCoord));
    slot(kJoints, 4, offsetof(Vertex, Joints));
    slot(kWeights, 4, offsetof(Vertex, Weights));
    // The instance slots advance once per instance instead of once per vertex. Their pointers are
    // left unset here, since they depend on where a draw's instances start;
    // Renderer::Impl::DrawMesh sets them before it draws.
    for (unsigned attribute = kInstanceRow0; attribute <= kInstanceTint; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribDivisor(attribute, 1);
    }
}

void Upload(const Mesh& mesh, GpuMesh& gpu) {
    // Names are made once and then reused, so a later version, or a new mesh taking over a stale
    // entry, refills the same buffers.
    if (!gpu.VertexArray) {
        glGenVertexArrays(1, &gpu.VertexArray);
        glGenBuffers(1, &gpu.Vertices);
        glGenBuffers(1, &gpu.Indices);
    }
    // The element buffer binding is part of the vertex array's state, so the array has to be bound
    // before the index buffer is. For the same reason it is unbound at the end, before other code
    // can bind an index buffer into it.
    glBindVertexArray(gpu.VertexArray);
    const std::vector<Vertex> vertices = Interleave(mesh.Data());
    glBindBuffer(GL_ARRAY_BUFFER, gpu.Vertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STATIC_DRAW);
    const std::vector<std::uint32_t>& indices = mesh.Data().Indices;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.Indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    DescribeVertices();
    glBindVertexArray(0);
    gpu.Version = mesh.Version();
}

struct PixelFormat {
    GLint Inside;
    GLenum Given;
};

PixelFormat FormatOf(const Texture& texture) {
    // Pictures are painted in sRGB; the GPU turns them linear as it reads them. A single
    // channel holds values that are linear already.
    if (texture.GetFormat() == Texture::Format::Single) return {GL_R8, GL_RED};
    return {GL_SRGB8_ALPHA8, GL_RGBA};
}

void UploadMipmaps(const Texture& texture) {
    if (texture.GetFormat() != Texture::Format::Rgba) {
        // GL builds the smaller levels itself from level 0, which must already be uploaded.
        glGenerateMipmap(GL_TEXTURE_2D);
        return;
    }
    MipLevel level{texture.Width(), texture.Height(), {}};
    const std::uint8_t* above = texture.Pixels().data();
    // Runs until both sides are 1, because a mipmapping filter needs the full chain. A 4 x 4
    // picture sends 2 x 2 as level 1 and 1 x 1 as level 2.
    for (int index = 1; level.Width > 1 || level.Height > 1; ++index) {
        // `above` points into the old level's pixels from the second round on. That holds because
        // HalfOf returns before the assignment replaces them; afterwards `above` must be moved to
        // the new pixels.
        level = MipLevel::HalfOf(above, level.Width, level.Height);
        glTexImage2D(GL_TEXTURE_2D, index, GL_SRGB8_ALPHA8, level.Width, level.Height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.Pixels.data());
        above = level.Pixels.data();
    }
}

// DXT5 with sRGB colour, the layout of PictureBlocks.
constexpr GLenum kSrgbBlocks = 0x8C4F;  // GL_COMPRESSED_SRGB_ALPHA_S3TC_DXT5_EXT

// Looks the name up among the extensions of the current context by exact match, so a longer name
// that merely begins the same way does not count.
bool HasExtension(const char* name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension =
            reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, GLuint(i)));
        if (extension && std::strcmp(extension, name) == 0) return true;
    }
    return false;
}

// Sends a picture's compressed chain when it has one and it reads back; otherwise false.
bool UploadBlocks(const Texture& texture) {
    const std::optional<PictureBlocks> blocks = texture.ReadBlocks();
    if (!blocks) return false;
    // Without mipmaps just the full-size level is sent, even if the blocks hold more.
    const std::size_t levels = texture.Mipmaps() ? blocks->Levels.size() : 1;
    for (std::size_t index = 0; index < levels; ++index) {
        const PictureBlocks::Level& level = blocks->Levels[index];
        glCompressedTexImage2D(GL_TEXTURE_2D, GLint(index), kSrgbBlocks, level.Width, level.Height,
                               0, GLsizei(level.Bytes.size()), level.Bytes.data());
    }
    return true;
}

void UploadPixels(const Texture& texture) {
    const PixelFormat format = FormatOf(texture);
    glTexImage2D(GL_TEXTURE_2D, 0, format.Inside, texture.Width(), texture.Height(), 0,
                 format.Given, GL_UNSIGNED_BYTE, texture.Pixels().data());
    if (texture.Mipmaps()) UploadMipmaps(texture);
}

// Fills the texture's storage anew and sets its sampling state, making the name first if it is 0.
// Leaves the texture bound on the active unit.
void Upload(const Texture& texture, unsigned& name, bool readsBlocks) {
    if (!name) glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed tightly. With GL's default alignment of 4, a single-channel row 5 pixels
    // wide would be read as 8 bytes and the picture would slant.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Blocks are tried first when the GPU reads them; a texture that has none, or whose blocks
    // fail to read, falls back to its pixels.
    if (!readsBlocks || !UploadBlocks(texture)) UploadPixels(texture);
    const bool nearest = texture.GetFilter() == Texture::Filter::Nearest;
    const GLint magnify = nearest ? GL_NEAREST : GL_LINEAR;
    GLint minify = magnify;
    // A mipmapping filter is chosen only when the texture asks for mipmaps, since sampling an
    // incomplete chain gives black.
    if (texture.Mipmaps()) minify = nearest ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    const GLint wrap = texture.GetWrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A single channel reads back in all four, as its pixels do on the CPU.
    const bool single = texture.GetFormat() == Texture::Format::Single;
    // All four channels are set on each upload, not just for single-channel textures, because the
    // name may have held a texture of the other format before.
    constexpr std::array<std::pair<GLenum, GLint>, 4> kOwnChannels{
        {{GL_TEXTURE_SWIZZLE_R, GL_RED},
         {GL_TEXTURE_SWIZZLE_G, GL_GREEN},
         {GL_TEXTURE_SWIZZLE_B, GL_BLUE},
         {GL_TEXTURE_SWIZZLE_A, GL_ALPHA}}};
    for (const auto& [swizzle, own] : kOwnChannels)
        glTexParameteri(GL_TEXTURE_2D, swizzle, single ? GL_RED : own);
}

// Sends again only the rows drawn into since the copy was last brought up to date.
void UploadRows(const Texture& texture, unsigned name) {
    // Level 0 alone is replaced, in storage that must already have the same size and format;
    // TextureFor checks this before calling.
    const Texture::Rows rows = texture.ChangedRows();
    if (rows.Count <= 0) return;
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t rowBytes =
        std::size_t(texture.Width()) * std::size_t(texture.BytesPerPixel());
    // The source pointer skips to the first changed row: at 64 pixels of 4 bytes a row is 256
    // bytes, so row 10 starts at byte 2560.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, texture.Width(), rows.Count,
                    FormatOf(texture).Given, GL_UNSIGNED_BYTE,
                    texture.Pixels().data() + std::size_t(rows.First) * rowBytes);
}

void Delete(const GpuMesh& gpu) {
    glDeleteVertexArrays(1, &gpu.VertexArray);
    glDeleteBuffers(1, &gpu.Vertices);
    glDeleteBuffers(1, &gpu.Indices);
}

// An entry whose source died while another took its address is stale: start it afresh.
template <class Entry, class Source>
bool TakeOver(Entry& entry, const std::shared_ptr<Source>& source) {
    // An entry that the map has just created has an empty owner, so the first use also counts as a
    // takeover.
    if (entry.Owner.lock() == source) return false;
    entry.Owner = source;
    return true;
}

}  // namespace

GpuCache::~GpuCache() {
    for (auto& [mesh, entry] : m_Meshes) Delete(entry.Gpu);
    for (auto& [texture, entry] : m_Textures) glDeleteTextures(1, &entry.Gpu.Name);
}

const GpuMesh& GpuCache::MeshFor(const std::shared_ptr<Mesh>& mesh) {
    auto& entry = m_Meshes[mesh.get()];
    // TakeOver must come first, since it records the new owner. Its result matters by itself: a
    // new mesh at a dead one's address may carry the very version number the entry stored.
    if (TakeOver(entry, mesh) || entry.Gpu.Version != mesh->Version()) Upload(*mesh, entry.Gpu);
    return entry.Gpu;
}

unsigned GpuCache::TextureFor(const std::shared_ptr<Texture>& texture) {
    auto& entry = m_Textures[texture.get()];
    GpuTexture& copy = entry.Gpu;
    const bool fresh = TakeOver(entry, texture);
    // Nothing is bound on this path, so a caller has to bind the returned name itself.
    if (!fresh && copy.Version == texture->Version()) return copy.Name;
    // Rows drawn into a copy that already held the rest can go on their own.
    const bool rowsWillDo = !fresh && copy.Version >= texture->SettledVersion() &&
                            copy.Width == texture->Width() && copy.Height == texture->Height() &&
                            copy.Format == texture->GetFormat() && !texture->Mipmaps();
    // A row upload cannot change size or format, and it would leave the smaller mipmap levels
    // showing the old picture, hence the conditions above.
    if (rowsWillDo) {
        UploadRows(*texture, copy.Name);
    } else {
        // Asked on the first full upload, when a context is sure to be current, and remembered
        // from then on.
        if (!m_ReadsBlocks)
            m_ReadsBlocks = HasExtension("GL_EXT_texture_compression_s3tc") &&
                            (HasExtension("GL_EXT_texture_compression_s3tc_srgb") ||
                             HasExtension("GL_EXT_texture_sRGB"));
        Upload(*texture, copy.Name, *m_ReadsBlocks);
        copy.Width = texture->Width();
        copy.Height = texture->Height();
        copy.Format = texture->GetFormat();
    }
    // These follow the upload because it reads the pixels and the changed rows that the next calls
    // clear or let go.
    copy.Version = texture->Version();
    texture->MarkRowsSent();
    texture->DropPixels();
    return copy.Name;
}

// The entry is the one place that holds the GL names, so they are deleted before the entry is
// erased. References that MeshFor returned for the erased entries become invalid.
void GpuCache::DropUnused() {
    std::erase_if(m_Meshes, [](auto& item) {
        if (!item.second.Owner.expired()) return false;
        Delete(item.second.Gpu);
        return true;
    });
    std::erase_if(m_Textures, [](auto& item) {
        if (!item.second.Owner.expired()) return false;
        glDeleteTextures(1, &item.second.Gpu.Name);
        return true;
    });
}

}  // namespace engine::gpu
