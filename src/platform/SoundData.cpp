#include "platform/SoundData.h"

#include <cstdlib>
#include <cstring>
#include <memory>

// The decoder's code is in the stb library; this takes only its declarations.
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "platform/Log.h"

namespace platform {
namespace {

constexpr int kPcmFormat = 1;  // the WAV format tag of plain integer samples
constexpr int kBitsPerSample = 16;
constexpr int kMaxChannels = 2;          // what the mixer takes: mono or stereo
constexpr std::size_t kRiffHeader = 12;  // "RIFF", size, "WAVE"

using Bytes = std::span<const std::uint8_t>;

bool StartsWith(Bytes bytes, std::string_view tag) {
    return bytes.size() >= tag.size() && std::memcmp(bytes.data(), tag.data(), tag.size()) == 0;
}

std::uint32_t ReadLittle(Bytes bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

struct WavFormat {
    int Tag = 0;
    int Channels = 0;
    int SampleRate = 0;
    int Bits = 0;
};

// Each failure says why, so that a bad file in the assets is easy to mend.
std::optional<SoundData> Fail(std::string_view name, std::string_view why) {
    Log::Warning("Sound \"{}\" cannot be read: {}", name, why);
    return std::nullopt;
}

std::optional<SoundData> DecodeWav(Bytes file, std::string_view name) {
    constexpr std::size_t kChunkHeader = 8;  // id, size
    constexpr std::size_t kFormatSize = 16;
    std::optional<WavFormat> format;
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= file.size();) {
        const Bytes chunk = file.subspan(at);
        const std::size_t declared = ReadLittle(chunk, 4, 4);
        const Bytes body =
            chunk.subspan(kChunkHeader).first(std::min(declared, chunk.size() - kChunkHeader));
        if (StartsWith(chunk, "fmt ")) {
            if (body.size() < kFormatSize) return Fail(name, "its format is cut short");
            format = WavFormat{.Tag = int(ReadLittle(body, 0, 2)),
                               .Channels = int(ReadLittle(body, 2, 2)),
                               .SampleRate = int(ReadLittle(body, 4, 4)),
                               .Bits = int(ReadLittle(body, 14, 2))};
        } else if (StartsWith(chunk, "data")) {
            if (!format) return Fail(name, "its samples come before their format");
            if (format->Tag != kPcmFormat || format->Bits != kBitsPerSample)
                return Fail(name, "only 16-bit PCM WAV is played");
            if (format->Channels < 1 || format->Channels > kMaxChannels || format->SampleRate <= 0)
                return Fail(name, "it has no usable channels or rate");
            // A writer that was cut off leaves a size larger than the file: keep the whole frames
            // that did arrive.
            const std::size_t frameBytes = std::size_t(format->Channels) * 2;
            const std::size_t samples = body.size() / frameBytes * format->Channels;
            SoundData sound{.Channels = format->Channels, .SampleRate = format->SampleRate};
            sound.Samples.resize(samples);
            for (std::size_t i = 0; i < samples; ++i)
                sound.Samples[i] = std::int16_t(ReadLittle(body, i * 2, 2));
            return sound;
        }
        at += kChunkHeader + declared + (declared & 1);  // chunks are padded to even sizes
    }
    return Fail(name, "it holds no samples");
}

std::optional<SoundData> DecodeVorbis(Bytes file, std::string_view name) {
    int channels = 0;
    int sampleRate = 0;
    short* decoded = nullptr;
    const int frames =
        stb_vorbis_decode_memory(file.data(), int(file.size()), &channels, &sampleRate, &decoded);
    const std::unique_ptr<short, decltype(&std::free)> owned{decoded, &std::free};
    if (frames < 0 || !decoded) return Fail(name, "the Ogg Vorbis stream is damaged");
    if (channels < 1 || channels > kMaxChannels) return Fail(name, "it has more than two channels");
    SoundData sound{.Channels = channels, .SampleRate = sampleRate};
    sound.Samples.assign(decoded, decoded + std::size_t(frames) * channels);
    return sound;
}

}  // namespace

std::optional<SoundData> DecodeSound(std::span<const std::uint8_t> file, std::string_view name) {
    if (StartsWith(file, "OggS")) return DecodeVorbis(file, name);
    if (file.size() >= kRiffHeader && StartsWith(file, "RIFF") &&
        StartsWith(file.subspan(8), "WAVE"))
        return DecodeWav(file, name);
    return Fail(name, "it is neither Ogg Vorbis nor WAV");
}

}  // namespace platform
