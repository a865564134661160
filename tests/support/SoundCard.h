#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {
class SoundDevice;
}

// A sound card that writes what it plays into a file: the mixer's own wave writer, which plays in
// real time through the same path as speakers do. What it wrote can be measured afterwards.
namespace rig {

class SoundCard final {
public:
    // Plays the game's sound into `file` from now on. The mixer picks its writer once per
    // process: nothing may have opened it before.
    explicit SoundCard(std::filesystem::path file);
    // Puts the silent device back.
    ~SoundCard();
    SoundCard(const SoundCard&) = delete;
    SoundCard& operator=(const SoundCard&) = delete;

    // False when the mixer would not write to the file, where there is no wave writer.
    bool IsOpen() const;
    const std::filesystem::path& File() const { return m_File; }

private:
    std::filesystem::path m_File;
    std::shared_ptr<platform::SoundDevice> m_Device;
};

// The loudness (root mean square of both channels) of each whole window of the file that a
// sound card wrote, from its start; what the writer has not yet put on the disk is left out.
std::vector<double> LoudnessByWindow(const std::filesystem::path& file, double window = 1);

}  // namespace rig
