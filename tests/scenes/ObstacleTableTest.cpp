#include <array>
#include <cctype>
#include <set>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "save/TempData.h"
#include "scenes/TrackLook.h"
#include "scenes/support/RealRun.h"
#include "track/stCell.h"

namespace scenes_test {
namespace {

using Kind = WZObstacleType;

// What a player can do about an obstacle in its lane, and what comes of it.
enum class Action { RunInto, Jump, Slide, ChangeLane };
constexpr std::array kActions{Action::RunInto, Action::Jump, Action::Slide, Action::ChangeLane};
constexpr std::array<const char*, 4> kActionNames{"run into", "jump", "slide", "change lane"};

enum class Result { Dies, Passes, RidesUp, Either };
struct Row {
    std::set<Kind> Kinds;
    std::array<Result, 4> Results;  // in the order of kActions
};

constexpr Result D = Result::Dies;
constexpr Result P = Result::Passes;
constexpr Result U = Result::RidesUp;
constexpr Result E = Result::Either;

// The table every obstacle kind keeps to, at every speed and frame rate: low ones are jumped,
// high ones slid under, tall ones passed in another lane, ramps ridden up, and the foot of a
// platform or of a way down met head on is a wall.
const std::array kTable{
    Row{{Kind::BARRICADE, Kind::BENCH, Kind::HYDRANT, Kind::POND, Kind::WOODEN_LOG, Kind::BIRD_NEST,
         Kind::HOOP},
        {D, P, D, P}},
    Row{{Kind::FLYING_BIRDS, Kind::TREE_BRANCH, Kind::TREE_BRANCH_FLIPPED, Kind::BUNTING,
         Kind::SIGN_DUCK},
        {D, D, P, P}},
    // The line spans the road: another lane runs into it too.
    Row{{Kind::TELEPHONE_LINE}, {D, P, P, D}},
    Row{{Kind::POST_BOX, Kind::TRASH_CAN, Kind::TREE}, {D, D, D, P}},
    Row{{Kind::RAMP, Kind::RAMP_BLUE_LONG, Kind::RAMP_BLUE_LONG_UP, Kind::RAMP_BLUE_SMALL,
         Kind::RAMP_BLUE_SMALL_UP, Kind::RAMP_PINK_LONG, Kind::RAMP_PINK_LONG_UP,
         Kind::RAMP_PINK_SMALL, Kind::RAMP_PINK_SMALL_UP},
        {U, P, U, P}},
    // A pipe and a slide are ridden on the ground; a jump at a pipe's mouth may meet its roof.
    Row{{Kind::TUNNEL}, {P, E, P, P}},
    Row{{Kind::SLIDE}, {P, P, P, P}},
    Row{{Kind::RAMP_BLUE_LONG_DOWN, Kind::RAMP_BLUE_LONG_PLATFORM, Kind::RAMP_BLUE_SMALL_DOWN,
         Kind::RAMP_PINK_LONG_DOWN, Kind::RAMP_PINK_LONG_PLATFORM, Kind::RAMP_PINK_SMALL_DOWN},
        {D, E, D, P}},
};

constexpr float kObstacleZ = 40;
// A ride up a ramp lifts the pet well above any jump's reach of the road.
constexpr float kRiddenHeight = 0.8f;

struct Outcome {
    bool Died = false;
    float Highest = 0;
};

// A fresh run at the slowest or the fastest speed, one obstacle in the pet's lane, and the
// player's answer to it, made with a real swipe in good time.
Outcome Trial(RealRun& run, Kind kind, Action action, bool fast) {
    run.BackToTitle();
    run.PlayRunning();
    run.Runner().timeRunning = fast ? 200 : 0;  // the speed ramp's end, or its start
    run.Game.Frames(2);
    run.PlaceObstacle(kind, {0, 0, kObstacleZ});
    const float speed = TempData::PlayerRunSpeed * stCell::kLength;  // units a second
    // A jump peaks 0.42 s after the swipe; a slide wants to be under way, and a lane change done.
    const float lead = action == Action::Jump    ? 0.42f * speed
                       : action == Action::Slide ? 0.1f * speed + 1
                                                 : 1.0f * speed;
    Outcome outcome;
    const auto watch = [&] {
        if (std::abs(run.Pet().z - kObstacleZ) < 6)
            outcome.Highest = std::max(outcome.Highest, run.Pet().y);
    };
    run.Game.RunUntil(
        [&] {
            watch();
            return run.Pet().z >= kObstacleZ - lead;
        },
        60);
    if (action == Action::Jump) run.Swipe(Swipe::SwipeDirection::Up);
    if (action == Action::Slide) run.Swipe(Swipe::SwipeDirection::Down);
    if (action == Action::ChangeLane) run.Swipe(Swipe::SwipeDirection::Left);
    run.Game.RunUntil(
        [&] {
            watch();
            return run.Pet().z >= kObstacleZ + 20 || !run.Alive();
        },
        60);
    outcome.Died = !run.Alive();
    return outcome;
}

Result Expected(Kind kind, std::size_t action) {
    for (const Row& row : kTable)
        if (row.Kinds.contains(kind)) return row.Results[action];
    ADD_FAILURE() << "kind " << int(kind) << " is in no row of the table";
    return E;
}

// One test a kind and frame rate, so that the table's cells run side by side.
class ObstacleTable : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(ObstacleTable, EveryKindIsMetAsItsShapeSaysAtEverySpeedAndFrameRate) {
    const auto [framesPerSecond, kind] = GetParam();
    RealRun run{{.Rig = {.FrameTime = 1.0 / framesPerSecond}}};
    for (const bool fast : {false, true})
        for (std::size_t a = 0; a < kActions.size(); ++a) {
            const Result expected = Expected(Kind(kind), a);
            const Outcome got = Trial(run, Kind(kind), kActions[a], fast);
            const std::string what = fmt::format(
                "{} at {} fps, {}: {}", scenes::track::kObstacleModels[std::size_t(kind)],
                framesPerSecond, fast ? "fastest" : "slowest", kActionNames[a]);
            switch (expected) {
                case Result::Dies:
                    EXPECT_TRUE(got.Died) << what << " goes through it";
                    break;
                case Result::Passes:
                    EXPECT_FALSE(got.Died) << what;
                    break;
                case Result::RidesUp:
                    EXPECT_FALSE(got.Died) << what;
                    EXPECT_GT(got.Highest, kRiddenHeight) << what << " is not carried up";
                    break;
                case Result::Either:
                    break;
            }
        }
}

std::string CaseName(const testing::TestParamInfo<std::tuple<int, int>>& param) {
    const int framesPerSecond = std::get<0>(param.param);
    std::string name{scenes::track::kObstacleModels[std::size_t(std::get<1>(param.param))]};
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return fmt::format("At{}Fps_{}", framesPerSecond, name);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ObstacleTable,
                         testing::Combine(testing::Values(30, 60, 144),
                                          testing::Range(0, kObstacleTypeCount)),
                         CaseName);

// At the fastest speed the way down throws the pet off its top; it lands well before here.
constexpr float kPastTheWayDown = 110;

TEST(Ramps, CarryThePetUpOntoAPlatformAndDownAgain) {
    RealRun run;
    for (const bool fast : {false, true}) {
        run.BackToTitle();
        run.PlayRunning();
        run.Runner().timeRunning = fast ? 200 : 0;
        // A way up, a platform and a way down, each ten long, as a level lays them.
        run.PlaceObstacle(Kind::RAMP_BLUE_LONG_UP, {0, 0, 40});
        run.PlaceObstacle(Kind::RAMP_BLUE_LONG_PLATFORM, {0, 0, 50});
        run.PlaceObstacle(Kind::RAMP_BLUE_LONG_DOWN, {0, 0, 60});
        float onPlatform = 0;
        run.Game.RunUntil(
            [&] {
                if (run.Pet().z > 47 && run.Pet().z < 53)
                    onPlatform = std::max(onPlatform, run.Pet().y);
                return run.Pet().z >= kPastTheWayDown || !run.Alive();
            },
            60);
        EXPECT_TRUE(run.Alive()) << (fast ? "fastest" : "slowest");
        EXPECT_NEAR(onPlatform, 1.8f, 0.15f) << "runs along the platform's top";
        EXPECT_NEAR(run.Pet().y, 0, 0.05f) << "and is back on the road";
    }
}

}  // namespace
}  // namespace scenes_test
