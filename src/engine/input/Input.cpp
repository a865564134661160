/*
 * Keeps one shared input device, made on first use, and feeds it unscaled time.
 */
#include "engine/input/Input.h"

#include "engine/core/Time.h"

namespace engine {

platform::Input& Input::Device() {
    static platform::Input device;
    return device;
}

void Input::BeginFrame() { Device().BeginFrame(Time::UnscaledTime()); }

}  // namespace engine
