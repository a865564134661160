#pragma once

#include "platform/SoundDevice.h"

namespace engine {

// The sound device that clips and sources use: the platform's current one, set to keep the
// engine's unscaled time. Sounds therefore finish while a zero time scale holds the game still,
// and stand still while the game is suspended and no frames run.
platform::SoundDevice& AudioDevice();

}  // namespace engine
