#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "journeys/Journey.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "runner/GamePlayer.h"
#include "save/Mission.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace journeys {
namespace {

// Long enough for the run to be well under way, and the pause button with it.
constexpr double kPauseButtonTimeout = 30;
// A run that stands still stays within this of where it stopped.
constexpr float kStill = 1e-4f;

// A run under way with the pause button up, as a player sees it a few seconds in.
void RunUntilPausable(Journey& game) {
    game.Play();
    game.SettleIntoRun();
    const auto pausable = [&] {
        return TempData::DistanceThisRun >= MenuPlay::kPauseButtonDistance &&
               game.HeadsUp().PauseButton->Owner().ActiveInHierarchy();
    };
    ASSERT_TRUE(game.Game.RunUntil(pausable, kPauseButtonTimeout)) << "the run never got going";
}

// Taps resume and watches the count-down to its end: the digits it showed, and whether the pet
// stood still through it.
struct CountDown {
    std::vector<std::string> Digits;
    bool PetStoodStill = true;
};

CountDown Resume(Journey& game) {
    CountDown seen;
    const float stoppedAt = game.PetZ();
    game.TapOn(*game.Pause().ResumeButton);
    const engine::ui::Sprite& label = *game.HeadsUp().ResumeCountdownLabel;
    EXPECT_TRUE(game.Game.RunUntil([&] {
        if (label.Owner().ActiveInHierarchy() &&
            (seen.Digits.empty() || seen.Digits.back() != label.SpriteName()))
            seen.Digits.push_back(label.SpriteName());
        if (TempData::IsPaused && std::abs(game.PetZ() - stoppedAt) > kStill)
            seen.PetStoodStill = false;
        return !TempData::IsPaused && TempData::GameState == GameState::Playing;
    }));
    return seen;
}

bool RunsOn(Journey& game) {
    const float from = game.PetZ();
    game.Game.Run(0.5);
    return game.PetZ() > from + 1;
}

TEST(PauseJourney, ThePauseButtonStopsThePetAndResumeCountsThreeTwoOneBeforeItRunsOn) {
    Journey game{{}};
    RunUntilPausable(game);
    game.TapOn(*game.HeadsUp().PauseButton);
    game.Game.Run(0.5);  // the pause screen's slide-in
    ASSERT_TRUE(game.Pause().IsPanelShowing());
    EXPECT_EQ(TempData::GameState, GameState::Pause);
    const float stoppedAt = game.PetZ();
    game.Game.Run(3);
    EXPECT_NEAR(game.PetZ(), stoppedAt, kStill) << "the pet ran on under the pause screen";
    EXPECT_TRUE(game.Pause().HomeButton->Owner().ActiveInHierarchy());

    const CountDown seen = Resume(game);
    EXPECT_THAT(seen.Digits, testing::ElementsAre("3", "2", "1"));
    EXPECT_TRUE(seen.PetStoodStill) << "the pet ran during the count-down";
    EXPECT_FALSE(game.Pause().IsPanelShowing());
    EXPECT_TRUE(RunsOn(game));
    EXPECT_TRUE(game.HeadsUp().PauseButton->Owner().ActiveInHierarchy())
        << game.HeadsUp().PauseButton->Owner().ActiveSelf() << game.HeadsUp().IsPanelShowing()
        << game.Menus().MenuStack.size() << int(TempData::GameState) << " "
        << TempData::DistanceThisRun << " " << game.PetZ();
}

TEST(FocusJourney, LosingFocusMidRunPausesItAndItWaitsForResumeWhenFocusReturns) {
    Journey game{{}};
    RunUntilPausable(game);
    engine::World& world = engine::World::Instance();
    world.RaiseFocus(false);  // as the window reports it
    game.Game.Run(0.5);
    ASSERT_TRUE(game.Pause().IsPanelShowing());
    const float stoppedAt = game.PetZ();
    world.RaiseFocus(true);
    game.Game.Run(3);
    EXPECT_TRUE(game.Pause().IsPanelShowing()) << "the player has not said to go on";
    EXPECT_NEAR(game.PetZ(), stoppedAt, kStill) << "the pet ran on when the focus came back";

    const CountDown seen = Resume(game);
    EXPECT_THAT(seen.Digits, testing::ElementsAre("3", "2", "1"));
    EXPECT_TRUE(seen.PetStoodStill);
    EXPECT_TRUE(RunsOn(game));
}

// A road that a wall of post boxes closes across all three lanes.
constexpr std::string_view kWallTiles = R"({"Tiles": [{"Name": "Road", "Type": "Run"},
    {"Name": "Wall", "Type": "Run", "Obstacles": [
      {"type": "POST_BOX", "locationNodes": ["-1.5,0,0"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"},
      {"type": "POST_BOX", "locationNodes": ["0,0,0"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"},
      {"type": "POST_BOX", "locationNodes": ["1.5,0,0"], "activationDistance": "0",
       "rotationActivationDistance": "0", "speed": "0"}]}]})";
constexpr std::string_view kWallSegments = R"({"Segments": [{"Name": "Walled",
    "Tiles": ["Road", "Wall"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
    "TimeUntilNextAllowed": "0"}]})";

