/*
 * Feeds DecodeSound WAV files built byte by byte and an Ogg Vorbis file from the test data, and
 * checks the samples, the lengths and the refusals. The WAV builder takes a shape that can make
 * the header disagree with the samples, which is how cut-off and unsupported files are made. The
 * Ogg tests measure the decoded tone, then forge the length in the last page, repair its checksum,
 * and compare what ReadEncoded claims with what decoding really yields and costs in memory.
 */
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Memory.h"
#include "platform/SoundData.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Lowest byte first, as RIFF wants: 22050 is 0x5622, so with size 2 it goes out as 22 56.
void PutLittle(Bytes& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(std::uint8_t(value >> (8 * i)));
}

void PutTag(Bytes& bytes, std::string_view tag) {
    bytes.insert(bytes.end(), tag.begin(), tag.end());
}

// The defaults describe plain mono 16-bit PCM, which is format 1; format 3 is floating point.
struct WavShape {
    int Channels = 1;
    int Bits = 16;
    int Format = 1;
    std::uint32_t DeclaredDataBytes = 0;  // 0: the true size
    bool ExtraChunk = false;              // an odd-sized chunk before the format, as editors add
};

// The shape changes only the header and the extra chunk. The samples are written as 16 bits
// whatever Bits says.
Bytes Wav(const std::vector<std::int16_t>& samples, WavShape shape = {}) {
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    Bytes file;
    PutTag(file, "RIFF");
    PutLittle(file, 0, 4);  // readers do not trust the total
    PutTag(file, "WAVE");
    if (shape.ExtraChunk) {
        PutTag(file, "LIST");
        // The size says 3 although four bytes follow, because RIFF leaves the pad byte out of it.
        // A reader that forgot the pad would look for the next tag one byte too early.
        PutLittle(file, 3, 4);
        file.insert(file.end(), {'a', 'b', 'c', 0});  // three bytes and the pad
    }
    PutTag(file, "fmt ");
    PutLittle(file, 16, 4);
    PutLittle(file, shape.Format, 2);
    PutLittle(file, shape.Channels, 2);
    PutLittle(file, 22050, 4);
    // Bytes per second, then bytes per frame: 88200 and 4 for 16-bit stereo.
    PutLittle(file, 22050 * shape.Channels * shape.Bits / 8, 4);
    PutLittle(file, shape.Channels * shape.Bits / 8, 2);
    PutLittle(file, shape.Bits, 2);
    PutTag(file, "data");
    PutLittle(file, shape.DeclaredDataBytes ? shape.DeclaredDataBytes : dataBytes, 4);
    // The cast keeps the bit pattern of negative samples: -1000 becomes 64536, written as 18 FC.
    for (const std::int16_t sample : samples) PutLittle(file, std::uint16_t(sample), 2);
    return file;
}

// Holds both ends of the 16-bit range, and six values so that they divide evenly into mono and
// stereo frames.
const std::vector<std::int16_t> kSamples{0, 1000, -1000, 32767, -32768, 7};

TEST(DecodeSound, ReadsSixteenBitWavInMonoAndStereo) {
    struct Case {
        WavShape Shape;
        int Frames;
    };
    for (const auto& [shape, frames] :
         {Case{{.Channels = 1}, 6}, Case{{.Channels = 2}, 3}, Case{{.ExtraChunk = true}, 6}}) {
        const auto sound = platform::DecodeSound(Wav(kSamples, shape), "tone");
        ASSERT_TRUE(sound) << "channels " << shape.Channels;
        EXPECT_EQ(sound->Channels, shape.Channels);
        EXPECT_EQ(sound->SampleRate, 22050);
        EXPECT_EQ(sound->Frames(), frames);
        EXPECT_EQ(sound->Samples, kSamples);
    }
}

TEST(DecodeSound, KeepsTheWholeFramesOfACutOffWav) {
    // The header promises 4000 bytes but only 12 follow, and 11 after the next line. A stereo
    // frame takes 4 bytes, so two whole frames remain: the last left sample is intact but is
    // dropped with its broken partner.
    Bytes file = Wav(kSamples, {.Channels = 2, .DeclaredDataBytes = 4000});
    file.pop_back();  // half of the last sample is lost
    const auto sound = platform::DecodeSound(file, "cut");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Samples, std::vector<std::int16_t>(kSamples.begin(), kSamples.end() - 2));
}

