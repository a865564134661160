#pragma once

#include <optional>
#include <string>

#include "engine/render/gpu/Renderer.h"

namespace engine {

struct RenderBenchResult {
    int Width = 0;
    int Height = 0;
    int Frames = 0;
    double FramesPerSecond = 0;
    RenderStats LastFrame;
    int SceneryTriangles = 0;  // in the scene, seen or not
    std::string Gpu;
    std::shared_ptr<Texture> LastPicture;  // the last frame, taken after the timing
};

// How fast a stretch of track draws: ground, 60 scenery models of a thousand triangles each and
// 300 coins, with the camera running down it tens of thousands of units from the origin. Opens
// its own offscreen GL context (so call it with no other context current), puts the track in the
// active scene, draws `frames` frames after a few to warm up, and destroys the track at the end of
// the next world frame. Nothing when no offscreen context can be had; `whyNot` then says why.
std::optional<RenderBenchResult> RunRenderBench(int frames, int width, int height,
                                                std::string* whyNot = nullptr);

}  // namespace engine
