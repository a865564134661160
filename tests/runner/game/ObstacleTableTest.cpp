#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/support/MainRun.h"
#include "save/TempData.h"
#include "track/LevelNames.h"
#include "track/ObstacleOverride.h"
#include "track/csVelloway.h"

namespace {

using Direction = Swipe::SwipeDirection;
using runnertest::MainRun;

const std::string kRoad = R"({"Version": "1", "Tiles": [{"Name": "Road", "Type": "Run"}]})";

enum class Action { RunInto, Jump, Slide, ChangeLane };
constexpr std::array kActions{Action::RunInto, Action::Jump, Action::Slide, Action::ChangeLane};
constexpr const char* kActionNames[] = {"into", "jump", "slide", "lane"};

struct Outcome {
    bool Died = false;
    float DiedAt = 0;   // z of the pet
    float Far = 0;      // the obstacle's far side
    float Step = 0;     // how far the pet goes in a frame
    float Highest = 0;  // the pet's height while over the obstacle
    ObstacleOverride::ObstacleType What = ObstacleOverride::ObstacleType::LARGE;
};

// The obstacle's extent along the track, from its hit boxes.
std::pair<float, float> Extent(engine::GameObject& obstacle) {
    float near = 1e9f, far = -1e9f;
    for (const auto* box : obstacle.GetComponentsInChildren<engine::BoxCollider>(true)) {
        const engine::Bounds bounds = box->WorldBounds();
        near = std::min(near, bounds.Min.z);
        far = std::max(far, bounds.Max.z);
    }
    return {near, far};
}

Outcome Try(MainRun& run, int kind, Action action, bool fast) {
    run.Play();
    if (fast) run.Runner().timeRunning = 200;  // the top of the speed ramp
    run.RunTo(0);
    engine::GameObject& obstacle =
        run.AddObstacle(WZObstacleType(kind), {0, 0, run.PetPosition().z + 45});
    run.game.Frames();
    const auto [near, far] = Extent(obstacle);
    Outcome outcome;
    outcome.What = obstacle.GetComponent<ObstacleOverride>()->Type;
    const float unitsPerSecond = TempData::PlayerRunSpeed * 39.99f;
    // When to act, in seconds of running before the obstacle's near side.
    const float lead = action == Action::Jump ? 0.3f : action == Action::Slide ? 0.2f : 0.6f;
    if (action != Action::RunInto) {
        run.RunTo(near - lead * unitsPerSecond - 2 * unitsPerSecond * float(run.game.FrameTime()));
        const Direction swipe = action == Action::Jump    ? Direction::Up
                                : action == Action::Slide ? Direction::Down
                                                          : Direction::Left;
        run.Swipe(swipe);
    }
    run.game.RunUntil(
        [&] {
            const engine::Vec3 at = run.PetPosition();
            if (at.z >= near && at.z <= far) outcome.Highest = std::max(outcome.Highest, at.y);
            return !run.Alive() || at.z > far + 5;
        },
        60);
    outcome.Died = !run.Alive();
    outcome.DiedAt = run.PetPosition().z;
    outcome.Far = far;
    outcome.Step = unitsPerSecond * float(run.game.FrameTime());
    run.EndRun();
    return outcome;
}

using Kind = ObstacleOverride::ObstacleType;

// What each action must come to against an obstacle of each kind; nothing where the kind leaves
// it open (a line across every lane, a jump into a tunnel's mouth).
struct Expected {
    std::optional<bool> Into, Jump, Slide, Lane;  // true: the pet lives
};

Expected ExpectedFor(Kind kind) {
    switch (kind) {
        case Kind::LARGE:
            return {false, false, false, true};
        case Kind::JUMP:
            return {false, true, false, true};
        case Kind::DUCK:
            return {false, false, true, true};
        case Kind::DUCKORJUMP:
            return {false, true, true, {}};
        case Kind::RAMP:
            return {true, true, true, true};
        case Kind::RAMP_START:  // up ramps, the slide and the tunnel: run straight in
            return {true, {}, true, true};
        case Kind::RAMP_MIDDLE:  // a platform's side, too high to jump
            return {false, false, false, true};
        case Kind::RAMP_END:  // a down ramp's tall end
            return {false, {}, false, true};
        case Kind::COIN:
            return {};
    }
    return {};
}

// Every kind against every action at both ends of the speed ramp, at one frame rate: the table
// is printed, and what each kind must come to is checked.
void CheckTable(double frameTime) {
    MainRun run{{.Tiles = kRoad,
                 .Segments = runnertest::OneTileSegments("Road"),
                 .Rig = {.FrameTime = frameTime}}};
    std::printf("%.0f frames a second: slow (0.3 cells/s) | fast (0.6 cells/s)\n", 1 / frameTime);
    for (int kind = 0; kind < kObstacleTypeCount; ++kind) {
        const WZObstacleType type = WZObstacleType(kind);
        std::string line = fmt::format("{:2} {:24}", kind, MemberName(type));
        for (const bool fast : {false, true}) {
            for (const Action action : kActions) {
                const Outcome o = Try(run, kind, action, fast);
                const Kind what = o.What;
                const Expected expected = ExpectedFor(what);
                line += fmt::format(" {}:{}", kActionNames[int(action)], o.Died ? "dies" : "ok  ");
                const std::optional<bool> lives =
                    std::array{expected.Into, expected.Jump, expected.Slide,
                               expected.Lane}[std::size_t(action)];
                const std::string where =
                    fmt::format("{} {} {} at {:.0f} fps", MemberName(type),
                                kActionNames[int(action)], fast ? "fast" : "slow", 1 / frameTime);
                if (lives) {
                    EXPECT_EQ(!o.Died, *lives) << where;
                }
                // Nothing is passed through: a pet that dies is stopped within the frame that
                // brings it to the obstacle, never a frame's run beyond it.
                if (o.Died) {
                    EXPECT_LT(o.DiedAt, o.Far + o.Step) << where;
                }
                // A ramp run straight into carries the pet up it.
                if (action == Action::RunInto && what == Kind::RAMP) {
                    EXPECT_GT(o.Highest, 0.8f) << where;
                }
            }
            line += " |";
        }
        std::printf("%s\n", line.c_str());
    }
}

TEST(ObstacleTable, At30FramesASecond) { CheckTable(1.0 / 30); }
TEST(ObstacleTable, At60FramesASecond) { CheckTable(1.0 / 60); }
TEST(ObstacleTable, At144FramesASecond) { CheckTable(1.0 / 144); }

}  // namespace
