#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "journeys/Journey.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "screens/run/MenuPlay.h"
#include "services/AgeVerificationMenu.h"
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

// Plays the tutorial as a new player does: whenever the display asks for a swipe or a double tap,
// that.
// Returns the prompts answered, in order; stops when the tutorial is complete, the pet falls
// or the time runs out.
std::vector<std::string> FollowThePrompts(Journey& game) {
    std::vector<std::string> answered;
    MenuPlay& hud = game.HeadsUp();
    for (double t = 0; t < kTutorialTimeout && !SaveData::CompletedTutorial();
         t += game.Game.FrameTime()) {
        if (!IsAlive(game.Runner().currentPlayerState)) {
            ADD_FAILURE() << "the pet fell on \"" << TileUnderPet() << "\"";
            break;
        }
        const bool asking = hud.tutorial->ActiveInHierarchy();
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

// A fresh install from the program's first scene: the age gate by touch, the tutorial run by the
// swipes and taps its prompts ask for, to its closing words; then the game is closed. The next
// start finds the age and the finished tutorial, opens without the gate and runs no tutorial.
TEST(FirstLaunch, TheGateAndTheTutorialByTouchAreBothBehindThePlayerAfterAQuit) {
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
        game.Play();
        game.SettleIntoRun();
        ASSERT_TRUE(game.Game.RunUntil([] { return !TileUnderPet().empty(); }));
        EXPECT_THAT(TileUnderPet(), testing::Not(testing::StartsWith("Tut")));
    });
    EXPECT_TRUE(nextLaunch);
}

}  // namespace
}  // namespace journeys
