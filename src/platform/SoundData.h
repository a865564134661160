#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

// A decoded sound, ready to be uploaded to the sound device: 16-bit samples, interleaved when
// there are two channels.
struct SoundData {
    int Channels = 1;  // 1 (mono, can be placed in the world) or 2 (stereo)
    int SampleRate = 0;
    std::vector<std::int16_t> Samples;

    int Frames() const { return int(Samples.size()) / Channels; }
    double Seconds() const { return SampleRate > 0 ? double(Frames()) / SampleRate : 0.0; }
};

// Decodes an Ogg Vorbis or a 16-bit PCM WAV file, told apart by their first bytes. A file that is
// neither, is damaged, or has more than two channels gives nothing, and a warning that names it.
std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> file, std::string_view name);

}  // namespace platform
