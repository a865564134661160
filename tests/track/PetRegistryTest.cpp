/*
 * Checks two character registries that sit on one object: what their lookups answer, and how a
 * looked-up entry gains and loses its model. Registering a template under an entry's path is what
 * lets Load succeed, so one entry goes through loading, a repeated Initialize and a clear, while
 * another without a template shows the failure.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/GameRig.h"
#include "support/NamedTemplate.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/TrackFixture.h"

namespace track_test {
namespace {

TEST(PetRegistry, KnowsNinePetsByIdAndLoadsOneModelAtATime) {
    rig::GameRig game;
    engine::GameObject& registries = engine::GameObject::Create("Pets");
    auto& run = registries.AddComponent<SpokeCharaceBikeManager>();
    auto& title = registries.AddComponent<PetTitleCharacterManager>();
    EXPECT_EQ(run.GetCharacter(SpokeCharacterBikeIds::REINDEER, 0)->Path,
              "Characters/Pet/Reindeer");
    EXPECT_EQ(title.GetCharacter(SpokeCharacterBikeIds::SUGAR_LUMP, 0)->Path,
              "Characters/Pony/TitleAnims/SugarLumpTitle");
    EXPECT_EQ(run.GetCharacter(SpokeCharacterBikeIds::kCount, 0), nullptr);
    EXPECT_EQ(run.GetCharacter(0, 1), nullptr);

    engine::Template::Register("Characters/Pony/Misty", rig::NamedTemplate("Misty"));
    // The reference is used again after ClearCharacters, which relies on the clear dropping the
    // models and keeping the entries.
    SpokeCharacterAssetData& misty = *run.GetCharacter(SpokeCharacterBikeIds::MISTY, 0);
    misty.Load();
    ASSERT_TRUE(misty.IsLoaded());
    EXPECT_EQ(misty.ObjectData().Name(), "Misty");
    run.Initialize();  // built once: the loaded entry stays
    EXPECT_TRUE(run.GetCharacter(SpokeCharacterBikeIds::MISTY, 0)->IsLoaded());
    run.ClearCharacters();
    EXPECT_FALSE(misty.IsLoaded());
    // Asking for the model after the clear gives an empty result and writes the log line checked
    // next.
    EXPECT_FALSE(misty.ObjectData());
    EXPECT_TRUE(game.Logged(
        " Returning a GameObject that hasn't yet been loaded! [Characters/Pony/Misty]"));

    SpokeCharacterAssetData& shadow = *title.GetCharacter(SpokeCharacterBikeIds::SHADOW, 0);
    // The test registers no template under this path, so Load leaves the entry unloaded and logs
    // the path.
    shadow.Load();
    EXPECT_FALSE(shadow.IsLoaded());
    EXPECT_TRUE(
        game.Logged(" Issue loading GameObject from path: Characters/Pony/TitleAnims/ShadowTitle"));
}

}  // namespace
}  // namespace track_test
