#pragma once

#include <memory>
#include <string_view>

#include "Report.h"

namespace engine {
class Renderer;
}
namespace platform {
class OffscreenGpu;
}

namespace tools {

// The game drawn into the GPU's framebuffer, the screen the GPU's size and named `name`, for a
// returning player (the age given and the tutorial done), and its first scene loaded. Call it
// after the bench game's systems have started (StartBenchGame).
std::shared_ptr<engine::Renderer> BootOnScreen(const platform::OffscreenGpu& gpu,
                                               std::string_view name);

// The whole game with the display up, on the offscreen GPU at 540 x 960 and unpaced: from the
// first frame of the boot scene, through the loading of the game scene and the title, into a run
// on the shipped levels at the top speed, to its crash. Reports how soon the first frame
// and the game scene come, how fast frames draw and what they cost, how much memory the process
// holds, and the worst frame in which an area, an obstacle or a screen is first seen. Call it in a
// process of its own, before anything else has started: it reads the process's memory and takes
// its time from the call. Without an offscreen GPU the figures are left out, not made up; fails
// when the run did not last.
int BenchDisplay();

}  // namespace tools
