#include "platform/SoundData.h"

#include <algorithm>
#include <climits>
#include <cstring>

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
std::nullopt_t Fail(std::string_view name, std::string_view why) {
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

// Why an Ogg Vorbis file cannot be played, or nothing when it can.
std::optional<std::string_view> Unplayable(const VorbisReader& reader) {
    if (!reader.IsOpen()) return "the Ogg Vorbis stream is damaged";
    if (reader.Channels() < 1 || reader.Channels() > kMaxChannels)
        return "it has more than two channels";
    return std::nullopt;
}

// Straight into one buffer of the length the file gives, with no growing and no copy: the
// sound board's effects decode on the thread that reads ahead, whose heap keeps what it grew to.
// That length is only trusted so far, so that a damaged last page cannot ask for gigabytes; what
// lies past it, in such a file, is added as it decodes.
std::optional<SoundData> DecodeVorbis(Bytes file, std::string_view name) {
    constexpr int kTrustedFrames = 60 * 48000;  // a minute at the highest rate the game uses
    constexpr int kMoreFrames = 4096;
    VorbisReader reader{file};
    if (const auto why = Unplayable(reader)) return Fail(name, *why);
    SoundData sound{.Channels = reader.Channels(), .SampleRate = reader.SampleRate()};
    const auto samples = [&](int frames) { return std::size_t(frames) * sound.Channels; };
    sound.Samples.resize(samples(std::clamp(reader.Frames(), 0, kTrustedFrames)));
    int frames = reader.Read(sound.Samples);
    std::vector<std::int16_t> more(samples(kMoreFrames));
    while (samples(frames) == sound.Samples.size()) {
        const int read = reader.Read(more);
        if (read <= 0) break;
        sound.Samples.insert(sound.Samples.end(), more.begin(),
                             more.begin() + std::ptrdiff_t(samples(read)));
        frames += read;
    }
    if (frames <= 0) return Fail(name, "the Ogg Vorbis stream is damaged");
    // A stream damaged part way plays what came before the damage, as it always has.
    sound.Samples.resize(samples(frames));
    sound.Samples.shrink_to_fit();  // nothing to do when the file told its length true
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

std::optional<EncodedSound> ReadEncoded(std::vector<std::uint8_t> file, std::string_view name) {
    if (!StartsWith(file, "OggS")) return Fail(name, "it is not Ogg Vorbis");
    const VorbisReader reader{file};
    if (const auto why = Unplayable(reader)) return Fail(name, *why);
    EncodedSound sound{.Name = std::string{name},
                       .Channels = reader.Channels(),
                       .SampleRate = reader.SampleRate(),
                       .Frames = reader.Frames()};
    sound.File = std::move(file);
    return sound;
}

VorbisReader::VorbisReader(std::span<const std::uint8_t> file) {
    int error = 0;
    m_Vorbis = stb_vorbis_open_memory(file.data(), int(file.size()), &error, nullptr);
    if (!m_Vorbis) return;
    const stb_vorbis_info info = stb_vorbis_get_info(m_Vorbis);
    m_Channels = info.channels;
    m_SampleRate = int(info.sample_rate);
}

VorbisReader::~VorbisReader() {
    if (m_Vorbis) stb_vorbis_close(m_Vorbis);
}

int VorbisReader::Frames() const {
    if (!m_Vorbis) return 0;
    return int(std::min(stb_vorbis_stream_length_in_samples(m_Vorbis), unsigned(INT_MAX)));
}

bool VorbisReader::Seek(int frame) {
    return m_Vorbis && stb_vorbis_seek(m_Vorbis, unsigned(std::max(frame, 0))) != 0;
}

int VorbisReader::Read(std::span<std::int16_t> samples) {
    if (!m_Vorbis || m_Channels < 1) return 0;
    const int wanted = int(samples.size()) / m_Channels;
    int frames = 0;
    while (frames < wanted) {
        const std::span<std::int16_t> rest = samples.subspan(std::size_t(frames) * m_Channels);
        const int read = stb_vorbis_get_samples_short_interleaved(
            m_Vorbis, m_Channels, rest.data(), int(std::size_t(wanted - frames) * m_Channels));
        if (read <= 0) break;
        frames += read;
    }
    return frames;
}

}  // namespace platform
