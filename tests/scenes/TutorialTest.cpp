#include <functional>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "screens/run/MenuPlay.h"
#include "track/WZSegmentManager.h"
#include "track/ZQTile.h"
#include "track/stCell.h"

// The first run on the shipped level. Each prompt acts once for the life of the process and the
// tutorial refuses every gesture it did not ask for, so a crash or a second lap of its tiles
// would leave a new player stuck: whatever is swiped, the tutorial must end in its coin sprint.

namespace scenes_test {
namespace {

using Direction = Swipe::SwipeDirection;

// A gesture a player can make on the run: the four swipes, a tap and a double tap.
enum class Gesture { Up, Down, Left, Right, Tap, DoubleTap };

// Far longer than the slowest player: the tutorial takes about two minutes.
constexpr double kGiveUp = 400;

struct Outcome {
    bool Completed = false;
    bool Crashed = false;
    int Laps = 0;  // how often the pet set off on the tutorial's first tile
    double Seconds = 0;
    std::string Where;  // the last tile the pet was on
};

// The tutorial's prompts as the heads-up display words them, and what answers each.
const std::map<std::string, Gesture>& Answers() {
    static const std::map<std::string, Gesture> answers{
        {"Swipe Left To Move!", Gesture::Left},
        {"Swipe Left!", Gesture::Left},
        {"Swipe Right!", Gesture::Right},
        {"Swipe Up To\nJump!", Gesture::Up},
        {"Swipe Up!", Gesture::Up},
        {"Swipe Down To Slide!", Gesture::Down},
        {"Swipe Down!", Gesture::Down},
        {"Double Tap For Rainbow Shield!", Gesture::DoubleTap},
    };
    return answers;
}

class FirstRun : public RealRun {
public:
    explicit FirstRun(std::uint64_t seed)
        : RealRun({.ShippedLevel = true, .TutorialDone = false, .Rig = {.Seed = seed}}) {
        PlayRunning();
    }

    void Make(Gesture gesture) {
        const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                                  float(engine::Screen::Height()) / 2};
        switch (gesture) {
            case Gesture::Tap:
                Game.Tap(middle);
                break;
            case Gesture::DoubleTap:
                Game.Tap(middle);
                Game.Tap(middle);
                break;
            default:
                Swipe(Direction(gesture));
                break;
        }
    }

    // The prompt on the screen, or empty while none shows.
    std::string Prompt() const {
        const MenuPlay* hud = NMenuManager::Manager->m_MenuPlay.Get();
        if (!hud) throw std::logic_error("no heads-up display");
        if (!hud->tutorial || !hud->tutorial->ActiveInHierarchy() || !hud->tutorialText) return {};
        return hud->tutorialText->String();
    }

    // Frames, with `player` asked before each what to do, until the tutorial has ended, the pet
    // has crashed or the run has gone on for far too long.
    Outcome PlayThrough(const std::function<void(FirstRun&)>& player) {
        const ZQTile* first = WZSegmentManager::Segments.at(SegmentSpawnLoc::Tutorial)
                                  .front()
                                  ->Definitions.front()
                                  .get();
        const stCell* cell = nullptr;
        Outcome outcome;
        for (double t = 0; t < kGiveUp; t += Game.FrameTime()) {
            player(*this);
            Game.Frames();
            const stCell* now = TempData::PlayerCurrentCell.get();
            if (now != cell && now && now->TileDefinition.get() == first) ++outcome.Laps;
            cell = now;
            if (cell && cell->TileDefinition) outcome.Where = cell->TileDefinition->Name;
            outcome.Seconds = t;
            if (!Alive()) {
                outcome.Crashed = true;
                break;
            }
            if (SaveData::CompletedTutorial()) {
                outcome.Completed = true;
                break;
            }
        }
        return outcome;
    }
};

// Answers each prompt once: the moment it shows, or once the pet has waited `patience` seconds
// at a standstill for it. A prompt that shows before its gesture is taken refuses this player
// and stays up, and the pet waits for ever.
// The pet creeps up on its stop ever more slowly: this is as good as standing.
constexpr float kStandstill = 0.02f;

std::function<void(FirstRun&)> AnswersPrompts(double patience) {
    return [patience, waited = 0.0, answered = std::string{}](FirstRun& run) mutable {
        const std::string prompt = run.Prompt();
        const auto answer = Answers().find(prompt);
        if (answer == Answers().end()) {
            waited = 0;
            answered.clear();
            return;
        }
        if (TempData::TutorialSpeed < kStandstill) waited += run.Game.FrameTime();
        if (waited < patience || answered == prompt) return;
        answered = prompt;
        waited = 0;
        run.Make(answer->second);
    };
}

std::string Describe(const Outcome& outcome) {
    return fmt::format("completed {}, crashed {}, laps {}, after {:.1f} s on \"{}\"",
                       outcome.Completed, outcome.Crashed, outcome.Laps, outcome.Seconds,
                       outcome.Where);
}

void ExpectCompleted(const Outcome& outcome) {
    EXPECT_TRUE(outcome.Completed && !outcome.Crashed && outcome.Laps == 1) << Describe(outcome);
}

TEST(Tutorial, APlayerWhoAnswersEveryPromptAtOnceEndsItInTheCoinSprint) {
    FirstRun run(1);
    const Outcome outcome = run.PlayThrough(AnswersPrompts(0));
    ExpectCompleted(outcome);
    // The sprint that ended it has handed the track over to the town, and says so.
    EXPECT_EQ(TempData::CurrentSubTheme, enCellSubTheme::Default);
    run.Game.Frames();
    EXPECT_EQ(run.Prompt(), "Great! Let's Keep Running!");
    EXPECT_TRUE(run.Game.Reported("tutorial_complete"));
}

TEST(Tutorial, APlayerWhoWaitsAtEveryPromptAndDoesNothingElseEndsItToo) {
    FirstRun run(2);
    ExpectCompleted(run.PlayThrough(AnswersPrompts(1.5)));
}

// Random gestures at random moments, a few of them close enough to make double taps. Each seed
// is a process of its own, as the prompts act once in a process.
class RandomSwiping : public testing::TestWithParam<int> {};

constexpr int kRandomPlayers = 200;

TEST_P(RandomSwiping, NoGestureCrashesThePetOrSendsItRoundAgain) {
    const auto seed = std::uint64_t(GetParam());
    FirstRun run(seed);
    std::mt19937_64 draw(seed);
    std::uniform_real_distribution<double> pause(0.05, 1.2);
    std::uniform_int_distribution<int> kind(0, int(Gesture::DoubleTap));
    double next = pause(draw);
    ExpectCompleted(run.PlayThrough([&](FirstRun& player) {
        next -= player.Game.FrameTime();
        if (next > 0) return;
        player.Make(Gesture(kind(draw)));
        next = pause(draw);
    }));
}

INSTANTIATE_TEST_SUITE_P(Tutorial, RandomSwiping, testing::Range(1, kRandomPlayers + 1));

}  // namespace
}  // namespace scenes_test
