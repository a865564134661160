#include "Commands.h"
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

// Drawing needs an offscreen GPU; without one the figures are left out, not made up.
void BenchDrawing() {
    std::string whyNot;
    const auto drawing = engine::RunRenderBench(kRenderFrames, kWidth, kHeight, &whyNot);
    if (!drawing) {
        Report("render_skipped", whyNot);
        return;
    }
    Report("render_gpu", drawing->Gpu);
    Report("render_fps", fmt::format("{:.1f}", drawing->FramesPerSecond));
    Report("render_draw_calls", drawing->LastFrame.DrawCalls);
    Report("render_triangles", drawing->LastFrame.Triangles);
}

}  // namespace

int Bench(std::span<const std::string> /*arguments*/) {
    BenchRays();
    BenchDrawing();
    return BenchRun();
}

}  // namespace tools
