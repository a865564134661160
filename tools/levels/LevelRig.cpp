#include "levels/LevelRig.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "TemporaryFolder.h"
#include "engine/Systems.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/dev/AIController.h"
#include "runner/motion/PlayerMovement.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/MainScene.h"
#include "scenes/Scenes.h"
#include "track/Coin.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace tools::levels {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr std::uint64_t kSeed = 20240611;  // every replay draws the same power-ups
// The start cell and one empty straight come before the segment, three empty straights after.
constexpr int kCellsBefore = 2;
constexpr int kStraightsAfter = 3;
constexpr float kStartZ = -5.89f;      // where a run's pet stands until it passes the title's line
constexpr double kEntryGesture = 0.3;  // seconds into the run: the pet moves to its entry lane
// A replay that has not reached the end this long after it should have is stuck.
constexpr double kSlack = 10;
// A coin arc's coins lie within this of the ends of its length.
constexpr float kArcSlack = 0.5f;
// An arc over a plain jump is this long for each unit of run speed, as the track lays it.
constexpr float kArcLengthPerSpeed = 25;
// An autopilot run that lasts this long is stopped: it has shown what it can do.
constexpr double kAutopilotCap = 20 * 60;

GamePlayer& Runner() { return *GamePlayer::m_GamePlayer; }

float PetZ() {
    const engine::Transform* pet = Runner().PlayerTransform();
    return pet ? pet->Position().z : kStartZ;
}

bool AtRest() {
    GamePlayer& runner = Runner();
    const PlayerMovement& movement = *runner.playerMovement;
    return runner.IsOnGround() && movement.m_PlayerSlide <= 0 &&
           movement.m_PlayerJumpVelocity <= 0 &&
           std::abs(movement.m_tilt - movement.m_TargetTilt) < 1e-3f &&
           runner.currentPlayerState == PlayerState::Running;
}

// Seconds of the speed ramp at which the run goes at this speed.
double RampTimeFor(float speed) { return std::clamp((speed - 0.3) / 0.3 * 200, 0.0, 200.0); }

}  // namespace

LevelRig::LevelRig(const std::filesystem::path& levelFolder)
    : m_Scratch(MakeTemporaryFolder("levels")) {
    platform::DataFolder::UseRoot(m_Scratch);
    if (!levelFolder.empty()) {
        const auto into = platform::DataFolder::ResourcesFolder() / "JSON" / "LevelData";
        std::filesystem::create_directories(into);
        for (const char* file : {"ServerData_tiles.json", "ServerData_segments.json"})
            std::filesystem::copy_file(levelFolder / file, into / file,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    platform::Clock::Install(m_Clock);
    engine::Systems::Install();
    Log::SetTerminalLevel(Log::Level::Error);
    SaveData::SetCompletedTutorial(true);
    scenes::RegisterAll();
    engine::World::Instance().LoadNow(scenes::kMainScene);
    Frame();
    m_Level = WZSegmentManager::Segments;
}

LevelRig::~LevelRig() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Scratch, ignored);
}

std::vector<std::shared_ptr<WZSegmentManager::WZSegment>> LevelRig::Segments() const {
    std::vector<std::shared_ptr<WZSegmentManager::WZSegment>> segments;
    for (const auto& [location, list] : m_Level)
        for (const auto& segment : list)
            if (std::ranges::find(segments, segment) == segments.end()) segments.push_back(segment);
    return segments;
}

SegmentSpawnLoc LevelRig::PlaceOf(const WZSegmentManager::WZSegment& segment) const {
    for (const auto& [location, list] : m_Level)
        for (const auto& entry : list)
            if (entry.get() == &segment) return location;
    return SegmentSpawnLoc::Anywhere;
}

float LevelRig::SegmentStart() { return kCellsBefore * stCell::kLength - stCell::kLength / 2; }

float LevelRig::SegmentEnd(const Case& run) {
    return SegmentStart() + float(run.Segment->Definitions.size()) * stCell::kLength;
}

double LevelRig::TimeAt(const Case& run, float z) {
    return (z - kStartZ) / (run.Speed * stCell::kLength);
}

Plan LevelRig::EntryPlan(const Case& run) {
    if (run.EntryLane == 0) return {};
    return {{kEntryGesture,
             run.EntryLane < 0 ? Swipe::SwipeDirection::Left : Swipe::SwipeDirection::Right}};
}

