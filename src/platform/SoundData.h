#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct stb_vorbis;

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

// An Ogg Vorbis sound kept as its file, for sounds too long to hold decoded: each voice that plays
// it decodes its own way through the bytes, a little ahead of the mixer.
struct EncodedSound {
    std::string Name;
    std::vector<std::uint8_t> File;
    int Channels = 1;
    int SampleRate = 0;
    int Frames = 0;

    double Seconds() const { return SampleRate > 0 ? double(Frames) / SampleRate : 0.0; }
};

// Reads an Ogg Vorbis file's channels, rate and length from its headers and its last page,
// decoding nothing. A file that is not one, or that could not be played, gives nothing and a
// warning that names it.
std::optional<EncodedSound> ReadEncoded(std::vector<std::uint8_t> file, std::string_view name);

// Decodes an Ogg Vorbis file a piece at a time, from any frame on. It reads the bytes in place:
// they must outlive it.
class VorbisReader final {
public:
    explicit VorbisReader(std::span<const std::uint8_t> file);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    // False when the file is not Ogg Vorbis or its headers are damaged; nothing else then works.
    bool IsOpen() const { return m_Vorbis != nullptr; }
    int Channels() const { return m_Channels; }
    int SampleRate() const { return m_SampleRate; }
    // The length the file's last page gives.
    int Frames() const;

    bool Seek(int frame);
    // Decodes the next whole frames into `samples`, interleaved, and says how many it wrote: fewer
    // than fit only at the end of the stream, or where it is damaged.
    int Read(std::span<std::int16_t> samples);

private:
    stb_vorbis* m_Vorbis = nullptr;
    int m_Channels = 0;
    int m_SampleRate = 0;
};

}  // namespace platform
