#pragma once

#include <memory>
#include <string_view>

#include "Report.h"

namespace engine {
class Renderer;
namespace ui {
class Button;
}
}  // namespace engine
namespace platform {
class DrivenClock;
class OffscreenGpu;
}  // namespace platform

namespace tools {

// A finger put down on the middle of a button the player can see, to be lifted on the next
// frame; false, and no touch, when the button is hidden or something covers it.
bool PressButton(const engine::ui::Button* button);

// The game with the display up, as the bench and the film run it: a phone's screen, stepped
// sixty times a second by a driven clock.
constexpr int kDisplayWidth = 540;
constexpr int kDisplayHeight = 960;
constexpr double kDisplayFrameTime = 1.0 / 60.0;
constexpr int kLoadFrameLimit = 3000;  // a game scene that has not come by then never will

// One frame of that game: the clock moves on a frame, then the world runs it.
void StepDisplayFrame(platform::DrivenClock& clock);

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
