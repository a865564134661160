/*
 * Points the mixer at its wave-file writer and measures the loudness of what was written. The
 * constructor prepares the configuration file and the environment before it opens the device,
 * since the mixer takes its settings from them. LoudnessByWindow needs no SoundCard: it walks the
 * file's chunks, learns the sample layout from "fmt " and cuts "data" into windows.
 */
#include "support/SoundCard.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <span>
#include <string_view>

#include "platform/SoundDevice.h"

namespace rig {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;  // the real tag is the first two bytes of the subformat

// Goes from the last byte to the first, so the bytes 0x80 0xBB give 0xBB80, or 48000. The caller
// makes sure that the range lies inside `bytes`; up to four bytes fit the result.
std::uint32_t Little(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t size) {
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;) value = value << 8 | bytes[at + i];
    return value;
}

}  // namespace

SoundCard::SoundCard(std::filesystem::path file) : m_File(std::move(file)) {
    // IsOpen takes the file's existence as a sign that the writer works, so one left from an
    // earlier run must go first.
    std::filesystem::remove(m_File);
    const std::filesystem::path config = m_File.string() + ".conf";
    std::ofstream{config} << "[wave]\nfile = " << m_File.string() << "\n";
    // The writer alone: no sound server is asked, and none may be picked instead.
    setenv("ALSOFT_DRIVERS", "wave", 1);
    setenv("ALSOFT_CONF", config.c_str(), 1);
    setenv("PULSE_SERVER", "unix:/nonexistent", 1);
    m_Device = platform::SoundDevice::OpenDefault();
    platform::SoundDevice::Install(m_Device);
}

SoundCard::~SoundCard() { platform::SoundDevice::Install(nullptr); }

bool SoundCard::IsOpen() const {
    std::error_code error;
    return !m_Device->IsNull() && std::filesystem::exists(m_File, error);
}

std::vector<double> LoudnessByWindow(const std::filesystem::path& file, double window) {
    std::ifstream in{file, std::ios::binary};
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>{in}, {}};
    const std::span<const std::uint8_t> all{bytes};
    constexpr std::size_t kHeader = 12, kChunk = 8;
    int format = 0, channels = 0, rate = 0, bits = 0;
    for (std::size_t at = kHeader; at + kChunk <= all.size();) {
        const std::string_view id{reinterpret_cast<const char*>(&all[at]), 4};
        const std::size_t size = Little(all, at + 4, 4);
        const std::size_t body = at + kChunk;
        if (id == "fmt " && body + 16 <= all.size()) {
            format = int(Little(all, body, 2));
            channels = int(Little(all, body + 2, 2));
            rate = int(Little(all, body + 4, 4));
            bits = int(Little(all, body + 14, 2));
            if (format == kExtensible && body + 26 <= all.size())
                format = int(Little(all, body + 24, 2));
        } else if (id == "data") {
            // The writer fills in the data's size only when it closes: read up to the end.
            const bool floats = format == kFloat && bits == 32,
                       shorts = format == kPcm && bits == 16;
            // Data that comes before any "fmt " chunk ends here too, as the format fields are
            // still zero.
            if ((!floats && !shorts) || channels < 1 || rate < 1) return {};
            const std::size_t sampleBytes = std::size_t(bits / 8);
            // Frames are rounded down before the channels multiply them, so a window holds whole
            // frames: one second of stereo at 48000 Hz is 96000 samples.
            const std::size_t windowSamples = std::size_t(window * rate) * std::size_t(channels);
            std::vector<double> loudness;
            double sum = 0;
            std::size_t counted = 0;
            for (std::size_t i = body; i + sampleBytes <= all.size(); i += sampleBytes) {
                double sample = 0;
                if (floats) {
                    const std::uint32_t raw = Little(all, i, 4);
                    float value = 0;
                    std::memcpy(&value, &raw, sizeof value);
                    sample = value;
                } else {
                    // The cast restores the sign: 0xC000 reads as 49152, becomes -16384 and gives
                    // -0.5.
                    sample = double(std::int16_t(Little(all, i, 2))) / 32768;
                }
                sum += sample * sample;
                if (++counted == windowSamples) {
                    // The mean runs over the samples of all channels; the factor turns it into the
                    // channels' combined loudness. Two channels at 0.1 each give 0.141, the same
                    // measure as Heard::Loudness.
                    loudness.push_back(std::sqrt(sum / double(counted)) * std::sqrt(channels));
                    sum = 0;
                    counted = 0;
                }
            }
            return loudness;
        }
        // Chunks are padded to an even length: a body at 20 with size 17 puts the next chunk at
        // 38.
        at = body + size + (size & 1);
    }
    return {};
}

}  // namespace rig
