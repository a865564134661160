#include <algorithm>

#include <gtest/gtest.h>

#include "core/InternetConnectionHandler.h"
#include "core/ScreenOrientationHandler.h"
#include "core/Singleton.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "support/GameRig.h"

namespace {

using engine::GameObject;

struct Jukebox final : Singleton<Jukebox> {
    int SetUps = 0;

protected:
    void Constructor() override { ++SetUps; }
};

int CountLogged(const rig::GameRig& game, std::string_view text) {
    return int(std::count_if(game.LogLines().begin(), game.LogLines().end(),
                             [&](const rig::LogLine& line) { return line.Text == text; }));
}

TEST(Singleton, FirstOfTwoInASceneStaysAndTheOtherGoes) {
    rig::GameRig game;
    engine::SceneManager::Register("Lobby", {.Build = [] {
                                       GameObject::Create("First").AddComponent<Jukebox>();
                                       GameObject::Create("Second").AddComponent<Jukebox>();
                                   }});
    engine::World::Instance().LoadNow("Lobby");
    game.Frames();
    const auto all = Jukebox::FindObjectsOfTypeAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(Jukebox::Instance(), all.front());
    EXPECT_EQ(all.front()->Owner().Name(), "Jukebox");
    EXPECT_EQ(all.front()->SetUps, 1);
    EXPECT_EQ(CountLogged(game, "Created Singleton: Jukebox"), 1);
}

TEST(Singleton, InstanceMakesExactlyOneWhenTheScenesHoldNone) {
    rig::GameRig game;
    EXPECT_FALSE(Jukebox::InstanceExists());
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Jukebox::Instance(), made);
    EXPECT_TRUE(Jukebox::InstanceExists());
    EXPECT_EQ(made->Owner().Name(), "Jukebox");
    EXPECT_EQ(made->SetUps, 1);
    EXPECT_EQ(CountLogged(game, "Created Singleton: Jukebox"), 1);
}

TEST(Singleton, InactiveCopyFoundLaterLosesItsObject) {
    rig::GameRig game;
    GameObject& parked = GameObject::Create("Parked");
    parked.SetActive(false);
    parked.AddComponent<Jukebox>();
    GameObject& spare = GameObject::Create("Spare");
    spare.SetActive(false);
    spare.AddComponent<Jukebox>();
    EXPECT_EQ(&Jukebox::Instance()->Owner(), &parked);
    game.Frames();
    EXPECT_EQ(Jukebox::FindObjectsOfTypeAll().size(), 1u);
}

TEST(Singleton, NothingIsMadeWhileTheGameQuits) {
    rig::GameRig game;
    GameObject::Destroy(&Jukebox::Instance()->Owner());
    engine::World::Instance().RaiseQuit();
    game.Frames();
    EXPECT_EQ(Jukebox::Instance(), nullptr);
    EXPECT_TRUE(Jukebox::FindObjectsOfTypeAll().empty());
}

TEST(InternetConnectionHandler, ReportsTheReachabilitySeenAtEachPoll) {
    rig::GameRig game;
    using platform::Reachability;
    platform::ForceReachability(Reachability::NotReachable);
    std::vector<Reachability> heard;
    InternetConnectionHandler::AddListener([&](Reachability now) { heard.push_back(now); });
    EXPECT_TRUE(InternetConnectionHandler::Instance()->Owner().HiddenInHierarchy());
    // Two changes between polls: only the one standing at the poll is heard.
    platform::ForceReachability(Reachability::ReachableViaLocalAreaNetwork);
    game.Run(1);
    platform::ForceReachability(Reachability::ReachableViaCarrierDataNetwork);
    game.Run(3.1);
    EXPECT_EQ(heard, std::vector{Reachability::ReachableViaCarrierDataNetwork});
    EXPECT_TRUE(InternetConnectionHandler::HasInternet());
    EXPECT_TRUE(game.Logged("Internet changed to: ReachableViaCarrierDataNetwork"));
    game.Run(8);
    EXPECT_EQ(heard.size(), 1u);

    InternetConnectionHandler::RemoveAllListeners();
    platform::ForceReachability(Reachability::NotReachable);
    game.Run(4.1);
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FALSE(InternetConnectionHandler::HasInternet());
}

TEST(ScreenOrientationHandler, HearsTheScreenTurnWithinAFifthOfASecond) {
    rig::GameRig game;
    engine::Screen::Set({.Width = 540, .Height = 960});
    std::vector<platform::ScreenOrientation> heard;
    const auto id = ScreenOrientationHandler::AddListener(
        [&](platform::ScreenOrientation now) { heard.push_back(now); });
    engine::Screen::Set(
        {.Width = 960, .Height = 540, .Orientation = platform::ScreenOrientation::Landscape});
    game.Run(0.25);
    EXPECT_EQ(heard, std::vector{platform::ScreenOrientation::Landscape});
    EXPECT_TRUE(game.Logged("Screen Orientation changed to: Landscape"));
    ScreenOrientationHandler::RemoveListener(id);
    engine::Screen::Set({.Width = 540, .Height = 960});
    game.Run(0.25);
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
