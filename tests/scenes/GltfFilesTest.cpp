/*
 * Walks the shipped data folders and checks each .glb file found there from the outside in. The
 * container's sizes are proved first, then the JSON is parsed, and then the byte ranges and
 * indexes in it are checked against the lists they point into. The small helpers turn raw bytes
 * and type names into numbers, and answer 0 or false for what they don't know, which the checks
 * then report as failures.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/Program.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr std::uint32_t kMagic = 0x46546C67;      // "glTF"
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;  // "JSON"
constexpr std::uint32_t kBinChunk = 0x004E4942;   // "BIN\0"
// Three words: the magic, the version and the length of the whole file.
constexpr std::size_t kHeader = 12;
// Two words: the length of the chunk's data, then the chunk's type. The length leaves out these
// eight bytes.
constexpr std::size_t kChunkHeader = 8;

// Copies the bytes, since a cast pointer could be misaligned. There is no bounds check, so callers
// must first know that four bytes exist from `at` on. The word takes the host's byte order, and
// the constants above match on a little-endian host.
std::uint32_t Word(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t word = 0;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    return word;
}

// Bytes in one component, or 0 for an unknown type, which makes the element size 0 and fails the
// accessor check.
std::size_t ComponentSize(int type) {
    static const std::map<int, std::size_t> sizes{{5120, 1}, {5121, 1}, {5122, 2},
                                                  {5123, 2}, {5125, 4}, {5126, 4}};
    const auto it = sizes.find(type);
    return it == sizes.end() ? 0 : it->second;
}

std::size_t Components(const std::string& type) {
    static const std::map<std::string, std::size_t> counts{{"SCALAR", 1}, {"VEC2", 2}, {"VEC3", 3},
                                                           {"VEC4", 4},   {"MAT2", 4}, {"MAT3", 9},
                                                           {"MAT4", 16}};
    const auto it = counts.find(type);
    return it == counts.end() ? 0 : it->second;
}

// A negative, fractional or non-number index is refused before it is converted. The list must be
// known to exist before it is looked up, because operator[] on a const json must not be given a
// missing key. An empty list accepts no index.
bool Indexes(const json& document, const char* list, const json& index) {
    return index.is_number_unsigned() && document.contains(list) &&
           index.get<std::size_t>() < document[list].size();
}

// An optional reference of `owner` under `key` names an entry of the document's `list`.
void ExpectOptionalIndex(const json& document, const char* list, const json& owner,
                         const char* key) {
    // The key's absence is tested first, so owner[key] is read only when it exists.
    EXPECT_TRUE(!owner.contains(key) || Indexes(document, list, owner[key])) << key;
}

// What a reader of glTF 2.0 binaries relies on: the container, the JSON, and every index and
// byte range inside the file pointing at something that is there.
void CheckGlb(const std::filesystem::path& file) {
    // Adds the file's name to each failure below, which would otherwise not tell which model
    // broke.
    SCOPED_TRACE(file.string());
    std::ifstream in{file, std::ios::binary};
    const std::vector<char> bytes{std::istreambuf_iterator<char>{in}, {}};
    // A file that can't be opened reads as empty and stops here. Passing means at least 20 bytes,
    // enough for the five words read next. A failed ASSERT leaves only this function, so the
    // caller goes on to the next file.
    ASSERT_GE(bytes.size(), kHeader + kChunkHeader);
    ASSERT_EQ(Word(bytes, 0), kMagic);
    ASSERT_EQ(Word(bytes, 4), 2u) << "container version";
    ASSERT_EQ(Word(bytes, 8), bytes.size()) << "the header's length is the file's";
    const std::size_t jsonLength = Word(bytes, kHeader);
    ASSERT_EQ(Word(bytes, kHeader + 4), kJsonChunk);
    ASSERT_EQ(jsonLength % 4, 0u) << "chunks are padded to four bytes";
    // Must come before the parse, whose end iterator would otherwise run past the buffer.
    ASSERT_LE(kHeader + kChunkHeader + jsonLength, bytes.size());
    const json document = json::parse(bytes.begin() + kHeader + kChunkHeader,
                                      bytes.begin() + kHeader + kChunkHeader + jsonLength);
    ASSERT_EQ(document.at("asset").at("version"), "2.0");

    // Stays 0 when no chunk follows the JSON, so a buffer that claims any bytes then fails below.
    std::size_t binLength = 0;
    const std::size_t binAt = kHeader + kChunkHeader + jsonLength;
    if (binAt < bytes.size()) {
        ASSERT_LE(binAt + kChunkHeader, bytes.size());
        ASSERT_EQ(Word(bytes, binAt + 4), kBinChunk);
        binLength = Word(bytes, binAt);
        // Equality, not just a bound: the binary chunk has to be the last thing in the file.
        ASSERT_EQ(binAt + kChunkHeader + binLength, bytes.size());
    }
    // Stands in for a missing list, so that its loop runs zero times instead of throwing.
    const json none = json::array();
    for (const json& buffer : document.value("buffers", none)) {
        EXPECT_FALSE(buffer.contains("uri")) << "a binary keeps its buffer inside";
        // The buffer may be shorter than its chunk, which can carry padding at the end.
        EXPECT_LE(buffer.at("byteLength").get<std::size_t>(), binLength);
    }
    for (const json& view : document.value("bufferViews", none)) {
        // An ASSERT, since the next check uses this index to look the buffer up.
        ASSERT_TRUE(Indexes(document, "buffers", view.at("buffer")));
        const std::size_t end =
            view.value("byteOffset", 0u) + view.at("byteLength").get<std::size_t>();
        EXPECT_LE(end, document["buffers"][view["buffer"].get<std::size_t>()]["byteLength"]
                           .get<std::size_t>());
    }
    for (const json& accessor : document.value("accessors", none)) {
        const std::size_t element =
            ComponentSize(accessor.at("componentType")) * Components(accessor.at("type"));
        ASSERT_GT(element, 0u) << accessor.dump();
        // A count of 0 would make the count - 1 below wrap round to a huge number.
        ASSERT_GT(accessor.at("count").get<std::size_t>(), 0u);
        if (!accessor.contains("bufferView")) continue;
        ASSERT_TRUE(Indexes(document, "bufferViews", accessor["bufferView"]));
        const json& view = document["bufferViews"][accessor["bufferView"].get<std::size_t>()];
        // Without a stride the elements are packed, so the stride is the element's own size.
        const std::size_t stride = view.value("byteStride", element);
        // The last element needs only its own bytes, not a full stride. Three VEC3 floats of 12
        // bytes end at 2 * 12 + 12 = 36 when packed, and at 2 * 32 + 12 = 76 with a stride of 32.
        const std::size_t last = accessor.value("byteOffset", 0u) +
                                 (accessor["count"].get<std::size_t>() - 1) * stride + element;
        EXPECT_LE(last, view["byteLength"].get<std::size_t>()) << accessor.dump();
    }
    for (const json& mesh : document.value("meshes", none))
        for (const json& primitive : mesh.at("primitives")) {
            for (const auto& [name, accessor] : primitive.at("attributes").items())
                EXPECT_TRUE(Indexes(document, "accessors", accessor)) << name;
            ExpectOptionalIndex(document, "accessors", primitive, "indices");
            ExpectOptionalIndex(document, "materials", primitive, "material");
        }
    for (const json& node : document.value("nodes", none)) {
        for (const json& child : node.value("children", none))
            EXPECT_TRUE(Indexes(document, "nodes", child));
        ExpectOptionalIndex(document, "meshes", node, "mesh");
        ExpectOptionalIndex(document, "skins", node, "skin");
    }
    for (const json& skin : document.value("skins", none))
        for (const json& joint : skin.at("joints")) EXPECT_TRUE(Indexes(document, "nodes", joint));
    for (const json& animation : document.value("animations", none)) {
        // A channel's sampler indexes its own animation's list, not one at the top of the
        // document, so Indexes can't check it.
        const std::size_t samplers = animation.at("samplers").size();
        for (const json& sampler : animation["samplers"]) {
            EXPECT_TRUE(Indexes(document, "accessors", sampler.at("input")));
            EXPECT_TRUE(Indexes(document, "accessors", sampler.at("output")));
        }
        for (const json& channel : animation.at("channels")) {
            EXPECT_LT(channel.at("sampler").get<std::size_t>(), samplers);
            EXPECT_TRUE(Indexes(document, "nodes", channel.at("target").at("node")));
        }
    }
    for (const json& image : document.value("images", none)) {
        ExpectOptionalIndex(document, "bufferViews", image, "bufferView");
        // Both or neither: an image held in a buffer view has no file name to tell its format by.
        EXPECT_EQ(image.contains("bufferView"), image.contains("mimeType"));
    }
    for (const json& texture : document.value("textures", none))
        ExpectOptionalIndex(document, "images", texture, "source");
    for (const json& scene : document.value("scenes", none))
        for (const json& node : scene.value("nodes", none))
            EXPECT_TRUE(Indexes(document, "nodes", node));
}

TEST(GltfFiles, EveryShippedModelIsAWholeGltfTwoBinary) {
    int checked = 0;
    for (const std::filesystem::path& folder : platform::Program::ShippedDataFolders()) {
        // Iterating a folder that doesn't exist would throw and end the test.
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
            if (entry.path().extension() == ".glb") {
                CheckGlb(entry.path());
                ++checked;
            }
    }
    // Without this the test would pass when no model was found at all.
    EXPECT_GT(checked, 100) << "the shipped models were found";
}

}  // namespace
}  // namespace scenes
