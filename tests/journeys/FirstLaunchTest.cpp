#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "journeys/Journey.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/AdvertProvider.h"
#include "platform/LocalAdverts.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/ScreenText.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellAdManager.h"
#include "services/ConsentKeys.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"
#include "track/ZQTile.h"
#include "track/stCell.h"

namespace journeys {
namespace {

// Longer than the tutorial takes a player who answers every prompt at once.
constexpr double kTutorialTimeout = 240;

std::string TileUnderPet() {
    const stCell* cell = TempData::PlayerCurrentCell.get();
    return cell && cell->TileDefinition ? cell->TileDefinition->Name : "";
}

// Whether the prompt of a tutorial tile stands from the tile's first frame to its last: all but
// the jump and slide prompts, which wait until the pet is some way in, and the free-move
// stretches, which ask nothing.
bool PromptsThroughout(std::string_view tile) {
    if (!tile.starts_with("Tutorial") || tile.find("FreeMove fill") != std::string_view::npos)
        return false;
    for (std::string_view waits : {"Jumping", "Jumping 2", "Sliding", "Sliding 2"})
        if (tile.ends_with(waits)) return false;
    return true;
}

// Plays the tutorial as a new player does: whenever the display asks for a swipe or a double tap,
// that.
// Returns the prompts answered, in order; stops when the tutorial is complete, the pet falls
// or the time runs out. On the way it checks that no prompt blinks out on a tile that keeps one.
std::vector<std::string> FollowThePrompts(Journey& game) {
    std::vector<std::string> answered;
    MenuPlay& hud = game.HeadsUp();
    int blinks = 0;
    for (double t = 0; t < kTutorialTimeout && !SaveData::CompletedTutorial();
         t += game.Game.FrameTime()) {
        if (!IsAlive(game.Runner().currentPlayerState)) {
            ADD_FAILURE() << "the pet fell on \"" << TileUnderPet() << "\"";
            break;
        }
        const bool asking = hud.tutorial->ActiveInHierarchy();
        if (!asking && PromptsThroughout(TileUnderPet()) && ++blinks == 1)
            ADD_FAILURE() << "no prompt for a frame on \"" << TileUnderPet() << "\"";
        const std::string prompt = asking ? hud.tutorialText->String() : "";
        const auto swipe = SwipeAskedFor(prompt);
        const bool doubleTap = prompt.starts_with("Double Tap");
        if ((swipe || doubleTap) && (answered.empty() || answered.back() != prompt))
            answered.push_back(prompt);
        if (swipe) {
            game.Swipe(*swipe);
        } else if (doubleTap) {
            game.DoubleTap();
        } else {
            game.Game.Frames();
        }
    }
    return answered;
}

// Past every slide and grow that a screen opens with.
constexpr double kSettle = 1;
// Longer than a pet left to itself runs before it meets something.
constexpr double kUntilItFalls = 120;

// After the tutorial the pet is left to run into something: the first revive ever is free, and
// taken; the next fall's offer runs out on its clock, as a player with no gems lets it. The first
// run is always the best yet, and a tap on its screen goes on to the results.
void RunOnToTheResults(Journey& game) {
    MenuResurrection& offer = *game.Menus().m_MenuResurrection;
    ASSERT_TRUE(game.Game.RunUntil([&] { return offer.IsOpen(); }, kUntilItFalls));
    game.Game.Run(kSettle);
    game.TapOn(*offer.ButtonSaveMeBig);
    ASSERT_TRUE(game.Game.RunUntil([&] { return IsAlive(game.Runner().currentPlayerState); }));
    ASSERT_TRUE(game.Game.RunUntil([&] { return offer.IsOpen(); }, kUntilItFalls));
    MenuHighScore& newBest = *game.Menus().m_MenuHighScore;
    ASSERT_TRUE(game.Game.RunUntil([&] { return newBest.IsPanelShowing(); },
                                   MenuResurrection::TIME_ALLOWED + kSettle));
    game.Game.Run(kSettle);
    game.TapOn(*newBest.TapToContinue);
    game.Game.Frames();
    ASSERT_TRUE(game.Menus().m_MenuDeath->IsPanelShowing());
    // The first run's results bring an advert over them, which the player closes by its cross.
    const auto* adverts =
        dynamic_cast<const platform::LocalAdverts*>(&platform::AdvertProvider::Current());
    ASSERT_TRUE(adverts && adverts->Covering());
    game.Game.Tap(
        platform::LocalAdverts::CloseButton({engine::Screen::Width(), engine::Screen::Height()}));
    game.Game.Run(kSettle);
    EXPECT_FALSE(adverts->Covering());
    // The advert network's word that it opened, which lifts the screen's blocker, and that it
    // closed, which brings the banner the buttons rise over, come from its own thread once the
    // game runs again.
    const MenuDeath& results = *game.Menus().m_MenuDeath;
    ASSERT_TRUE(game.Game.RunUntilReplied([&] {
        return !results.screenBlock->ActiveSelf() &&
               game.Game.Logged("Adverts: the interstitial closed");
    }));
    game.Game.Run(kSettle);
    EXPECT_EQ(SaveData::TotalRuns(), 1);
}

// A fresh install from the program's first scene: the age gate by touch, the tutorial run by the
// swipes and taps its prompts ask for, to its closing words, on to the results and home, and out
// by the title's quit prompt. The next start finds the age, the finished tutorial and the run's
// coins and best, opens without the gate and runs no tutorial.
TEST(FirstLaunch, FromTheGateThroughTheTutorialToTheResultsAndOutByTheQuitPromptAllIsKept) {
    const rig::TempFolder save;
    const bool firstLaunch = rig::InFreshProcess([&] {
        Journey game{
            {.AsStored = true, .FromBoot = true, .ShippedLevel = true, .DataRoot = save.Path()}};
        // Everything the program loads on its way in is there, the boot scene's preloads too.
        EXPECT_FALSE(game.Game.Logged("no resource"));
        AgeVerificationMenu& gate = *game.Menus().m_ageVerificationMenu;
        ASSERT_TRUE(gate.mainPanel->ActiveInHierarchy());
        EXPECT_FALSE(gate.continueBtn->Owner().ActiveInHierarchy()) << "no age yet";
        game.PressBack();
        EXPECT_TRUE(gate.mainPanel->ActiveInHierarchy()) << "the gate has no way out but an age";
        game.DragOn(*gate.ageSlider, {0.5f, 0.5f}, {1, 0.5f});
        EXPECT_EQ(gate.ageText->String(), "65+");
        game.TapOn(*gate.continueBtn);
        EXPECT_FALSE(gate.mainPanel->ActiveInHierarchy());
        // The age starts the advert network again, for adverts fit for it, and the interstitial
        // the first results show loads on the network's own thread: on a fast machine the
        // tutorial could be over before it has.
        ASSERT_TRUE(game.Game.RunUntilReplied([&] {
            return PluginInterface::AdsInstance().Interstitial.IsReady() &&
                   std::ranges::count_if(game.Game.LogLines(), [](const auto& line) {
                       return line.Text.find("the advert network has started") != std::string::npos;
                   }) == 2;
        }));

        game.Play();
        game.SettleIntoRun();
        const std::vector<std::string> answered = FollowThePrompts(game);
        ASSERT_TRUE(SaveData::CompletedTutorial()) << "stuck on \"" << TileUnderPet() << "\"";
        EXPECT_THAT(answered, testing::ElementsAre("Swipe Left To Move!", "Swipe Right!",
                                                   "Swipe Up To\nJump!", "Swipe Down To Slide!",
                                                   "Swipe Left!", "Swipe Up!", "Swipe Down!",
                                                   "Double Tap For Rainbow Shield!"));
        EXPECT_TRUE(game.Game.Reported("tutorial_complete"));
        game.Game.Frames();
        EXPECT_TRUE(game.HeadsUp().tutorial->ActiveInHierarchy());
        EXPECT_EQ(game.HeadsUp().tutorialText->String(), "Great! Let's Keep Running!");
        RunOnToTheResults(game);
        MenuDeath& results = *game.Menus().m_MenuDeath;
        EXPECT_GT(SaveData::Coins(), 0) << "the tutorial lays coins in the pet's way";
        EXPECT_EQ(SaveData::Coins(), TempData::CoinsCollectedOnRun);
        EXPECT_EQ(SaveData::BestScore(), std::round(TempData::ScoreThisRun));
        EXPECT_EQ(results.ScoreValue->String(), screens::WithSeparators(TempData::ScoreThisRun));

        // Home, and the quit prompt answered Yes: the program's way out.
        game.TapOn(*results.HomeButton);
        game.Game.Run(kSettle);
        ASSERT_TRUE(game.Menus().m_MenuMain2->IsPanelShowing());
        game.PressBack();
        game.Game.Run(kSettle);
        ASSERT_TRUE(ZQMsgBox::IsShowingDialog()) << "the title asks before it lets the game go";
        game.TapOn(*ZQMsgBox::_Instance->ButtonYes);
        EXPECT_TRUE(engine::World::Instance().QuitRequested());
        game.Quit();
    });
    EXPECT_TRUE(firstLaunch);
    const bool nextLaunch = rig::InFreshProcess([&] {
        Journey game{
            {.AsStored = true, .FromBoot = true, .ShippedLevel = true, .DataRoot = save.Path()}};
        EXPECT_FALSE(game.Menus().m_ageVerificationMenu->IsPanelShowing());
        EXPECT_EQ(platform::PreferenceStore::Shared().GetInt(ConsentKeys::kPlayerAge),
                  AgeVerificationMenu::kMaxAge);
        EXPECT_TRUE(SaveData::CompletedTutorial());
        EXPECT_EQ(SaveData::TotalRuns(), 1);
        EXPECT_GT(SaveData::Coins(), 0);
        EXPECT_GT(SaveData::BestScore(), 0);
        game.Play();
        game.SettleIntoRun();
        ASSERT_TRUE(game.Game.RunUntil([] { return !TileUnderPet().empty(); }));
        EXPECT_THAT(TileUnderPet(), testing::Not(testing::StartsWith("Tut")));
    });
    EXPECT_TRUE(nextLaunch);
}

}  // namespace
}  // namespace journeys