// The revive offer waits for the player: losing the focus while it shows pushes no pause screen
// over it, and the free first revive, tapped after the focus is back, sends the pet on.
TEST(FocusJourney, LosingFocusWhileTheReviveOfferWaitsPausesNothingAndTheReviveRunsOn) {
    Journey game{{.Tiles = std::string{kWallTiles}, .Segments = std::string{kWallSegments}}};
    SaveData::SetCompletedResTutorial(false);  // so the first revive is the free one
    game.Play();
    game.SettleIntoRun();
    MenuResurrection& offer = *game.Menus().m_MenuResurrection;
    ASSERT_TRUE(game.Game.RunUntil([&] { return offer.IsOpen(); }, 60)) << "the pet never fell";
    game.Game.Run(0.5);
    engine::World& world = engine::World::Instance();
    world.RaiseFocus(false);
    game.Game.Frames();
    EXPECT_FALSE(game.Pause().IsPanelShowing());
    EXPECT_EQ(game.Menus().TopMenu(), static_cast<IMenu*>(&offer));
    world.RaiseFocus(true);
    game.Game.Run(1);
    ASSERT_TRUE(offer.IsOpen());
    game.TapOn(*offer.ButtonSaveMeBig);
    ASSERT_TRUE(game.Game.RunUntil([&] { return IsAlive(game.Runner().currentPlayerState); }));
    ASSERT_TRUE(game.Game.RunUntil([] { return TempData::GameState == GameState::Playing; }));
    game.Game.Run(0.5);  // the revive lays a fresh track and puts the pet at its start
    EXPECT_TRUE(RunsOn(game));
    EXPECT_FALSE(game.Pause().IsPanelShowing());
}

TEST(MissionJourney, ASkipOnThePauseScreenCostsExactlyItsPriceAndOutlivesTheGame) {
    const rig::TempFolder save;
    const bool played = rig::InFreshProcess([&] {
        Journey game{{.DataRoot = save.Path()}};
        RunUntilPausable(game);
        game.TapOn(*game.HeadsUp().PauseButton);
        game.Game.Run(0.5);
        MissionTabObject& row = game.Pause().missionPanel->MissionTabs[0];
        Mission& mission = *row.currentMission;
        ASSERT_LT(mission.Progress(), float(mission.Goal()));
        const int price = mission.Cost();
        EXPECT_EQ(row.costTxt->String(), std::to_string(price));

        SaveData::SetCoins(price - 1);
        game.TapOn(*row.SkipMissionButton);
        MenuNotEnoughCoins& short1 = *game.Menus().m_MenuNotEnoughCoins;
        EXPECT_TRUE(short1.IsPanelShowing());
        EXPECT_EQ(short1.Cost(), 1);
        EXPECT_EQ(SaveData::Coins(), price - 1);
        EXPECT_LT(mission.Progress(), float(mission.Goal()));
        game.Game.Run(0.5);  // the pop-up's grow
        game.TapOn(*short1.ButtonClose);
        game.Game.Run(0.5);
        EXPECT_FALSE(short1.IsPanelShowing());
        EXPECT_TRUE(game.Pause().IsPanelShowing());

        SaveData::SetCoins(price);
        game.TapOn(*row.SkipMissionButton);
        EXPECT_EQ(SaveData::Coins(), 0);
        EXPECT_GE(mission.Progress(), float(mission.Goal()));
        EXPECT_EQ(row.Skip->String(), "COMPLETE");
        EXPECT_TRUE(row.completeTick->ActiveInHierarchy());
        // The game is killed here, without a quit: the skip put itself on the disk.
    });
    EXPECT_TRUE(played);
    const bool restarted = rig::InFreshProcess([&] {
        Journey game{{.AsStored = true, .DataRoot = save.Path()}};
        EXPECT_EQ(SaveData::Coins(), 0);
        Mission::UpdateCurrentMissionSet();
        const Mission& mission = Mission::MissionList[std::size_t(Mission::CurrentMissionA)];
        EXPECT_GE(mission.Progress(), float(mission.Goal()));
    });
    EXPECT_TRUE(restarted);
}

}  // namespace
}  // namespace journeys
