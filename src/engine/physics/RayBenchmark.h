#pragma once

namespace engine {

struct RayBenchmarkReport {
    int Colliders = 0;
    int Rays = 0;
    int Hits = 0;
    double MicrosecondsPerRay = 0;
};

// Times the collision rays of a run for the bench: builds a stretch of track in the active scene
// (ground cells, blocks, bars and ramps in the lanes, scenery along both sides, a few hundred
// colliders in all), walks a runner down it casting the rays a runner casts at each step, and
// takes the track away again. The objects leave the queries at once and are destroyed at the
// end of the frame.
RayBenchmarkReport BenchmarkRays(int cells = 12, int stepsPerCell = 200);

}  // namespace engine
