// Every model the game ships is a well-formed binary glTF 2.0 file: other tools must open what
// art/export writes, and the importer should never be the first to find a file cut short.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Program.h"

namespace {

using json = nlohmann::json;

constexpr std::uint32_t kMagic = 0x46546C67;  // "glTF"
// The bytes J, S, O, N read as one little-endian word; the next constant is B, I, N and a zero
// byte.
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinaryChunk = 0x004E4942;
// Three words: magic, version and total length. Each chunk then starts with two more, its length
// and its type.
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

// Copies the bytes instead of casting the pointer, since `at` need not be aligned for a 32-bit
// read. It takes the host's byte order, which matches the file on little-endian machines. The
// caller must have checked that four bytes exist at `at`.
std::uint32_t Word(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

int ComponentBytes(int componentType) {
    switch (componentType) {
        case 5120:  // byte
        case 5121:  // unsigned byte
            return 1;
        case 5122:  // short
        case 5123:  // unsigned short
            return 2;
        case 5125:  // unsigned int
        case 5126:  // float
            return 4;
    }
    // An unknown code gives 0, which makes the element size in Fault 0 and is reported there.
    return 0;
}

// Multiplied by ComponentBytes this gives the size of one element: a VEC3 of floats is 3 * 4 = 12
// bytes. An unknown name gives 0, with the same effect as an unknown component type.
int Components(const std::string& type) {
    for (const auto& [name, count] : {std::pair{"SCALAR", 1},
                                      {"VEC2", 2},
                                      {"VEC3", 3},
                                      {"VEC4", 4},
                                      {"MAT2", 4},
                                      {"MAT3", 9},
                                      {"MAT4", 16}})
        if (type == name) return count;
    return 0;
}

// Whether `index` names an entry of the document's `list`.
bool Names(const json& doc, const char* list, const json& index) {
    // The type test comes first, so a null, a string or a negative number is refused before get
    // could throw or convert it.
    return index.is_number_unsigned() && doc.contains(list) &&
           index.get<std::size_t>() < doc[list].size();
}

// Whether an optional reference of `owner` under `key` is absent or names an entry of `list`.
bool NamesIfThere(const json& doc, const char* list, const json& owner, const char* key) {
    return !owner.contains(key) || Names(doc, list, owner[key]);
}

// What is wrong with the file, or nothing: the container, the JSON, and every index and byte
// range inside the file pointing at something that is there.
std::string Fault(const std::filesystem::path& file) {
    // A file that cannot be opened reads as no bytes at all and is reported as shorter than its
    // header.
    std::ifstream in{file, std::ios::binary};
    const std::vector<char> bytes{std::istreambuf_iterator<char>{in}, {}};
    // These 20 bytes cover every fixed word read below, the last of them at offset 16.
    if (bytes.size() < kHeaderBytes + kChunkHeaderBytes) return "shorter than its header";
    if (Word(bytes, 0) != kMagic || Word(bytes, 4) != 2) return "not binary glTF version 2";
    // Must match exactly, so both a truncated file and one with extra bytes at its end are caught
    // here.
    if (Word(bytes, 8) != bytes.size()) return "its length is not the file's";
    const std::size_t jsonBytes = Word(bytes, 12);
    if (Word(bytes, 16) != kJsonChunk ||
        kHeaderBytes + kChunkHeaderBytes + jsonBytes > bytes.size())
        return "its first chunk is not whole JSON";
    if (jsonBytes % 4 != 0) return "its JSON chunk is not padded to four bytes";
    // With exceptions switched off, bad JSON comes back as a discarded value. The spaces that pad
    // the chunk are plain whitespace to the parser.
    const json doc = json::parse(bytes.begin() + 20, bytes.begin() + 20 + std::ptrdiff_t(jsonBytes),
                                 nullptr, false);
    if (doc.is_discarded()) return "its JSON does not parse";
    if (doc.value("/asset/version"_json_pointer, "") != "2.0") return "asset.version is not 2.0";

    // The binary chunk is optional. Without one this stays 0, and a buffer that claims any length
    // then fails the check below.
    std::size_t binaryBytes = 0;
    const std::size_t binaryAt = 20 + jsonBytes;
    if (binaryAt + kChunkHeaderBytes <= bytes.size()) {
        if (Word(bytes, binaryAt + 4) != kBinaryChunk) return "its second chunk is not BIN";
        binaryBytes = Word(bytes, binaryAt);
        if (binaryAt + kChunkHeaderBytes + binaryBytes > bytes.size()) return "BIN is cut short";
        if (binaryAt + kChunkHeaderBytes + binaryBytes < bytes.size()) return "bytes follow BIN";
    }
    // value returns a copy, and binding it to a const reference keeps that copy alive to the end
    // of the function. The same holds for views and accessors.
    const json& buffers = doc.value("buffers", json::array());
    for (const json& buffer : buffers) {
        if (buffer.contains("uri")) return "a buffer lies outside the file";
        // A buffer may be shorter than BIN, because the chunk is padded to a multiple of four
        // bytes.
        if (buffer.value("byteLength", std::size_t{0}) > binaryBytes)
            return "a buffer is longer than BIN";
    }
    const json& views = doc.value("bufferViews", json::array());
    for (const json& view : views) {
        // Checked before the index is used on buffers in the next condition. A view that names no
        // buffer is taken to mean buffer 0.
        const std::size_t index = view.value("buffer", std::size_t{0});
        if (index >= buffers.size()) return "a view names a missing buffer";
        if (view.value("byteOffset", std::size_t{0}) + view.value("byteLength", std::size_t{0}) >
            buffers[index].value("byteLength", std::size_t{0}))
            return "a view runs past its buffer";
    }
    const json& accessors = doc.value("accessors", json::array());
    for (const json& accessor : accessors) {
        const std::size_t element = std::size_t(ComponentBytes(accessor.value("componentType", 0)) *
                                                Components(accessor.value("type", "")));
        if (element == 0) return "an accessor has an unknown type";
        const std::size_t count = accessor.value("count", std::size_t{0});
        if (count == 0) return "an accessor is empty";
        // Without a view there is no byte range to check; glTF lets such an accessor stand for
        // zeros.
        if (!accessor.contains("bufferView")) continue;
        const std::size_t index = accessor["bufferView"];
        if (index >= views.size()) return "an accessor names a missing view";
        // Without a stride the elements are packed tightly, one element size apart.
        const std::size_t stride = views[index].value("byteStride", element);
        // The last element needs only its own size, not a whole stride. Ten float VEC3s at a
        // stride of 16 end at 16 * 9 + 12 = 156 bytes, not 160. Since count is at least 1 here,
        // count - 1 cannot wrap round.
        if (accessor.value("byteOffset", std::size_t{0}) + stride * (count - 1) + element >
            views[index].value("byteLength", std::size_t{0}))
            return "an accessor runs past its view";
    }
    for (const json& mesh : doc.value("meshes", json::array()))
        for (const json& primitive : mesh.value("primitives", json::array())) {
            if (!primitive.contains("/attributes/POSITION"_json_pointer))
                return "a primitive has no positions";
            for (const auto& [name, index] : primitive["attributes"].items())
                if (index.get<std::size_t>() >= accessors.size())
                    return "an attribute names a missing accessor";
            // Indices are optional, but if present they must name an accessor just as the
            // attributes do.
            if (primitive.contains("indices") &&
                primitive["indices"].get<std::size_t>() >= accessors.size())
                return "indices name a missing accessor";
            if (!NamesIfThere(doc, "materials", primitive, "material"))
                return "a primitive names a missing material";
        }
    for (const json& node : doc.value("nodes", json::array())) {
        for (const json& child : node.value("children", json::array()))
            if (!Names(doc, "nodes", child)) return "a node names a missing child";
        if (!NamesIfThere(doc, "meshes", node, "mesh")) return "a node names a missing mesh";
        if (!NamesIfThere(doc, "skins", node, "skin")) return "a node names a missing skin";
    }
    for (const json& skin : doc.value("skins", json::array()))
        for (const json& joint : skin.value("joints", json::array()))
            if (!Names(doc, "nodes", joint)) return "a skin names a missing joint";
    for (const json& animation : doc.value("animations", json::array())) {
        const json& samplers = animation.value("samplers", json::array());
        // A missing input or output becomes null, which Names refuses, so both are required.
        for (const json& sampler : samplers)
            if (!Names(doc, "accessors", sampler.value("input", json{})) ||
                !Names(doc, "accessors", sampler.value("output", json{})))
                return "an animation sampler names a missing accessor";
        for (const json& channel : animation.value("channels", json::array())) {
            // The default is one past the last sampler, so a channel that names none fails the
            // same test as one that names too high an index.
            if (channel.value("sampler", samplers.size()) >= samplers.size())
                return "an animation channel names a missing sampler";
            if (!Names(doc, "nodes", channel.value("/target/node"_json_pointer, json{})))
                return "an animation channel names a missing node";
        }
    }
    for (const json& image : doc.value("images", json::array())) {
        if (!NamesIfThere(doc, "bufferViews", image, "bufferView"))
            return "an image names a missing view";
        // The two belong together: bytes inside the file need a type to be decoded. An image with
        // neither passes.
        if (image.contains("bufferView") != image.contains("mimeType"))
            return "an image in the file has no type, or a type and no bytes";
    }
    for (const json& texture : doc.value("textures", json::array()))
        if (!NamesIfThere(doc, "images", texture, "source")) return "a texture names no image";
    for (const json& scene : doc.value("scenes", json::array()))
        for (const json& node : scene.value("nodes", json::array()))
            if (!Names(doc, "nodes", node)) return "a scene names a missing node";
    // The empty string means that no fault was found; the tests compare against it.
    return {};
}

TEST(ModelFiles, EveryShippedModelIsWholeBinaryGltf2) {
    int models = 0;
    for (const std::filesystem::path& assets : platform::Program::ShippedDataFolders()) {
        // A data folder that does not exist is skipped, since iterating over it would throw.
        if (!std::filesystem::is_directory(assets)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
            if (entry.path().extension() != ".glb") continue;
            ++models;
            EXPECT_EQ(Fault(entry.path()), "") << entry.path().lexically_relative(assets).string();
        }
    }
    // Without this the test would pass when no folder or no model was found at all.
    EXPECT_GT(models, 100) << "the shipped models were found";
}

// The checker itself finds a file cut short and a file that is not glTF at all.
TEST(ModelFiles, ACutOrForeignFileIsFound) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "model-files-test";
    std::filesystem::create_directories(folder);
    std::filesystem::path sample;
    // Takes whichever model the iteration meets first; the test does not depend on which one it
    // is.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             platform::Program::ShippedDataFolders().front()))
        if (entry.path().extension() == ".glb") {
            sample = entry.path();
            break;
        }
    ASSERT_FALSE(sample.empty());
    std::ifstream in{sample, std::ios::binary};
    std::vector<char> bytes{std::istreambuf_iterator<char>{in}, {}};
    // The header still states the old length, so a file of 1000 bytes cut to 996 fails the length
    // comparison in Fault.
    bytes.resize(bytes.size() - 4);
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file before Fault reads it.
    std::ofstream{folder / "cut.glb", std::ios::binary}.write(bytes.data(),
                                                              std::streamsize(bytes.size()));
    // At 23 bytes the text is long enough to pass the size check, so it is the magic word that
    // gives it away.
    std::ofstream{folder / "foreign.glb"} << "PK\x03\x04 not a model at all";
    EXPECT_NE(Fault(folder / "cut.glb"), "");
    EXPECT_NE(Fault(folder / "foreign.glb"), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