TEST(DecodeSound, RefusesWhatItCannotPlay) {
    // A proper RIFF start and a data chunk, with no format chunk to say how the data should be
    // read.
    const Bytes noFormat = [] {
        Bytes file;
        PutTag(file, "RIFF");
        PutLittle(file, 0, 4);
        PutTag(file, "WAVE");
        PutTag(file, "data");
        PutLittle(file, 2, 4);
        PutLittle(file, 0, 2);
        return file;
    }();
    const Bytes wav = Wav(kSamples);
    const std::vector<std::pair<const char*, Bytes>> files{
        {"8-bit", Wav(kSamples, {.Bits = 8})},
        {"float", Wav(kSamples, {.Format = 3})},
        {"three channels", Wav(kSamples, {.Channels = 3})},
        {"no format", noFormat},
        {"header only", Bytes(wav.begin(), wav.begin() + 12)},
        {"short", Bytes{'R', 'I', 'F', 'F'}},
        {"empty", Bytes{}},
        {"damaged ogg", Bytes{'O', 'g', 'g', 'S', 0, 2, 0, 0, 0}},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}},
    };
    for (const auto& [name, file] : files) EXPECT_FALSE(platform::DecodeSound(file, name)) << name;
}

TEST(DecodeSound, ReadsOggVorbis) {
    // A quarter second of 440 Hz at half scale, mono at 22050 Hz, made with sox and oggenc.
    std::ifstream in{TESTS_DIR "/platform/data/Tone440.ogg", std::ios::binary};
    const Bytes file{std::istreambuf_iterator<char>{in}, {}};
    const auto sound = platform::DecodeSound(file, "Tone440");
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->Channels, 1);
    EXPECT_EQ(sound->SampleRate, 22050);
    EXPECT_NEAR(sound->Seconds(), 0.25, 0.01);
    // A sine changes sign twice per cycle, so a quarter second of 440 Hz gives about 220 changes.
    // This checks the pitch without comparing samples, which lossy coding alters.
    int crossings = 0;
    std::int16_t peak = 0;
    for (std::size_t i = 1; i < sound->Samples.size(); ++i) {
        crossings += (sound->Samples[i - 1] < 0) != (sound->Samples[i] < 0);
        peak = std::max(peak, sound->Samples[i]);
    }
    EXPECT_NEAR(crossings, 2 * 440 / 4, 4);
    // Half of full scale is 16384; the margin allows for the lossy coding.
    EXPECT_NEAR(peak, 16384, 1500);
}

// The checksum an Ogg page carries over all its bytes, with its own field as zeros.
std::uint32_t PageChecksum(const std::uint8_t* page, std::size_t size) {
    std::uint32_t crc = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // Bits go in from the highest down, starting from zero and with no final inversion, so
        // common CRC-32 routines, which reflect the bits, give a different result.
        crc ^= std::uint32_t(page[i]) << 24;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc & 0x80000000u ? crc << 1 ^ 0x04c11db7u : crc << 1;
    }
    return crc;
}

// A last page that claims some two billion frames, checksum and all, as a damaged or hostile file
// might: the decoder must not trust it with its memory.
TEST(DecodeSound, DoesNotTrustTheLengthOfAnOggsLastPage) {
    std::ifstream in{TESTS_DIR "/platform/data/Tone440.ogg", std::ios::binary};
    Bytes file{std::istreambuf_iterator<char>{in}, {}};
    constexpr std::string_view kPageStart = "OggS";
    // The last page runs to the end of the file, which gives the size to sum below.
    const auto last = std::find_end(file.begin(), file.end(), kPageStart.begin(), kPageStart.end());
    ASSERT_NE(last, file.end());
    std::uint8_t* page = &*last;
    for (int i = 0; i < 8; ++i) page[6 + i] = i < 4 ? 0xf0 : 0;  // the granule position
    // The checksum field, four bytes at offset 22, must be zero while the sum is taken. The result
    // then goes in with its lowest byte first.
    for (int i = 0; i < 4; ++i) page[22 + i] = 0;
    const std::uint32_t crc = PageChecksum(page, std::size_t(file.end() - last));
    for (int i = 0; i < 4; ++i) page[22 + i] = std::uint8_t(crc >> (8 * i));

    const auto encoded = platform::ReadEncoded(file, "Liar");
    ASSERT_TRUE(encoded);
    EXPECT_GT(encoded->Seconds(), 1000) << "the lie is read";
    // The peak never falls, so the difference is what decoding added. Room for as many 16-bit
    // samples as the page claims would take gigabytes, far beyond the 64 MB allowed.
    const double before = platform::PeakResidentMegabytes();
    const auto sound = platform::DecodeSound(file, "Liar");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->Seconds(), 0.25, 0.01);
    EXPECT_LT(platform::PeakResidentMegabytes() - before, 64);
}

}  // namespace
