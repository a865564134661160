/*
 * Looks up settings by slash-separated path in Keys.json and checks that one advert manager
 * outlives the scenes that ask for it. A settings test that needs its own values writes Keys.json
 * before the first lookup, since that lookup reads the file and later ones answer from what it
 * read. A path that leads nowhere gives an empty string instead of a failure.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"
#include "support/GameRig.h"

namespace {

constexpr const char* kKeys = R"({
    "BaseLibrary": {"AndroidPackage": "com.example.pony"},
    "HouseAds": {"AndroidLink": "http://127.0.0.1:9/ads", "Depth": {"Three": 3}},
    "Secret": "s3cr3t-token"
})";

TEST(Settings, PathsStepIntoMembersAndUnsetPathsReadEmpty) {
    rig::GameRig game;
    game.WriteResource("Keys.json", kKeys);
    EXPECT_EQ(PluginInterface::GetKey("HouseAds/AndroidLink"), "http://127.0.0.1:9/ads");
    EXPECT_EQ(PluginInterface::GetPackageName(), "com.example.pony");
    // The leaf is the number 3 in the document, and the lookup hands it back as text.
    EXPECT_EQ(PluginInterface::GetKey("HouseAds/Depth/Three"), "3");
    // The paths cover an absent leaf, an absent parent, a step past a string, an empty path and a
    // trailing slash after a string.
    for (const char* unset :
         {"HouseAds/Missing", "Nothing/AndroidLink", "HouseAds/AndroidLink/x", "", "Secret/"})
        EXPECT_EQ(PluginInterface::GetKey(unset), "") << unset;
    EXPECT_FALSE(game.Logged("s3cr3t")) << "the settings hold the services' ids and tokens";
}

TEST(Settings, TheResourceIsReadOnceAtTheFirstLookup) {
    rig::GameRig game;
    game.WriteResource("Keys.json", kKeys);
    EXPECT_EQ(PluginInterface::GetPackageName(), "com.example.pony");
    game.WriteResource("Keys.json", R"({"BaseLibrary": {"AndroidPackage": "changed"}})");
    EXPECT_EQ(PluginInterface::GetPackageName(), "com.example.pony");
}

TEST(Settings, AnUnreadableDocumentLeavesEverySettingUnset) {
    rig::GameRig game;
    game.WriteResource("Keys.json", R"({"BaseLibrary": {"AndroidPackage": )");
    EXPECT_EQ(PluginInterface::GetPackageName(), "");
    EXPECT_EQ(PluginInterface::GetKey("HouseAds/AndroidLink"), "");
}

TEST(Settings, TheShippedSettingsSendNothingOffTheMachine) {
    rig::GameRig game;
    EXPECT_FALSE(PluginInterface::GetPackageName().empty());
    EXPECT_EQ(PluginInterface::GetKey("HouseAds/AndroidLink"), "");
}

TEST(ServiceHub, EveryScenesReachesTheSameAdvertManagerUntilItIsDestroyed) {
    rig::GameRig game;
    engine::SceneManager::Register("One", {.Build = [] {}});
    engine::SceneManager::Register("Two", {.Build = [] {}});
    engine::World::Instance().LoadNow("One");
    auto* first = &PluginInterface::AdsInstance();
    engine::World::Instance().LoadNow("Two");
    game.Frames();
    EXPECT_EQ(&PluginInterface::AdsInstance(), first);
    EXPECT_EQ(first->Owner().Name(), "BrackwellAdManager");

    // Once the owner is destroyed and frames have run, the next AdsInstance call must build a new
    // manager, and that one must in turn stay the shared instance.
    engine::GameObject::Destroy(&first->Owner());
    game.Frames();
    auto* fresh = &PluginInterface::AdsInstance();
    game.Frames();
    EXPECT_TRUE(fresh->Owner().ActiveInHierarchy());
    EXPECT_EQ(&PluginInterface::AdsInstance(), fresh);
}

}  // namespace