void LevelRig::Frame() {
    m_Clock.Advance(kFrame);
    engine::World::Instance().RunFrame(kFrame);
}

void LevelRig::StartRun(const Case& run) {
    // The track of a case: the segment alone, wherever the chooser looks.
    auto laid = std::make_shared<WZSegmentManager::WZSegment>(*run.Segment);
    for (int i = 0; i < kStraightsAfter; ++i) laid->Definitions.push_back(ZQTile::StraightEmpty());
    laid->TimeUntilNextAllowed = 0;
    laid->MinSpawnDistance = 0;
    laid->MaxSpawnDistance = 0;
    for (auto& [location, list] : WZSegmentManager::Segments) list = {laid};
    WZSegmentManager::HasSortedLists = false;
    WZSegmentManager::ResetData();

    // The run before ends as leaving it from the pause screen would: nothing of it stays.
    if (Runner().PlayerTransform()) Runner().KillPlayer(true, nullptr, true);
    csVelloway::Instance->IsInvincible = false;
    TempData::IsInvincible = false;
    TempData::GameState = GameState::MainMenu;
    engine::Random::Seed(kSeed);
    // The track is dressed as the pet would find it: coin arcs are laid for the run's speed.
    TempData::PlayerRunSpeed = run.Speed;
    csVelloway& controller = *csVelloway::Instance;
    controller.EndGame();
    controller.StartNewGame();
    TempData::IsPaused = false;
    while (TempData::InCutscene) Frame();
    // The pet comes to the segment at the case's speed: the ramp runs on over the lead-in.
    const double leadIn = TimeAt(run, SegmentStart());
    Runner().timeRunning = float(std::max(0.0, RampTimeFor(run.Speed) - leadIn));
}

Replay LevelRig::Run(const Case& run, const Plan& plan) {
    StartRun(run);
    Plan gestures = EntryPlan(run);
    gestures.insert(gestures.end(), plan.begin(), plan.end());
    std::ranges::stable_sort(gestures, {}, &Gesture::Time);

    const float end = SegmentEnd(run);
    const double deadline = TimeAt(run, end) + kSlack;
    std::size_t next = 0;
    Replay replay;
    for (double t = 0; t < deadline; t += kFrame) {
        while (next < gestures.size() && gestures[next].Time <= t + 1e-9)
            Runner().OnSwipeReceived(nullptr, gestures[next++].Direction);
        Frame();
        replay.Time = t + kFrame;
        replay.Z = PetZ();
        if (Runner().currentPlayerState == PlayerState::Dead) {
            replay.DeathAnim = int(Runner().deathAnim);
            replay.Failure = fmt::format("crashed at z {:.1f}", replay.Z - SegmentStart());
            return replay;
        }
        if (replay.Z >= end) {
            replay.Passed = AtRest();
            if (!replay.Passed) replay.Failure = "not at rest at the end";
            return replay;
        }
    }
    replay.Failure = "never reached the end";
    return replay;
}

LevelRig::Jump LevelRig::MeasureJump(float speed) {
    auto flat = std::make_shared<WZSegmentManager::WZSegment>();
    flat->Definitions = {ZQTile::StraightEmpty()};
    const Case run{flat, 0, speed};
    StartRun(run);
    const double takeOff = TimeAt(run, SegmentStart());
    Jump jump;
    bool left = false;
    for (double t = 0; t < takeOff + kSlack; t += kFrame) {
        if (t >= takeOff && !left) {
            Runner().OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
            left = true;
        }
        Frame();
        if (!left) continue;
        const float height = Runner().PlayerTransform()->Position().y;
        if (height > jump.Apex) {
            jump.Apex = height;
            jump.ApexTime = t + kFrame - takeOff;
        }
        if (height <= 0 && t > takeOff + kFrame) {
            jump.AirTime = t + kFrame - takeOff;
            break;
        }
    }
    return jump;
}

