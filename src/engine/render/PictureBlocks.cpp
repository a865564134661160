/*
 * Compresses a picture and its whole mipmap chain into 4 x 4 blocks, and stores them as a byte
 * file tied to the picture file they came from. Encode makes the levels, Save writes them behind a
 * header with the source's fingerprint and size, and Load gives them back only if that header
 * matches the source it is handed and the levels run unbroken down to 1 x 1. Save and Load must
 * agree on the order and width of each field.
 */
#include "engine/render/PictureBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include <stb_dxt.h>

#include "engine/render/MipChain.h"

namespace engine {
namespace {

constexpr std::string_view kMagic = "SCBLOCK1";
constexpr int kBlock = 4;
constexpr std::size_t kBlockBytes = 16;
constexpr int kLargestSide = 1 << 15;

// FNV-1a: enough to tell whether a picture file changed since its blocks were made.
std::uint64_t Fingerprint(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::uint8_t byte : bytes) hash = (hash ^ byte) * 1099511628211ull;
    return hash;
}

// Writes the low byte first, the order Reader::Take expects: 0x0102 in two bytes becomes 02 01.
void Put(std::vector<std::uint8_t>& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(std::uint8_t(value >> (8 * i)));
}

// Reads little-endian numbers from the front of a file, failing once it runs short.
struct Reader {
    std::span<const std::uint8_t> Rest;
    bool Short = false;

    std::uint64_t Take(int bytes) {
        // A short read returns 0 and leaves Rest alone. Short stays set from then on, so a caller
        // can read several numbers and test it once.
        if (Rest.size() < std::size_t(bytes)) {
            Short = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int i = bytes; i-- > 0;) value = value << 8 | Rest[std::size_t(i)];
        Rest = Rest.subspan(std::size_t(bytes));
        return value;
    }
};

PictureBlocks::Level Compress(const std::uint8_t* rgba, int width, int height) {
    PictureBlocks::Level level{width, height,
                               std::vector<std::uint8_t>(PictureBlocks::LevelBytes(width, height))};
    // Rounded up, so a partly filled block still counts: a width of 5 needs two blocks.
    const int across = (width + kBlock - 1) / kBlock;
    const int down = (height + kBlock - 1) / kBlock;
    std::array<std::uint8_t, kBlock * kBlock * 4> block{};
    for (int by = 0; by < down; ++by)
        for (int bx = 0; bx < across; ++bx) {
            // A block past the picture's edge repeats its last row and column.
            for (int y = 0; y < kBlock; ++y)
                for (int x = 0; x < kBlock; ++x) {
                    // With a width of 5, the second block asks for columns 4 to 7 and gets column
                    // 4 each time.
                    const int sx = std::min(bx * kBlock + x, width - 1);
                    const int sy = std::min(by * kBlock + y, height - 1);
                    std::memcpy(&block[std::size_t(y * kBlock + x) * 4],
                                rgba + (std::size_t(sy) * std::size_t(width) + std::size_t(sx)) * 4,
                                4);
                }
            // The 1 asks for alpha as well as colour, which makes the output kBlockBytes long.
            stb_compress_dxt_block(
                level.Bytes.data() +
                    (std::size_t(by) * std::size_t(across) + std::size_t(bx)) * kBlockBytes,
                block.data(), 1, STB_DXT_HIGHQUAL);
        }
    return level;
}

}  // namespace

std::size_t PictureBlocks::LevelBytes(int width, int height) {
    return std::size_t((width + kBlock - 1) / kBlock) *
           std::size_t((height + kBlock - 1) / kBlock) * kBlockBytes;
}

PictureBlocks PictureBlocks::Encode(const std::uint8_t* rgba, int width, int height) {
    PictureBlocks blocks;
    blocks.Levels.push_back(Compress(rgba, width, height));
    // This level holds only the size at first; the first halving reads the caller's pixels through
    // above.
    MipLevel level{width, height, {}};
    const std::uint8_t* above = rgba;
    while (level.Width > 1 || level.Height > 1) {
        // HalfOf finishes reading above before the assignment replaces the pixels it points to.
        // Afterwards above must be pointed at the new ones, or the next round would read freed
        // memory.
        level = MipLevel::HalfOf(above, level.Width, level.Height);
        blocks.Levels.push_back(Compress(level.Pixels.data(), level.Width, level.Height));
        above = level.Pixels.data();
    }
    return blocks;
}

std::vector<std::uint8_t> PictureBlocks::Save(std::span<const std::uint8_t> source) const {
    std::vector<std::uint8_t> out(kMagic.begin(), kMagic.end());
    Put(out, Fingerprint(source), 8);
    Put(out, source.size(), 8);
    Put(out, Levels.size(), 4);
    for (const Level& level : Levels) {
        Put(out, std::uint64_t(level.Width), 4);
        Put(out, std::uint64_t(level.Height), 4);
        out.insert(out.end(), level.Bytes.begin(), level.Bytes.end());
    }
    return out;
}

std::optional<PictureBlocks> PictureBlocks::Load(std::span<const std::uint8_t> file,
                                                 std::span<const std::uint8_t> source) {
    if (file.size() < kMagic.size() || std::memcmp(file.data(), kMagic.data(), kMagic.size()))
        return std::nullopt;
    Reader in{file.subspan(kMagic.size())};
    const std::uint64_t fingerprint = in.Take(8);
    const std::uint64_t sourceSize = in.Take(8);
    // Short is tested as well because missing numbers read as zero, which must not pass for a real
    // header.
    if (in.Short || fingerprint != Fingerprint(source) || sourceSize != source.size())
        return std::nullopt;
    const std::uint64_t count = in.Take(4);
    PictureBlocks blocks;
    int width = 0, height = 0;
    // Whatever count the file claims, the loop cannot run on: after a 1 x 1 level no further level
    // fits.
    for (std::uint64_t index = 0; index < count && !in.Short; ++index) {
        // Capping before the cast stops a huge number from turning negative as an int. The cap is
        // one above the limit, so an oversized side still fails the check below.
        const auto w = int(std::min<std::uint64_t>(in.Take(4), kLargestSide + 1));
        const auto h = int(std::min<std::uint64_t>(in.Take(4), kLargestSide + 1));
        // Each level is the one above halved, rounded down, never below 1 x 1.
        const bool fits = index == 0 ? w >= 1 && h >= 1 && w <= kLargestSide && h <= kLargestSide
                                     : (width > 1 || height > 1) && w == std::max(width / 2, 1) &&
                                           h == std::max(height / 2, 1);
        const std::size_t size = LevelBytes(w, h);
        // The size check must come before the copy, which would otherwise run past the end of the
        // file.
        if (in.Short || !fits || in.Rest.size() < size) return std::nullopt;
        blocks.Levels.push_back({w, h, {in.Rest.begin(), in.Rest.begin() + std::ptrdiff_t(size)}});
        in.Rest = in.Rest.subspan(size);
        width = w;
        height = h;
    }
    // Refuses a file with no levels, one whose chain stops early, such as at 2 x 1, and one with
    // bytes left over.
    const bool whole = !blocks.Levels.empty() && width == 1 && height == 1 && in.Rest.empty();
    if (in.Short || !whole) return std::nullopt;
    return blocks;
}

}  // namespace engine
