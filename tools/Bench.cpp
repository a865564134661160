#include <cstdio>
#include <cstdlib>

#include <sys/wait.h>
#include <unistd.h>

#include "Commands.h"
#include "DisplayBench.h"
#include "Report.h"
#include "RunBench.h"
#include "engine/physics/RayBenchmark.h"
#include "engine/render/gpu/RenderBench.h"

namespace tools {
namespace {

constexpr int kRenderFrames = 300;
constexpr int kWidth = 540;
constexpr int kHeight = 960;

void BenchRays() {
    const engine::RayBenchmarkReport rays = engine::BenchmarkRays();
    Report("physics_colliders", rays.Colliders);
    Report("physics_rays", rays.Rays);
    Report("physics_us_per_ray", fmt::format("{:.2f}", rays.MicrosecondsPerRay));
}

// A made-up stretch of heavy scenery, drawn on its own: the renderer's ceiling, apart from the
// game's own scenes. Without an offscreen GPU the figures are left out, not made up.
void BenchStress() {
    std::string whyNot;
    const auto drawing = engine::RunRenderBench(kRenderFrames, kWidth, kHeight, &whyNot);
    if (!drawing) {
        Report("stress_skipped", whyNot);
        return;
    }
    Report("stress_fps", fmt::format("{:.1f}", drawing->FramesPerSecond));
    Report("stress_draw_calls", drawing->LastFrame.DrawCalls);
    Report("stress_triangles", drawing->LastFrame.Triangles);
}

// The game with the display up runs in a child of its own, so its start, its memory and its
// statics are its own and the headless run after it starts as fresh as the game does.
bool BenchDisplayApart() {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        const int code = BenchDisplay();
        std::fflush(stdout);
        std::_Exit(code);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

int Bench(std::span<const std::string> arguments) {
    // `bench display` runs only the game drawn offscreen, in this process, for profilers.
    if (!arguments.empty() && arguments[0] == "display") return BenchDisplay();
    const bool displayed = BenchDisplayApart();
    BenchRays();
    BenchStress();
    const int headless = BenchRun();
    return displayed ? headless : 1;
}

}  // namespace tools
