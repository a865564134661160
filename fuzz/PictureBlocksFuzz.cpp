// The compressed pictures, which a player's data folder may hold as well as the build: each input
// is read once as a whole file, and once as the levels of a file stamped as made from a known
// picture, so that the levels are read past the stamp. Whatever they hold, a level that comes
// back is a whole chain of the sizes its first level gives.

#include <cstdlib>
#include <vector>

#include "FuzzStage.h"
#include "engine/render/PictureBlocks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> picture{'P', 'N', 'G'};
    const std::span<const std::uint8_t> input{data, size};
    static_cast<void>(engine::PictureBlocks::Load(input, picture));

    constexpr std::size_t kStamp = 24;  // the name, the fingerprint and the picture's size
    std::vector<std::uint8_t> file = engine::PictureBlocks{}.Save(picture);
    file.resize(kStamp);
    file.insert(file.end(), input.begin(), input.end());
    const auto blocks = engine::PictureBlocks::Load(file, picture);
    if (!blocks) return 0;
    int width = blocks->Levels.front().Width, height = blocks->Levels.front().Height;
    for (const auto& level : blocks->Levels) {
        if (level.Width != width || level.Height != height ||
            level.Bytes.size() != engine::PictureBlocks::LevelBytes(width, height))
            std::abort();
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return 0;
}
