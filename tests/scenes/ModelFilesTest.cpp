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
constexpr std::uint32_t kJsonChunk = 0x4E4F534A;
constexpr std::uint32_t kBinaryChunk = 0x004E4942;
constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kChunkHeaderBytes = 8;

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
    return 0;
}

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

// What is wrong with the file, or nothing.
std::string Fault(const std::filesystem::path& file) {
    std::ifstream in{file, std::ios::binary};
    const std::vector<char> bytes{std::istreambuf_iterator<char>{in}, {}};
    if (bytes.size() < kHeaderBytes + kChunkHeaderBytes) return "shorter than its header";
    if (Word(bytes, 0) != kMagic || Word(bytes, 4) != 2) return "not binary glTF version 2";
    if (Word(bytes, 8) != bytes.size()) return "its length is not the file's";
    const std::size_t jsonBytes = Word(bytes, 12);
    if (Word(bytes, 16) != kJsonChunk ||
        kHeaderBytes + kChunkHeaderBytes + jsonBytes > bytes.size())
        return "its first chunk is not whole JSON";
    const json doc = json::parse(bytes.begin() + 20, bytes.begin() + 20 + std::ptrdiff_t(jsonBytes),
                                 nullptr, false);
    if (doc.is_discarded()) return "its JSON does not parse";
    if (doc.value("/asset/version"_json_pointer, "") != "2.0") return "asset.version is not 2.0";

    std::size_t binaryBytes = 0;
    const std::size_t binaryAt = 20 + jsonBytes;
    if (binaryAt + kChunkHeaderBytes <= bytes.size()) {
        if (Word(bytes, binaryAt + 4) != kBinaryChunk) return "its second chunk is not BIN";
        binaryBytes = Word(bytes, binaryAt);
        if (binaryAt + kChunkHeaderBytes + binaryBytes > bytes.size()) return "BIN is cut short";
    }
    const json& buffers = doc.value("buffers", json::array());
    for (const json& buffer : buffers)
        if (!buffer.contains("uri") && buffer.value("byteLength", std::size_t{0}) > binaryBytes)
            return "a buffer is longer than BIN";
    const json& views = doc.value("bufferViews", json::array());
    for (const json& view : views) {
        const std::size_t index = view.value("buffer", std::size_t{0});
        if (index >= buffers.size()) return "a view names a missing buffer";
        if (view.value("byteOffset", std::size_t{0}) + view.value("byteLength", std::size_t{0}) >
            buffers[index].value("byteLength", std::size_t{0}))
            return "a view runs past its buffer";
    }
    const json& accessors = doc.value("accessors", json::array());
    for (const json& accessor : accessors) {
        if (!accessor.contains("bufferView")) continue;
        const std::size_t index = accessor["bufferView"];
        if (index >= views.size()) return "an accessor names a missing view";
        const std::size_t element = std::size_t(ComponentBytes(accessor.value("componentType", 0)) *
                                                Components(accessor.value("type", "")));
        if (element == 0) return "an accessor has an unknown type";
        const std::size_t stride = views[index].value("byteStride", element);
        const std::size_t count = accessor.value("count", std::size_t{0});
        if (count > 0 &&
            accessor.value("byteOffset", std::size_t{0}) + stride * (count - 1) + element >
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
            if (primitive.contains("indices") &&
                primitive["indices"].get<std::size_t>() >= accessors.size())
                return "indices name a missing accessor";
        }
    return {};
}

TEST(ModelFiles, EveryShippedModelIsWholeBinaryGltf2) {
    const std::filesystem::path assets = platform::Program::ShippedDataFolders().front();
    int models = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
        if (entry.path().extension() != ".glb") continue;
        ++models;
        EXPECT_EQ(Fault(entry.path()), "") << entry.path().lexically_relative(assets).string();
    }
    EXPECT_GT(models, 0) << "no models found in " << assets.filename();
}

// The checker itself finds a file cut short and a file that is not glTF at all.
TEST(ModelFiles, ACutOrForeignFileIsFound) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "model-files-test";
    std::filesystem::create_directories(folder);
    std::filesystem::path sample;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(
             platform::Program::ShippedDataFolders().front()))
        if (entry.path().extension() == ".glb") {
            sample = entry.path();
            break;
        }
    ASSERT_FALSE(sample.empty());
    std::ifstream in{sample, std::ios::binary};
    std::vector<char> bytes{std::istreambuf_iterator<char>{in}, {}};
    bytes.resize(bytes.size() - 4);
    std::ofstream{folder / "cut.glb", std::ios::binary}.write(bytes.data(),
                                                              std::streamsize(bytes.size()));
    std::ofstream{folder / "foreign.glb"} << "PK\x03\x04 not a model at all";
    EXPECT_NE(Fault(folder / "cut.glb"), "");
    EXPECT_NE(Fault(folder / "foreign.glb"), "");
    std::filesystem::remove_all(folder);
}

}  // namespace
