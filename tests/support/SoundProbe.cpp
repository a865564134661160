/*
 * Makes sine tones and measures the mix that a device renders into memory. Listen discards a
 * settling stretch, then splits the interleaved stereo that follows into a Heard, whose methods
 * give its loudness or the strength of one frequency.
 */
#include "support/SoundProbe.h"

#include <cmath>
#include <numbers>

namespace rig {
namespace {

constexpr int kSettleFrames = 1024;  // the mixer fades gain changes in over its first frames
constexpr double kWindow = 0.1;

double Phase(double hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * double(frame) / kSoundRate;
}

}  // namespace

platform::SoundData Tone(double hertz, double seconds) {
    platform::SoundData sound{.Channels = 1, .SampleRate = kSoundRate};
    sound.Samples.resize(std::size_t(seconds * kSoundRate));
    for (std::size_t i = 0; i < sound.Samples.size(); ++i)
        sound.Samples[i] =
            std::int16_t(std::lround(kToneAmplitude * 32767 * std::sin(Phase(hertz, i))));
    return sound;
}

double Heard::Rms(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : std::sqrt(sum / double(samples.size()));
}

double Heard::Loudness() const { return std::hypot(Rms(Left), Rms(Right)); }

// Correlating with both cosine and sine makes the tone's phase irrelevant. Over whole periods an
// amplitude A sums to A * n / 2, hence the factor 2 / n; a tone of 0.1 in each channel gives 0.2.
// In a window of 0.1 seconds, multiples of 10 Hz fit whole periods.
double Heard::At(double hertz) const {
    double re = 0, im = 0;
    for (std::size_t i = 0; i < Left.size(); ++i) {
        re += (Left[i] + Right[i]) * std::cos(Phase(hertz, i));
        im += (Left[i] + Right[i]) * std::sin(Phase(hertz, i));
    }
    return Left.empty() ? 0 : 2 * std::hypot(re, im) / double(Left.size());
}

Heard Listen(platform::SoundDevice& device, double after) {
    device.Render(kSettleFrames + int(after * kSoundRate));
    const std::vector<float> mix = device.Render(int(kWindow * kSoundRate));
    Heard heard;
    for (std::size_t i = 0; i + 1 < mix.size(); i += 2) {
        heard.Left.push_back(mix[i]);
        heard.Right.push_back(mix[i + 1]);
    }
    return heard;
}

}  // namespace rig
