#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "runner/input/Swipe.h"
#include "track/WZSegmentManager.h"
#include "track/ZQTile.h"

namespace tools::levels {

// A swipe the player makes, in seconds after the run got going.
struct Gesture {
    double Time = 0;
    Swipe::SwipeDirection Direction = Swipe::SwipeDirection::None;
};
using Plan = std::vector<Gesture>;

// One way of meeting a segment: from a lane (-1 left, 0 centre, 1 right) at a run speed.
struct Case {
    std::shared_ptr<WZSegmentManager::WZSegment> Segment;
    int EntryLane = 0;
    float Speed = 0.3f;
};

// What one replay of a plan showed.
struct Replay {
    bool Passed = false;
    double Time = 0;    // when the pet crashed, or came to the end of the segment
    float Z = 0;        // where
    int DeathAnim = 0;  // what the crash was, as the obstacle's death animation says
    std::string Failure;
};

// The game scene, headless, on the level the game ships (or another one put in its place),
// replaying gesture plans on the real runner, track and obstacle colliders. A case's track is the
// start cell, one empty straight, the segment and three more empty straights; every replay
// starts a fresh run on it with the same random seed, so a plan always does the same.
class LevelRig {
public:
    // `levelFolder`, when given, holds ServerData_tiles.json and ServerData_segments.json to
    // load instead of the shipped level.
    explicit LevelRig(const std::filesystem::path& levelFolder = {});
    ~LevelRig();
    LevelRig(const LevelRig&) = delete;
    LevelRig& operator=(const LevelRig&) = delete;

    // Every segment of the level, each once, in the order of its places and the file.
    std::vector<std::shared_ptr<WZSegmentManager::WZSegment>> Segments() const;
    SegmentSpawnLoc PlaceOf(const WZSegmentManager::WZSegment& segment) const;

    Replay Run(const Case& run, const Plan& plan);

    // The development autopilot's runs down the whole level, one a seed, each until the pet
    // crashes or a cap of play time: how far each got, in metres.
    std::vector<int> AutopilotRuns(int seeds);

    // What three minutes of a run hold: the autopilot plays them with fatal hits ignored, so
    // every run lasts, and counts what the cells it passes carried and what it collected.
    struct Tally {
        int Coins = 0;      // collected, the coin sprint's too
        int CoinsLaid = 0;  // on the cells passed, the coin sprint's rings among them
        int PowerUps = 0;   // laid on the cells passed: magnets, double scores, double jumps
    };
    static constexpr double kTallyTime = 180;
    std::vector<Tally> ThreeMinuteRuns(int seeds);

    // The runner's own jump from flat ground at a run speed: how high its feet get, when, and
    // how long it is off the ground.
    struct Jump {
        float Apex = 0;
        double ApexTime = 0;
        double AirTime = 0;
    };
    Jump MeasureJump(float speed);

    // One jump over a coin arc of the case's one-tile segment, from the arc's lane, which is the
    // case's entry lane: the pet takes off so that it is highest over the arc's middle, `late`
    // seconds late. The pet goes through obstacles here; only the coins count.
    struct ArcPass {
        int Laid = 0;   // the arc's coins, as laid at the case's speed
        int Taken = 0;  // of them
    };
    ArcPass JumpOverArc(const Case& run, const ZQCoinCurveDefinition& arc, const Jump& jump,
                        double late);

    // The stretch of track the segment lies on in every case.
    static float SegmentStart();
    static float SegmentEnd(const Case& run);
    // When a case's pet reaches z, at its speed: a first guess for where gestures go.
    static double TimeAt(const Case& run, float z);
    // The gesture that takes the pet from the centre lane into the case's entry lane.
    static Plan EntryPlan(const Case& run);
    // Seconds after the segment began before its first gesture may come: the one before it can
    // have come this late in the segment before.
    static constexpr double kJunctionGap = 0.125;

private:
    void StartRun(const Case& run);
    void StartAutopilotRun(std::uint64_t seed);
    void Frame();

    std::filesystem::path m_Scratch;
    platform::DrivenClock m_Clock;
    std::map<SegmentSpawnLoc, WZSegmentManager::SegmentList> m_Level;
    std::shared_ptr<const Case> m_Laid;  // the case the track is laid for
};

}  // namespace tools::levels
