/*
 * Builds a complete .glb in memory, down to the PNG inside it, and can write it to disk and load
 * it as a resource. One GltfWriter is passed through the building functions: each appends its raw
 * data to the shared binary buffer and returns JSON, or an index, that refers to it. Parts of the
 * document refer to one another by array position, so the order of nodes, materials, meshes and
 * joints has to agree across functions. Glb() comes last, as it records the final sizes. A change
 * to any value or to the order of calls changes the bytes, and the committed copy of the asset
 * must then be written anew.
 */
#include "engine/anim/TestModels.h"

#include <array>
#include <cstring>
#include <fstream>
#include <stdexcept>

#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "platform/DataFolder.h"

namespace testmodels {
namespace {

using nlohmann::json;

// The numeric codes glTF takes over from OpenGL for the component type of an accessor.
constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;

void Append(std::vector<std::uint8_t>& out, const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

// Copies the value in the machine's own byte order. GLB wants little-endian, so this relies on a
// little-endian machine.
void AppendU32(std::vector<std::uint8_t>& out, std::uint32_t value) { Append(out, &value, 4); }

// PNG stores its numbers with the highest byte first: 0x0102 goes out as 0, 0, 1, 2.
void AppendU32BigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(std::uint8_t(value >> shift));
}

// ---- PNG: uncompressed (stored) deflate blocks keep the encoder a few lines long

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xffffffffu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the polynomial
        // is mixed in only for a set bit, without a branch.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void AppendPngChunk(std::vector<std::uint8_t>& png, const char* type,
                    const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum at the end covers the four type letters
    // and the data. That is why the two are joined in one buffer first.
    AppendU32BigEndian(png, std::uint32_t(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    AppendU32BigEndian(png, Crc32(typed.data(), typed.size()));
}

// Expects width * height * 4 bytes of RGBA, top row first. Each row gets a filter byte in front,
// so a 2 x 2 image becomes 18 raw bytes.
std::vector<std::uint8_t> Png(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::vector<std::uint8_t> raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        const auto row = rgba.begin() + std::ptrdiff_t(y * width * 4);
        raw.insert(raw.end(), row, row + width * 4);
    }
    // Adler-32, the checksum that closes a zlib stream. It runs over the uncompressed bytes,
    // filter bytes included, and b sums the successive values of a.
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block holds its length in 16 bits, and only one block is written, so the raw data
    // must stay within 65535 bytes.
    const auto length = std::uint16_t(raw.size());
    std::vector<std::uint8_t> zlib{0x78, 0x01, 0x01};  // one final stored block
    Append(zlib, &length, 2);
    // The format repeats the length with its bits flipped as a check: 18 is 0x0012, followed by
    // 0xffed.
    const auto inverse = std::uint16_t(~length);
    Append(zlib, &inverse, 2);
    zlib.insert(zlib.end(), raw.begin(), raw.end());
    AppendU32BigEndian(zlib, (b << 16) | a);

    std::vector<std::uint8_t> header;
    AppendU32BigEndian(header, std::uint32_t(width));
    AppendU32BigEndian(header, std::uint32_t(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    AppendPngChunk(png, "IHDR", header);
    AppendPngChunk(png, "IDAT", zlib);
    AppendPngChunk(png, "IEND", {});
    return png;
}

// ---- glTF: one binary buffer, a view per accessor

class GltfWriter {
public:
    // Open to the building functions, which set whole arrays such as nodes and materials
    // themselves. Buffer views, accessors and the buffer entry are added by the methods below.
    json Doc = {{"asset", {{"version", "2.0"}, {"generator", "Scamperly test model writer"}}}};

    int View(const void* data, std::size_t size) {
        while (m_Bin.size() % 4 != 0) m_Bin.push_back(0);
        // The offset is taken after the padding and before the append, so it is where the data
        // will start. With 18 bytes in the buffer, two zeros go in and the view starts at 20,
        // which suits 4-byte components.
        Doc["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", m_Bin.size()}, {"byteLength", size}});
        Append(m_Bin, data, size);
        return int(Doc["bufferViews"].size()) - 1;
    }

    // `count` elements of `type` ("VEC3"), packed in `values`.
    template <class T>
    int Accessor(const std::vector<T>& values, std::size_t count, int componentType,
                 const char* type, bool normalized = false) {
        // The view's size comes from the vector and the element count from the caller, since one
        // element may span several entries: five rotations held as 20 floats have a count of 5. T
        // must be tightly packed.
        json accessor = {{"bufferView", View(values.data(), values.size() * sizeof(T))},
                         {"componentType", componentType},
                         {"count", count},
                         {"type", type}};
        // Marks integers that stand for fractions, so that a byte of 255 reads as 1.
        if (normalized) accessor["normalized"] = true;
        Doc["accessors"].push_back(accessor);
        return int(Doc["accessors"].size()) - 1;
    }

    // For vectors in which each entry is one whole element.
    template <class T>
    int Accessor(const std::vector<T>& values, int componentType, const char* type,
                 bool normalized = false) {
        return Accessor(values, values.size(), componentType, type, normalized);
    }

    // glTF requires the bounds on position accessors. They are taken per component, so low and
    // high need not be actual vertices. The list must not be empty, as the first position seeds
    // both.
    int Positions(const std::vector<glm::vec3>& positions) {
        const int index = Accessor(positions, kFloat, "VEC3");
        glm::vec3 low = positions.front(), high = positions.front();
        for (const glm::vec3& p : positions) {
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
        Doc["accessors"][std::size_t(index)]["min"] = {low.x, low.y, low.z};
        Doc["accessors"][std::size_t(index)]["max"] = {high.x, high.y, high.z};
        return index;
    }

    std::vector<std::uint8_t> Glb() {
        // Set before the padding below, so it gives the true data length; the chunk may be up to
        // three bytes longer.
        Doc["buffers"] = json::array({{{"byteLength", m_Bin.size()}}});
        std::string text = Doc.dump();
        while (text.size() % 4 != 0) text.push_back(' ');
        while (m_Bin.size() % 4 != 0) m_Bin.push_back(0);
        std::vector<std::uint8_t> glb;
        AppendU32(glb, 0x46546c67);  // "glTF"
        AppendU32(glb, 2);
        // The total counts the 12-byte file header, two 8-byte chunk headers and both padded
        // chunks: 100 bytes of text and 40 of data give 168. It must therefore be computed after
        // the padding. The text is padded with spaces to stay valid JSON, the data with zeros.
        AppendU32(glb, std::uint32_t(12 + 8 + text.size() + 8 + m_Bin.size()));
        AppendU32(glb, std::uint32_t(text.size()));
        AppendU32(glb, 0x4e4f534a);  // "JSON"
        Append(glb, text.data(), text.size());
        AppendU32(glb, std::uint32_t(m_Bin.size()));
        AppendU32(glb, 0x004e4942);  // "BIN"
        glb.insert(glb.end(), m_Bin.begin(), m_Bin.end());
        return glb;
    }

private:
    // Grows only at the end, because the views already recorded hold offsets into it.
    std::vector<std::uint8_t> m_Bin;
};

// ---- the model

constexpr float kHalfWidth = 0.1f;
// The Upper node's translation in SkinnedBar repeats this length as a literal, so the two must
// change together.
constexpr float kBoneLength = 1;
// The armature, and the bar around it, stand off the origin so that the bind matrices carry a z.
constexpr float kArmatureZ = 0.5f;

// Names each component because glTF wants x, y, z, w. The axis must have unit length. 30 degrees
// about y gives roughly (0, 0.259, 0, 0.966).
glm::vec4 Turn(float degrees, glm::vec3 axis) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), axis);
    return {q.x, q.y, q.z, q.w};
}