LevelRig::ArcPass LevelRig::JumpOverArc(const Case& run, const ZQCoinCurveDefinition& arc,
                                        const Jump& jump, double late) {
    StartRun(run);
    csVelloway& track = *csVelloway::Instance;
    track.IsInvincible = true;
    // The segment comes round again and again behind itself: the first of its cells is the one.
    const auto placed =
        std::ranges::find(track.m_cells, run.Segment->Definitions.front(), &stCell::TileDefinition);
    if (placed == track.m_cells.end()) return {};
    const stCell* cell = placed->get();
    // The arc's coins: those of its curve, in its lane, over its length at this speed.
    const float length = run.Speed * kArcLengthPerSpeed;
    const float middle = cell->CellPosition.z + arc.Position.z + (arc.FromCenter ? 0 : length / 2);
    auto onArc = [&] {
        int count = 0;
        for (const auto& coin : cell->m_Coins)
            count += coin && coin->FromCurve &&
                     std::abs(coin->Position.x - arc.Position.x) < 0.5f &&
                     std::abs(coin->Position.z - middle) <= length / 2 + kArcSlack;
        return count;
    };
    ArcPass pass{onArc(), 0};
    if (pass.Laid == 0) return pass;
    const float last = middle + length / 2;
    Plan gestures = EntryPlan(run);
    bool jumped = false;
    for (double t = 0; t < TimeAt(run, last) + kSlack && PetZ() < last + 2; t += kFrame) {
        if (!gestures.empty() && gestures.front().Time <= t) {
            Runner().OnSwipeReceived(nullptr, gestures.front().Direction);
            gestures.clear();
        }
        const double speed = TempData::PlayerRunSpeed * stCell::kLength;
        if (!jumped && PetZ() >= middle - speed * (jump.ApexTime - late)) {
            Runner().OnSwipeReceived(nullptr, Swipe::SwipeDirection::Up);
            jumped = true;
        }
        Frame();
    }
    pass.Taken = pass.Laid - onArc();
    return pass;
}

void LevelRig::StartAutopilotRun(std::uint64_t seed) {
    GamePlayer& runner = Runner();
    if (!runner.isAI) {
        WZSegmentManager::Segments = m_Level;
        WZSegmentManager::HasSortedLists = false;
        m_Laid.reset();
        runner.isAI = true;
        runner.Owner().AddComponent<AIController>().AIPlayer = &runner;
    }
    if (runner.PlayerTransform()) runner.KillPlayer(true, nullptr, true);
    WZSegmentManager::ResetData();
    TempData::GameState = GameState::MainMenu;
    engine::Random::Seed(seed);
    csVelloway::Instance->EndGame();
    csVelloway::Instance->StartNewGame();
    TempData::IsPaused = false;
}

std::vector<int> LevelRig::AutopilotRuns(int seeds) {
    GamePlayer& runner = Runner();
    csVelloway::Instance->IsInvincible = false;
    std::vector<int> metres;
    for (int seed = 1; seed <= seeds; ++seed) {
        StartAutopilotRun(std::uint64_t(seed));
        for (double t = 0; t < kAutopilotCap && runner.currentPlayerState != PlayerState::Dead;
             t += kFrame)
            Frame();
        metres.push_back(TempData::DistanceThisRun);
    }
    TempData::GameState = GameState::MainMenu;
    return metres;
}

std::vector<LevelRig::Tally> LevelRig::ThreeMinuteRuns(int seeds) {
    csVelloway& track = *csVelloway::Instance;
    track.IsInvincible = true;
    std::vector<Tally> tallies;
    for (int seed = 1; seed <= seeds; ++seed) {
        StartAutopilotRun(std::uint64_t(seed));
        while (TempData::InCutscene) Frame();
        Tally tally;
        const stCell* counted = nullptr;
        for (double t = 0; t < kTallyTime; t += kFrame) {
            Frame();
            const stCell* cell = TempData::PlayerCurrentCell.get();
            if (!cell || cell == counted) continue;
            // A cell is dressed well before the pet gets to it, and has lost nothing yet.
            counted = cell;
            tally.CoinsLaid += int(cell->m_Coins.size());
            tally.PowerUps += int(std::ranges::count_if(cell->PowerUps, [](const auto& powerUp) {
                return powerUp.type != PowerUpType::DailyTaskLetter;
            }));
        }
        tally.Coins = TempData::CoinsCollectedOnRun;
        tallies.push_back(tally);
    }
    track.IsInvincible = false;
    TempData::IsInvincible = false;
    TempData::GameState = GameState::MainMenu;
    return tallies;
}

}  // namespace tools::levels
