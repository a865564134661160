#include "engine/physics/RayBenchmark.h"

#include <array>
#include <chrono>

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float kCellLength = 39.99f;
constexpr std::array kLanes{-1.5f, 0.0f, 1.5f};
constexpr int kObstaclesPerCell = 6;
constexpr float kSceneryGap = 4;     // between scenery pieces along each side
constexpr float kSceneryOffset = 4;  // from the centre line

// Layers only for this stretch: what each ray may see matters to the cost, not the numbers.
constexpr int kGroundLayer = 1;
constexpr int kBarLayer = 3;
constexpr int kRampLayer = 4;
constexpr int kForwardMask = ~LayerMask::Of(kGroundLayer, kRampLayer);
constexpr int kGroundMask = LayerMask::kEverything;

struct RunnerRay {
    Vec3 Offset;  // from the runner's feet
    Vec3 Direction;
    float Length;
    int Mask;
};

// Per step: the ground ray and two ramp probes, the forward ray, the shadow ray, the two side
// rays and the autopilot's three lane rays.
const std::array kRunnerRays{
    RunnerRay{{0, 0.55f, 0}, -kUp, 1000, kGroundMask},
    RunnerRay{{0, 0.6f, 0.5f}, -kUp, 1000, kGroundMask},
    RunnerRay{{0, 0.6f, -0.1f}, -kUp, 1000, kGroundMask},
    RunnerRay{{0, 0.1f, 0.05f}, kForward, 1000, kForwardMask},
    RunnerRay{{0, 0.55f, 0}, -kUp, 100, kGroundMask},
    RunnerRay{{0, 0.1f, 0.85f}, -kRight, 100, kForwardMask},
    RunnerRay{{0, 0.1f, 0.85f}, kRight, 100, kForwardMask},
    RunnerRay{{-1.5f, 0.1f, 0.05f}, kForward, 15, kForwardMask},
    RunnerRay{{0, 0.1f, 0.05f}, kForward, 15, kForwardMask},
    RunnerRay{{1.5f, 0.1f, 0.05f}, kForward, 15, kForwardMask},
};

int AddBox(Transform& parent, Vec3 center, Vec3 size, int layer) {
    GameObject& object = GameObject::Create("Box", &parent);
    object.SetLayer(layer);
    object.GetTransform().SetLocalPosition(center);
    object.AddComponent<BoxCollider>().SetSize(size);
    return 1;
}

int AddRamp(Transform& parent, Vec3 foot, const std::shared_ptr<Mesh>& mesh) {
    GameObject& object = GameObject::Create("Ramp", &parent);
    object.SetLayer(kRampLayer);
    object.GetTransform().SetLocalPosition(foot);
    object.AddComponent<MeshCollider>().SetSharedMesh(mesh);
    return 1;
}

std::shared_ptr<Mesh> RampMesh() {
    MeshData data;
    data.Positions = {{-0.7f, 0, 0}, {0.7f, 0, 0}, {0.7f, 1.2f, 6}, {-0.7f, 1.2f, 6}};
    data.Indices = {0, 2, 1, 0, 3, 2};
    return std::make_shared<Mesh>(std::move(data));
}

// One cell: ground, obstacles spread over the lanes in a fixed pattern, scenery both sides.
int BuildCell(Transform& track, int cell, const std::shared_ptr<Mesh>& ramp) {
    const float start = float(cell) * kCellLength;
    int colliders =
        AddBox(track, {0, -0.5f, start + kCellLength / 2}, {5, 1, kCellLength}, kGroundLayer);
    for (int i = 0; i < kObstaclesPerCell; ++i) {
        const float lane = kLanes[std::size_t(cell + i) % kLanes.size()];
        const float z = start + 5 + float(i) * 5.5f;
        switch ((cell + i) % 4) {
            case 0:
                colliders += AddBox(track, {lane, 1.5f, z}, {1.4f, 3, 1}, 0);
                break;
            case 1:
                colliders += AddBox(track, {lane, 0.25f, z}, {1.4f, 0.5f, 0.8f}, 0);
                break;
            case 2:
                colliders += AddBox(track, {lane, 1.4f, z}, {1.4f, 1.6f, 0.5f}, kBarLayer);
                break;
            default:
                colliders += AddRamp(track, {lane, 0, z}, ramp);
                break;
        }
    }
    for (float z = start; z < start + kCellLength; z += kSceneryGap)
        for (float side : {-1.0f, 1.0f})
            colliders += AddBox(track, {side * kSceneryOffset, 1, z}, {1.5f, 2, 1.5f}, 0);
    return colliders;
}

}  // namespace

RayBenchmarkReport BenchmarkRays(int cells, int stepsPerCell) {
    RayBenchmarkReport report;
    GameObject& track = GameObject::Create("RayBenchmark");
    const std::shared_ptr<Mesh> ramp = RampMesh();
    for (int cell = 0; cell < cells; ++cell)
        report.Colliders += BuildCell(track.GetTransform(), cell, ramp);
    Physics::Raycast(Vec3{0}, kForward);  // the first query builds every collider's shape

    const int steps = cells * stepsPerCell;
    const float stepLength = kCellLength / float(stepsPerCell);
    RaycastHit hit;
    const auto begin = std::chrono::steady_clock::now();
    for (int step = 0; step < steps; ++step) {
        // The runner weaves from lane to lane every few metres.
        const Vec3 feet{kLanes[std::size_t(step / 40) % kLanes.size()], 0,
                        float(step) * stepLength};
        for (const RunnerRay& ray : kRunnerRays)
            report.Hits +=
                Physics::Raycast(feet + ray.Offset, ray.Direction, ray.Length, ray.Mask, hit);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - begin;

    report.Rays = steps * int(kRunnerRays.size());
    report.MicrosecondsPerRay = report.Rays > 0 ? spent.count() / report.Rays : 0;
    track.SetActive(false);
    GameObject::Destroy(&track);
    return report;
}

}  // namespace engine
