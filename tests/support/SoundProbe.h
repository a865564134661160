#pragma once

#include <span>
#include <vector>

#include "platform/SoundData.h"
#include "platform/SoundDevice.h"

// Makes tones and listens to a loopback device's mix, so that a test can hear what a player would.
namespace rig {

constexpr int kSoundRate = 48000;
constexpr float kToneAmplitude = 0.25f;  // well below full scale, so the mixer's limiter stays out
constexpr double kSilence = 1e-4;        // the loudest a silent mix may measure

// A mono sine tone at kSoundRate.
platform::SoundData Tone(double hertz, double seconds);

// A tenth of a second of the mix: a whole number of periods of every tone the tests play.
struct Heard {
    std::vector<float> Left, Right;

    static double Rms(std::span<const float> samples);
    // Root mean square of both channels together.
    double Loudness() const;
    // The amplitude of one frequency in the left and right channels added.
    double At(double hertz) const;
};

// Lets the mix run for `after` seconds (and a little more for the mixer's gain fades to settle),
// then listens.
Heard Listen(platform::SoundDevice& device, double after = 0);

}  // namespace rig
