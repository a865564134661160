#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

// A picture's whole mipmap chain compressed in blocks of 4 x 4 pixels, 16 bytes each (the DXT5
// layout, colour in sRGB): a quarter of the memory the same picture takes as RGBA8 on the GPU.
// Compressing is slow, so the big pictures are compressed when the game is built, into a file
// beside the shipped data that names the picture file it was made from; the picture file stays
// the truth, for the CPU and for a GPU that cannot read blocks.
struct PictureBlocks {
    struct Level {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t>
            Bytes;  // rows of blocks from the top, a partial block at the edges
    };
    std::vector<Level> Levels;  // the full size first, down to 1 x 1

    // The chain of an RGBA8 sRGB picture, each level made as the renderer makes its own mipmaps.
    static PictureBlocks Encode(const std::uint8_t* rgba, int width, int height);

    // The file form, stamped with the bytes of the picture file it was made from.
    std::vector<std::uint8_t> Save(std::span<const std::uint8_t> source) const;
    // Nothing when the file is damaged, or was made from other bytes than these.
    static std::optional<PictureBlocks> Load(std::span<const std::uint8_t> file,
                                             std::span<const std::uint8_t> source);

    static std::size_t LevelBytes(int width, int height);
};

}  // namespace engine
