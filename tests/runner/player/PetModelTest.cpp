/*
 * Saved purchases and the chosen items are turned into a visible pet here, and the result is read
 * back from the runner's lists and the pet's slots. FillCatalogue gives the runner its item lists,
 * and has to run before anything is dressed or marked as owned, since both go by list index. The
 * save data is shared static state, so the last test uses two fresh processes with one data folder
 * between them.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "runner/pet/PetDressing.h"
#include "runner/support/RunStage.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace {

using Item = CharacterAttachments;
using runnertest::RunStage;

// The full catalogue, as the game scene lists it: 23 tails, 17 saddles with the empty one first,
// 8 manes.
void FillCatalogue(GamePlayer& runner) {
    // The kind repeats every three items: index 4 gives 4 % 3 = 1, the second kind, and index 5
    // gives 2, the third. Saddle 0 is the exception and is empty. Each item gets a material of its
    // own, so a slot's material tells which item it shows.
    const auto make = [](Item::AttachmentType kind, int index) {
        auto item = std::make_shared<Item>();
        item->Attachment = kind;
        item->Tail = Item::TailType(index % 3);
        item->Saddle = index == 0 ? Item::SaddleType::SaddleEmpty : Item::SaddleType(index % 3);
        item->thisMat = std::make_shared<engine::Material>();
        return item;
    };
    // Items are appended, so the lists must start empty for a position to match its index in the
    // save.
    for (int i = 0; i < SaveData::kTailCount; ++i)
        runner.TailAttachments.push_back(make(Item::AttachmentType::Tails, i));
    for (int i = 0; i < SaveData::kSaddleCount; ++i)
        runner.SaddleAttachments.push_back(make(Item::AttachmentType::Saddles, i));
    for (int i = 0; i < SaveData::kManeCount; ++i)
        runner.ManeAttachments.push_back(make(Item::AttachmentType::Mane, i));
}

TEST(PetModel, EveryBoughtItemOfTheCatalogueIsOwnedWhenTheSceneWakes) {
    RunStage::Options options;
    options.SetUp = [](GamePlayer& runner) {
        FillCatalogue(runner);
        // The last index of each list is among the unlocked ones (22 of 23 tails, 16 of 17
        // saddles, 7 of 8 manes), which would catch a loop that stops one short.
        for (int tail : {3, 9, 22}) SaveData::SetTailUnlocked(tail, true);
        for (int saddle : {2, 6, 16}) SaveData::SetSaddleUnlocked(saddle, true);
        SaveData::SetManeUnlocked(7, true);
        SaveData::SetCurrentSaddle(16);
    };
    RunStage run{options};
    const GamePlayer& runner = *run.runner;
    // Every index is checked, so an item owned by mistake fails too. Item 0 is expected to be
    // owned without having been unlocked above.
    for (int tail = 0; tail < SaveData::kTailCount; ++tail)
        EXPECT_EQ(runner.TailAttachments[std::size_t(tail)]->isOwned,
                  tail == 0 || tail == 3 || tail == 9 || tail == 22)
            << "tail " << tail;
    for (int saddle = 0; saddle < SaveData::kSaddleCount; ++saddle)
        EXPECT_EQ(runner.SaddleAttachments[std::size_t(saddle)]->isOwned,
                  saddle == 0 || saddle == 2 || saddle == 6 || saddle == 16)
            << "saddle " << saddle;
    EXPECT_TRUE(runner.ManeAttachments[7]->isOwned);
    EXPECT_EQ(runner.CurrentSaddleAttachment, 16);
    EXPECT_EQ(runner.CurrentSaddleAttachmentInMenu, 16);
}

TEST(PetModel, TheMenuPetIsKeptForTheSamePetAndCostumeAndRebuiltForAnother) {
    RunStage run;
    run.StartRunning();
    run.runner->SendToDeathMenu();
    run.EndRun();
    run.runner->CreateCharacterModel(true);
    // Kept as a plain pointer to compare identities: the same address means the pet was not
    // rebuilt. After the change of character it is only compared, not followed.
    engine::GameObject* menuPet = run.runner->m_PlayerObject.Get();
    ASSERT_NE(menuPet, nullptr);
    EXPECT_NEAR(menuPet->GetTransform().LocalEulerAngles().y, 70, 1e-3);
    run.runner->CreateCharacterModel(true);
    EXPECT_EQ(run.runner->m_PlayerObject.Get(), menuPet);

    SaveData::SetCurrentCharacter(3);
    run.runner->CreateCharacterModel(true);
    EXPECT_NE(run.runner->m_PlayerObject.Get(), menuPet);
    // The lookup by name comes after a frame has run and must give the new pet; an old one left in
    // the scene could be found in its place.
    run.game.Frames();
    EXPECT_EQ(engine::GameObject::Find("TestPet"), run.runner->m_PlayerObject.Get());
}

TEST(PetModel, AnEmptySaddleShowsNoSaddleAndATailShowsOneTail) {
    rig::GameRig game;
    auto& runnerObject = engine::GameObject::Create("Runner");
    GamePlayer& runner = runnerObject.AddComponent<GamePlayer>();
    FillCatalogue(runner);
    auto& pet = engine::GameObject::Create("Pet");
    auto& slots = pet.AddComponent<AttachmentManager>();
    engine::Handle<engine::MeshRenderer>* all[] = {&slots.Tail1,   &slots.Tail2,   &slots.Tail3,
                                                   &slots.Saddle1, &slots.Saddle2, &slots.Saddle3,
                                                   &slots.Mane};
    // Each slot needs an object of its own, because a slot counts as shown when its owner is
    // active. With a shared owner they would all show and hide together.
    for (auto* slot : all)
        *slot = &engine::GameObject::Create("Slot", &pet.GetTransform())
                     .AddComponent<engine::MeshRenderer>();
    const auto shown = [&](const engine::Handle<engine::MeshRenderer>& slot) {
        return slot->Owner().ActiveSelf();
    };

    runner.CurrentSaddleAttachment = 0;  // the empty saddle
    runner.CurrentTailAttachment = 4;    // a second-kind tail
    DressPet(slots, runner, false);
    EXPECT_FALSE(shown(slots.Saddle1) || shown(slots.Saddle2) || shown(slots.Saddle3));
    EXPECT_TRUE(shown(slots.Tail2));
    EXPECT_FALSE(shown(slots.Tail1) || shown(slots.Tail3));
    EXPECT_EQ(slots.Tail2->GetMaterial(), runner.TailAttachments[4]->thisMat);
    EXPECT_TRUE(shown(slots.Mane));

    // The worn choices are still saddle 0 and tail 4, so Saddle3 and Tail1 can only show if the
    // menu's own choices are the ones read.
    runner.CurrentSaddleAttachmentInMenu = 5;  // previewed in the menu: a third-kind saddle
    DressPet(slots, runner, true);
    EXPECT_TRUE(shown(slots.Saddle3));
    EXPECT_TRUE(shown(slots.Tail1));  // the menu's tail is still the first
}

TEST(PetModel, QuittingDuringATrialRunGivesThePlayerTheirOwnPetBack) {
    const rig::TempFolder shared;
    ASSERT_TRUE(rig::InFreshProcess([&] {
        RunStage::Options options;
        options.Rig.DataRoot = shared.Path();
        RunStage run{options};
        SaveData::SetCurrentCharacter(2);
        // The player's own pet, 2, is noted before the trial replaces it with 6; that note is what
        // the quit has to go back to.
        run.runner->NonTrialCharacterID = 2;  // as the pet selection's trial does
        run.runner->CharacterTrialRun = true;
        SaveData::TryCharacter(6);
        run.StartRunning();
        // Quitting is raised before the save, so that what it restores is what reaches the disk.
        engine::World::Instance().RaiseQuit();
        SaveData::SaveAll();  // the app flushes the store as it quits
    }));
    // A new process has no memory of the first, so the pet it reports comes through the shared
    // folder.
    EXPECT_TRUE(rig::InFreshProcess([&] {
        rig::GameRig::Options options;
        options.DataRoot = shared.Path();
        rig::GameRig game{options};
        EXPECT_EQ(SaveData::CurrentCharacter(), 2);
    }));
}

}  // namespace
