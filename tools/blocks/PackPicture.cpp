// scamperly-blocks PICTURE OUT: compresses a shipped picture's mipmap chain into blocks, for the
// build to put beside the shipped data. Built on its own, from the few files it needs, so that
// the game's other changes do not make every picture compress again.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/render/PictureBlocks.h"
#include "platform/Image.h"

int main(int count, char** arguments) {
    if (count != 3) {
        std::fprintf(stderr, "usage: scamperly-blocks PICTURE OUT\n");
        return 2;
    }
    std::ifstream in{arguments[1], std::ios::binary};
    const std::vector<std::uint8_t> source{std::istreambuf_iterator<char>{in}, {}};
    const auto picture = platform::Image::Decode(std::as_bytes(std::span{source}));
    if (!picture) {
        std::fprintf(stderr, "scamperly-blocks: %s is not a picture\n", arguments[1]);
        return 1;
    }
    const auto pixels = picture->Pixels();
    const std::vector<std::uint8_t> file =
        engine::PictureBlocks::Encode(pixels.data(), picture->Width(), picture->Height())
            .Save(source);
    const std::filesystem::path out{arguments[2]};
    std::filesystem::create_directories(out.parent_path());
    std::ofstream{out, std::ios::binary | std::ios::trunc}.write(
        reinterpret_cast<const char*>(file.data()), std::streamsize(file.size()));
    return 0;
}