json BarMesh(GltfWriter& gltf) {
    // Corners counter-clockwise seen from above, so each side's quad faces outwards.
    const std::array<glm::vec2, 4> corners{glm::vec2{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    const std::array<glm::vec3, 3> ringColours{
        glm::vec3{0.9f, 0.3f, 0.1f}, {0.9f, 0.6f, 0.1f}, {1.0f, 0.9f, 0.2f}};
    std::vector<glm::vec3> positions, normals, colours;
    std::vector<std::array<std::uint8_t, 4>> joints;
    std::vector<glm::vec4> weights;
    // Three rings of four corners at y = 0, 1 and 2 make 12 vertices; corner c of a ring is vertex
    // ring * 4 + c.
    for (int ring = 0; ring < 3; ++ring) {
        for (const glm::vec2 corner : corners) {
            positions.push_back({corner.x * kHalfWidth, float(ring) * kBoneLength,
                                 kArmatureZ + corner.y * kHalfWidth});
            // The corners are shared by neighbouring sides, so each normal points out along the
            // diagonal between the two.
            normals.push_back(glm::normalize(glm::vec3{corner.x, 0, corner.y}));
            colours.push_back(ringColours[std::size_t(ring)]);
            // The bottom follows Lower, the top Upper, the middle both.
            joints.push_back(
                {std::uint8_t(ring == 2 ? 1 : 0), std::uint8_t(ring == 1 ? 1 : 0), 0, 0});
            // The joint numbers index the skin's joint list, not the nodes: 0 is Lower and 1 is
            // Upper. The weights of a vertex add up to 1, and unused slots have weight 0.
            weights.push_back(ring == 1 ? glm::vec4{0.5f, 0.5f, 0, 0} : glm::vec4{1, 0, 0, 0});
        }
    }
    std::vector<std::uint32_t> indices;
    for (std::uint32_t ring = 0; ring < 2; ++ring) {
        for (std::uint32_t side = 0; side < 4; ++side) {
            // The modulo closes the ring: side 3 of the lower band joins corner 3 back to corner 0
            // and gives the triangles 3, 0, 4 and 3, 4, 7.
            const std::uint32_t a = ring * 4 + side, b = ring * 4 + (side + 1) % 4;
            indices.insert(indices.end(), {a, b, b + 4, a, b + 4, a + 4});
        }
    }
    // The accessors are created in the order written here, because braced lists are evaluated left
    // to right. That keeps the bytes the same on each call and makes the bar's positions the first
    // accessor.
    return {{"name", "BarMesh"},
            {"primitives",
             {{{"attributes",
                {{"POSITION", gltf.Positions(positions)},
                 {"NORMAL", gltf.Accessor(normals, kFloat, "VEC3")},
                 {"COLOR_0", gltf.Accessor(colours, kFloat, "VEC3")},
                 {"JOINTS_0", gltf.Accessor(joints, kUnsignedByte, "VEC4")},
                 {"WEIGHTS_0", gltf.Accessor(weights, kFloat, "VEC4")}}},
               {"indices", gltf.Accessor(indices, kUnsignedInt, "SCALAR")},
               {"material", 0}}}}};
}

json SignMesh(GltfWriter& gltf) {
    // The post: a thin quad facing +z, with byte colours; the face: a textured board above it,
    // with no normals, so the loader has to make them.
    const std::vector<glm::vec3> post{
        {-0.05f, 0, 0.05f}, {0.05f, 0, 0.05f}, {0.05f, 1, 0.05f}, {-0.05f, 1, 0.05f}};
    const std::vector<glm::vec3> postNormals(4, glm::vec3{0, 0, 1});
    const std::vector<std::array<std::uint8_t, 4>> postColours(4, {255, 128, 0, 255});
    // The post uses 16-bit indices, the face 8-bit and the bar 32-bit, so one model takes the
    // loader through all three widths.
    const std::vector<std::uint16_t> postIndices{0, 1, 2, 0, 2, 3};
    const std::vector<glm::vec3> face{
        {-0.4f, 1, 0.06f}, {0.4f, 1, 0.06f}, {0.4f, 1.6f, 0.06f}, {-0.4f, 1.6f, 0.06f}};
    // Texture v runs downwards in glTF, so the two lower corners have v = 1.
    const std::vector<glm::vec2> faceUvs{{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const std::vector<std::uint8_t> faceIndices{0, 1, 2, 0, 2, 3};
    // Materials 1 and 2 are Post and Face, by their position in the array that Materials()
    // returns.
    return {{"name", "SignMesh"},
            {"primitives",
             {{{"attributes",
                {{"POSITION", gltf.Positions(post)},
                 {"NORMAL", gltf.Accessor(postNormals, kFloat, "VEC3")},
                 {"COLOR_0", gltf.Accessor(postColours, kUnsignedByte, "VEC4", true)}}},
               {"indices", gltf.Accessor(postIndices, kUnsignedShort, "SCALAR")},
               {"material", 1}},
              {{"attributes",
                {{"POSITION", gltf.Positions(face)},
                 {"TEXCOORD_0", gltf.Accessor(faceUvs, kFloat, "VEC2")}}},
               {"indices", gltf.Accessor(faceIndices, kUnsignedByte, "SCALAR")},
               {"material", 2}}}}};
}

// Returns the material array, but also fills the images, samplers and textures of the document.
// The face's texture 0 leads to image 0 and sampler 0 there.
json Materials(GltfWriter& gltf) {
    // Red, green / blue, and a see-through white corner.
    const std::vector<std::uint8_t> pixels{255, 0, 0,   255, 0,   255, 0,   255,
                                           0,   0, 255, 255, 255, 255, 255, 0};
    // The picture travels inside the binary buffer. It gets a view but no accessor, as it is a
    // file and not an array of elements.
    const std::vector<std::uint8_t> png = Png(2, 2, pixels);
    gltf.Doc["images"] = {
        {{"bufferView", gltf.View(png.data(), png.size())}, {"mimeType", "image/png"}}};
    gltf.Doc["samplers"] = {{{"magFilter", 9728},
                             {"minFilter", 9728},
                             {"wrapS", 33071},
                             {"wrapT", 33071}}};  // nearest, clamped
    gltf.Doc["textures"] = {{{"source", 0}, {"sampler", 0}}};
    // Meshes refer to these by position. BarPaint names no alphaMode, which glTF takes as opaque.
    return {{{"name", "BarPaint"},
             {"pbrMetallicRoughness", {{"baseColorFactor", {1.0, 0.5, 0.25, 1.0}}}}},
            {{"name", "Post"},
             {"alphaMode", "BLEND"},
             {"pbrMetallicRoughness", {{"baseColorFactor", {1.0, 1.0, 1.0, 0.5}}}}},
            {{"name", "Face"},
             {"alphaMode", "MASK"},
             {"alphaCutoff", 0.3},
             {"doubleSided", true},
             {"pbrMetallicRoughness", {{"baseColorTexture", {{"index", 0}}}}}}};
}

// The values are positions in the nodes array that SkinnedBar fills, so both lists must keep the
// same order.
enum Node { kArmature, kLower, kUpper, kBar, kSign };

// Adds a sampler to the clip's own list and returns the channel that uses it. Values come as four
// components for any path; translation and scale drop the last one. There must be one value per
// time, and at least one time.
json Channel(GltfWriter& gltf, json& samplers, int node, const char* path,
             const std::vector<float>& times, const std::vector<glm::vec4>& values,
             const char* interpolation = "LINEAR") {
    const bool rotation = std::string_view{path} == "rotation";
    std::vector<float> flat;
    for (const glm::vec4& value : values)
        for (int c = 0; c < (rotation ? 4 : 3); ++c) flat.push_back(value[c]);
    // The count is the number of keys, not of floats: three scale keys are 9 floats and a count of
    // 3.
    const int output = gltf.Accessor(flat, values.size(), kFloat, rotation ? "VEC4" : "VEC3");
    const int input = gltf.Accessor(times, kFloat, "SCALAR");
    // glTF requires bounds on the key times. First and last serve as lowest and highest because
    // the times are given in ascending order.
    gltf.Doc["accessors"][std::size_t(input)]["min"] = {times.front()};
    gltf.Doc["accessors"][std::size_t(input)]["max"] = {times.back()};
    samplers.push_back({{"input", input}, {"output", output}, {"interpolation", interpolation}});
    // Refers to the sampler just pushed, so the numbering starts at 0 again in each clip.
    return {{"sampler", samplers.size() - 1}, {"target", {{"node", node}, {"path", path}}}};
}

json Animations(GltfWriter& gltf) {
    const glm::vec3 x{1, 0, 0}, z{0, 0, 1};
    json wave = {{"name", "Wave"}, {"samplers", json::array()}};
    // The channels may end at different times: the STEP channel has its last key at 0.5 s, while
    // the others run to 1 s.
    wave["channels"] = {
        Channel(gltf, wave["samplers"], kUpper, "rotation", {0, 0.25f, 0.5f, 0.75f, 1},
                {Turn(0, z), Turn(40, z), Turn(0, z), Turn(-40, z), Turn(0, z)}),
        Channel(gltf, wave["samplers"], kLower, "translation", {0, 0.5f},
                {glm::vec4{0}, glm::vec4{0.25f, 0, 0.5f, 0}}, "STEP"),
        Channel(gltf, wave["samplers"], kUpper, "scale", {0, 0.5f, 1},
                {glm::vec4{1}, glm::vec4{1, 1.2f, 1, 0}, glm::vec4{1}})};
    json idle = {{"name", "Idle"}, {"samplers", json::array()}};
    idle["channels"] = {Channel(gltf, idle["samplers"], kUpper, "rotation", {0, 1, 2},
                                {Turn(0, x), Turn(20, x), Turn(0, x)}),
                        Channel(gltf, idle["samplers"], kLower, "translation", {0, 1, 2},
                                {glm::vec4{0}, glm::vec4{0, 0.1f, 0, 0}, glm::vec4{0}})};
    // glTF has no loop setting of its own, so the wish to play once travels as a custom property
    // on the animation.
    json bow = {{"name", "Bow"}, {"samplers", json::array()}, {"extras", {{"wrap", "once"}}}};
    bow["channels"] = {
        Channel(gltf, bow["samplers"], kUpper, "rotation", {0, 0.5f}, {Turn(0, x), Turn(60, x)})};
    return {wave, idle, bow};
}

int InverseBindMatrices(GltfWriter& gltf) {
    // Each bone's bind-pose matrix in the space of the bar, which stands at the origin.
    const glm::mat4 lower = glm::translate(glm::mat4{1}, glm::vec3{0, 0, kArmatureZ});
    // Built on top of lower, as Upper is its child, which puts it at (0, 1, 0.5).
    const glm::mat4 upper = glm::translate(lower, glm::vec3{0, kBoneLength, 0});
    // In the order of the skin's joints. The inverses move by (0, 0, -0.5) and (0, -1, -0.5),
    // taking a vertex from the bar's space into that of the bone.
    std::vector<glm::mat4> matrices{glm::inverse(lower), glm::inverse(upper)};
    return gltf.Accessor(matrices, kFloat, "MAT4");
}

}  // namespace

std::vector<std::uint8_t> SkinnedBar() {
    GltfWriter gltf;
    const glm::vec4 signTurn = Turn(30, glm::vec3{0, 1, 0});
    gltf.Doc["scene"] = 0;
    // Only the roots are listed; Lower and Upper come in as children of the armature.
    gltf.Doc["scenes"] = {{{"name", "Scene"}, {"nodes", {kArmature, kBar, kSign}}}};
    gltf.Doc["nodes"] = {
        {{"name", "Armature"}, {"translation", {0, 0, kArmatureZ}}, {"children", {kLower}}},
        {{"name", "Lower"}, {"children", {kUpper}}},
        {{"name", "Upper"}, {"translation", {0.0, 1.0, 0.0}}},
        {{"name", "Bar"}, {"mesh", 0}, {"skin", 0}},
        {{"name", "Sign"},
         {"translation", {1.0, 0.0, 0.25}},
         {"rotation", {signTurn.x, signTurn.y, signTurn.z, signTurn.w}},
         {"mesh", 1},
         {"extras", {{"solid", true}, {"kind", "sign"}, {"height", 1.5}}}}};
    gltf.Doc["materials"] = Materials(gltf);
    // The Bar and Sign nodes refer to these as mesh 0 and mesh 1.
    gltf.Doc["meshes"] = {BarMesh(gltf), SignMesh(gltf)};
    // The joint order here is the one that the vertex joint numbers and the inverse bind matrices
    // follow.
    gltf.Doc["skins"] = {{{"name", "BarRig"},
                          {"joints", {kLower, kUpper}},
                          {"skeleton", kArmature},
                          {"inverseBindMatrices", InverseBindMatrices(gltf)}}};
    gltf.Doc["animations"] = Animations(gltf);
    return gltf.Glb();
}

// Creates missing folders and replaces an existing file. A stream that could not be opened stays
// failed, so the one check after the write reports that case too.
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out{file, std::ios::binary};
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out) throw std::runtime_error("WriteFile: cannot write " + file.string());
}

std::shared_ptr<engine::Model> Load(const std::vector<std::uint8_t>& bytes,
                                    const std::string& name) {
    // The file must be in place before the resource is asked for. Its path on disk has the
    // extension, while the resource name below goes without.
    WriteFile(platform::DataFolder::ResourcesFolder() / "Test" / (name + ".glb"), bytes);
    // Called on every load so that no test depends on another having registered the loader first.
    engine::Model::RegisterLoader();
    // A null result is passed on to the caller, which the tests of broken files rely on.
    return engine::Resources::Load<engine::Model>("Test/" + name);
}

}  // namespace testmodels
