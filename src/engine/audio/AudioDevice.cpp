#include "engine/audio/AudioDevice.h"

#include "engine/core/Time.h"

namespace engine {

platform::SoundDevice& AudioDevice() {
    // The app may install another device at any time; telling each one again costs nothing.
    platform::SoundDevice& device = platform::SoundDevice::Current();
    device.SetTimeSource(&Time::UnscaledTime);
    return device;
}

}  // namespace engine
