/*
 * Tests the two screens that follow a run, the new best and the results, by building a whole
 * stage, ending a run and reading what the screens show. A test first writes the run's outcome
 * into the static TempData and SaveData, then asks the menu manager for a screen, lets game time
 * pass, and taps or presses back. The checks look at texts, pet models, the menu stack, sounds and
 * adverts. Much of the state is static and shared by the whole program, so values go in before the
 * screen is asked for, and several tests set flags back by hand when done.
 */
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuCustomise.h"
#include "menus/store/MenuShop.h"
#include "platform/DataFolder.h"
#include "platform/Reachability.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/CharacterAttachments.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/PetTemplates.h"
#include "screens/ScreenStage.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuHighScore.h"
#include "screens/run/MenuResurrection.h"
#include "screens/title/MenuMain2.h"
#include "services/BrackwellAdManager.h"
#include "services/NativeManager.h"
#include "services/ZQConsentForm.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "services/rating/Rate1.h"
#include "support/AdvertNetwork.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/csVelloway.h"

namespace {

using testing::ElementsAre;

// The manager is looked up on each call and not kept, because every test builds its own stage and
// a stored reference could point into an earlier one.
NMenuManager& Menus() { return *NMenuManager::Manager; }

// The interface with what the two screens build their pets from: both pet registries and the
// runner with the cosmetic catalogue.
screenstage::Setup WithPets(scenes::ShieldLook shield = {}) {
    screenstage::Setup setup;
    // The look is moved into the closure, which keeps its own copy: the callback can then run
    // after WithPets has returned and its parameter is gone.
    setup.extra = [shield = std::move(shield)] {
        // With a shield the run models are the game's own, each under its shield's bubble.
        scenes::RegisterPetModels(shield);
        engine::GameObject& pets = engine::GameObject::Create("Pets");
        pets.AddComponent<SpokeCharaceBikeManager>();
        pets.AddComponent<PetTitleCharacterManager>();
        engine::GameObject& holder = engine::GameObject::Create("Runner");
        // The holder is off while the runner is added, given its catalogue and made the current
        // GamePlayer. It is switched on last, so whatever its activation sets going finds the
        // catalogue and the static pointer already in place.
        holder.SetActive(false);
        GamePlayer& runner = holder.AddComponent<GamePlayer>();
        scenes::DressRunnerCatalogue(runner);
        GamePlayer::m_GamePlayer = &runner;
        holder.SetActive(true);
    };
    return setup;
}

// A house-advert feed with one full-screen advert, as a download leaves it.
void StockFullScreenAdvert() {
    platform::DataFolder::CreateFolder("HouseAds");
    // The feed is written to the cache file before the adverts are asked to load, and the
    // downloaded flag is then set by hand, so the tests need no server to have a full-screen
    // advert at hand.
    platform::DataFolder::WriteFile(
        PluginInterface::ZQHouseAdManager::kCacheFile,
        R"(<?xml version="1.0" encoding="us-ascii"?><feed publisher="Scamperly">)"
        R"(<container name="INTERSTITIAL"><ad slotid="INTERSTITIAL_1" updatetime="3" )"
        R"(adurl="com.scamperly.puddlehop" imgurl="" hd="true" x="0" y="0" active="1"/>)"
        R"(</container></feed>)");
    auto& houseAds = PluginInterface::HouseAdInstance();
    houseAds.GetXMLFromServer(false);
    houseAds.downloaded = true;
}

// A stage with both end screens at hand, plus the steps the tests repeat. The order of the members
// matters: they are initialised as declared, and death and best are found through the menu
// manager, which needs the stage to be up. Moving stage below them would dereference a manager
// that isn't there yet.
struct Results {
    explicit Results(scenes::ShieldLook shield = {}) : stage{WithPets(std::move(shield))} {}
    screenstage::ScreenStage stage;
    MenuDeath& death = *Menus().m_MenuDeath;
    MenuHighScore& best = *Menus().m_MenuHighScore;

    // A run has just ended: the results come up as the runner's end of a run brings them.
    void EndRun(float score = 0, int distance = 0, int coins = 0) {
        // The outcome is stored before the screen is asked for, because the texts are filled in as
        // it comes up. The time run afterwards is the slide's length plus a tenth of a second, so
        // on return the panel stands still and its buttons can be tapped.
        TempData::ScoreThisRun = score;
        TempData::DistanceThisRun = distance;
        TempData::CoinsCollectedOnRun = coins;
        TempData::GameState = GameState::Death;
        Menus().OnDeathMenuShow();
        stage.game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    }
    // The scene's fourth run, online, with a full-screen advert in the feed.
    void EndRunUnderTheHouseAdvert() {
        platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
        StockFullScreenAdvert();
        // Two counters are set up here. The total of 10 keeps clear of the install's third run,
        // which would bring the rating prompt. GameCount goes one short of the advert's turn
        // because the showing itself adds one: from 3 it becomes 4, and the house advert is due.
        SaveData::SetTotalRuns(10);
        death.GameCount = MenuDeath::kHouseAdvertTurn - 1;
        EndRun();
    }
    // Lifts the forced reachability, so a test that went offline doesn't leave the next one
    // without a network.
    ~Results() { platform::ForceReachability(std::nullopt); }
    // Leaves the results the way the home button does, without a track to end.
    void Leave() {
        Menus().PopMenu(false);
        stage.game.Frames();
    }
    // A missing object counts as not shown, so callers can pass the result of Get() unchecked. An
    // object that is on under a parent that is off isn't shown either.
    static bool Shown(const engine::GameObject* object) {
        return object && object->ActiveInHierarchy();
    }
};

// EndRun isn't used for the first showing, since the texts must be right before a single frame has
// run. The score is rounded and not cut off: 1234.6 reads 1,235, where truncation would give
// 1,234.
TEST(EndOfRun, ShowsTheRunsCountsWithSeparatorsOnceTheSlideStarts) {
    Results results;
    TempData::ScoreThisRun = 1234.6f;
    TempData::DistanceThisRun = 1500;
    TempData::CoinsCollectedOnRun = 12;
    Menus().OnDeathMenuShow();
    EXPECT_EQ(results.death.ScoreValue->String(), "1,235");
    EXPECT_EQ(results.death.DistanceValue->String(), "1,500m");
    EXPECT_EQ(results.death.CoinsValue->String(), "12");
    // The title reported itself when the stage opened; the results report once.
    EXPECT_THAT(results.stage.Reported("screen_shown", "screen"),
                testing::ElementsAre("Main", "Run_Finished"));
    // Seven digits still fit their rows.
    results.Leave();
    // The score travels as a float, which holds whole numbers exactly up to 16,777,216, so
    // 9,876,543 arrives with no digit changed.
    results.EndRun(9'876'543, 1'234'567, 7'654'321);
    EXPECT_EQ(results.death.ScoreValue->String(), "9,876,543");
    EXPECT_EQ(results.death.DistanceValue->String(), "1,234,567m");
}

TEST(EndOfRun, EveryShowingCountsOneRunAndFlushesIt) {
    Results results;
    // Leaving between the runs makes each EndRun a fresh showing. The saved total and the scene's
    // own GameCount both start from zero here, so they move together; other tests set them apart.
    for (int run = 1; run <= 3; ++run) {
        results.EndRun();
        EXPECT_EQ(SaveData::TotalRuns(), run);
        EXPECT_EQ(results.death.GameCount, run);
        results.Leave();
    }
}

// The advert each run of a scene's life brings, once the network has one of each ready.
struct AdvertTurn {
    // The first two fields are what a showing was given, the rest what it brought. The total is
    // the one before the run: the showing adds one, so 2 here stands for the install's third run.
    // The values are filled in by position, so the order of the fields matters.
    int totalRunsBefore;
    bool online;
    bool interstitial, housedAdvert, ratingPrompt, banner;
};

TEST(EndOfRun, TheThirdRunAsksForARatingAndOtherwiseThreeRunsInFourBringAnInterstitial) {
    Results results;
    rig::AdvertNetwork network;
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    // The interstitial checks below mean nothing without a loaded network, so the test stops here
    // if it fails to start.
    ASSERT_TRUE(network.StartAndLoad(results.stage.game));
    StockFullScreenAdvert();
    csVelloway::isOnline = true;
    engine::GameObject* rate = results.death.Rate1.Get();
    ASSERT_NE(rate, nullptr) << "the screen finds the scene's rating prompt";

    // Plays one run from start to finish and reports what came up with it. The interstitial has to
    // be ready before the run ends, so that its absence afterwards is the screen's choice and not
    // a slow network.
    auto showing = [&](int totalRuns, bool online) {
        platform::ForceReachability(online ? platform::Reachability::ReachableViaLocalAreaNetwork
                                           : platform::Reachability::NotReachable);
        SaveData::SetTotalRuns(totalRuns);
        auto& ads = PluginInterface::AdsInstance();
        EXPECT_TRUE(results.stage.game.RunUntilReplied([&] { return ads.Interstitial.IsReady(); }));
        results.EndRun();
        // Everything is read before the clearing up below, which closes the very things being
        // looked at.
        const AdvertTurn seen{totalRuns,
                              online,
                              network->Covering() == platform::AdFormat::Interstitial,
                              Results::Shown(results.death.fullScreenHouseAd.Get()),
                              Results::Shown(rate),
                              results.death.showBanner};
        if (seen.interstitial) network.TapClose(results.stage.game);
        network.Settle(results.stage.game);
        // The prompt and the house advert are put away by hand, whether or not they came up.
        // Otherwise one left over from this run would be counted as brought by the next.
        rate->SetActive(false);
        results.death.fullScreenHouseAd->SetActive(false);
        results.Leave();
        return seen;
    };
    // The scene's first run is the install's third: the rating, and the banner kept.
    const AdvertTurn third = showing(2, true);
    EXPECT_TRUE(third.interstitial && third.ratingPrompt && third.banner);
    EXPECT_FALSE(third.housedAdvert);
    // The showing above was the scene's first, so the loop's count matches GameCount. With the
    // house advert on every fourth run, runs 2, 3, 5, 6 and 7 bring the interstitial and run 4 the
    // house advert. Run 8 is a house turn too, but offline, so it brings neither.
    for (int count = 2; count <= 8; ++count) {
        const bool online = count != 8;
        // The total is set back to 10 every time, so none of these runs is the install's third,
        // while GameCount goes on rising and alone decides whose turn it is.
        const AdvertTurn turn = showing(10, online);
        const bool houseTurn = count % MenuDeath::kHouseAdvertTurn == 0;
        EXPECT_EQ(turn.interstitial, !houseTurn) << "run " << count << " of the scene";
        EXPECT_EQ(turn.housedAdvert, houseTurn && online) << "run " << count;
        EXPECT_FALSE(turn.ratingPrompt || turn.banner) << "run " << count;
    }
    // Once rated, the third run brings the interstitial alone.
    PluginInterface::NativeInstance().hasRated = true;
    // The total is 2 again, the value that brought the prompt on the first showing, so it is
    // hasRated that keeps it away now.
    const AdvertTurn rated = showing(2, true);
    EXPECT_FALSE(rated.ratingPrompt);
}

TEST(EndOfRun, BackClosesTheHouseAdvertAndGoesHomeInTheSamePressButNotUnderTheConsentForm) {
    Results results;
    results.EndRunUnderTheHouseAdvert();
    ASSERT_TRUE(Results::Shown(results.death.fullScreenHouseAd.Get()));

    // While the consent form is up, a back press must do nothing beneath it: the advert stays and
    // the stack is unchanged. The flag is static and is cleared before the next press, which then
    // has to do both things at once.
    ZQConsentForm::showing = true;
    results.stage.PressBack();
    EXPECT_TRUE(Results::Shown(results.death.fullScreenHouseAd.Get()));
    EXPECT_THAT(results.stage.Stack(), ElementsAre("EndOfRun"));
    ZQConsentForm::showing = false;

    results.stage.PressBack();
    EXPECT_FALSE(Results::Shown(results.death.fullScreenHouseAd.Get()));
    EXPECT_FALSE(results.death.IsPanelShowing()) << "it went home in the same press";
}

TEST(EndOfRun, BackPutsAwayTheRatingPromptAndThenItsFeedbackBeforeGoingHome) {
    Results results;
    results.EndRun();
    engine::GameObject* rate = results.death.Rate1.Get();
    engine::GameObject* feedback = rate->GetComponent<Rate1>()->rate2.Get();
    // The two panels are shown one at a time, and each takes one press to put away while the
    // results stay. This differs from the house advert, where the same press also goes home. Only
    // the third press, with nothing left in front, leaves the screen.
    for (engine::GameObject* shown : {rate, feedback}) {
        shown->SetActive(true);
        results.stage.PressBack();
        EXPECT_FALSE(shown->ActiveSelf());
        EXPECT_TRUE(results.death.IsPanelShowing());
    }
    results.stage.PressBack();
    EXPECT_FALSE(results.death.IsPanelShowing());
}

TEST(EndOfRun, ClosingTheHouseAdvertKeepsTheResults) {
    Results results;
    results.EndRunUnderTheHouseAdvert();
    // The advert's own button closes just the advert, while the back key would also have left the
    // results.
    results.stage.TapOn(*results.death.fullScreenAdCloseButton);
    results.stage.game.Frames();
    EXPECT_FALSE(Results::Shown(results.death.fullScreenHouseAd.Get()));
    EXPECT_TRUE(results.death.IsPanelShowing());
    EXPECT_THAT(results.stage.Stack(), ElementsAre("EndOfRun"));
}

TEST(EndOfRun, AfterAPetTrialTheTriedPetShowsAndTheSavedPetIsTheOneChosenBefore) {
    Results results;
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    // As the pet selection starts a trial of pet 4 for a player whose pet is 2.
    SaveData::SetCurrentCharacter(2);
    runner.CharacterTrialRun = true;
    runner.NonTrialCharacterID = 2;
    SaveData::TryCharacter(4);  // the trial made the tried pet current
    results.EndRun();
    // One showing has to satisfy both sides: the model is that of pet 4, which ran, while the save
    // is already back at pet 2 and the trial flag is down, so a later run isn't taken for a trial.
    ASSERT_NE(results.death.PetShown(), nullptr);
    EXPECT_THAT(results.death.PetShown()->Name(), testing::HasSubstr("Shadow"))
        << "pet 4 ran; its title model shows";
    EXPECT_EQ(SaveData::CurrentCharacter(), 2);
    EXPECT_FALSE(runner.CharacterTrialRun);
    EXPECT_EQ(results.death.PetShown()->Layer(), GamePlayer::UI_LAYER);

    // The next results show the player's own pet, and only one model stands at a time.
    results.Leave();
    results.EndRun();
    EXPECT_EQ(results.death.petHolder->GetTransform().ChildCount(), 1u);
}

TEST(EndOfRun, AgainLeadsToThePetSelectionWithTheTryAgainSoundNotStraightIntoARun) {
    Results results;
    results.EndRun(10);
    // The sounds made so far are read and dropped here, so that the check after the tap sees what
    // the tap itself played.
    results.stage.Sounds();
    results.stage.TapOn(*results.death.PlayButton);
    results.stage.game.Frames();
    EXPECT_THAT(results.stage.Sounds(), testing::Contains("TryAgain"));
    EXPECT_EQ(Menus().TopMenu(), static_cast<IMenu*>(Menus().m_MenuCharacterSelect.Get()));
    EXPECT_THAT(results.stage.Stack(), ElementsAre("MainMenu", "MenuCharacterSelect"))
        << "the results are gone from the stack, and the title stays beneath";
    EXPECT_NE(TempData::GameState, GameState::Playing);
}

TEST(EndOfRun, TheShopAndPetsButtonsOpenTheirScreensInPlaceOfTheResults) {
    for (const bool shop : {true, false}) {
        // Each pass gets a stage of its own, since the first tap has already taken the results
        // away.
        Results results;
        results.EndRun();
        results.stage.TapOn(shop ? *results.death.ShopButton : *results.death.CharactersButton2);
        results.stage.game.Frames();
        // Both branches are cast to IMenu because the two screens are different types, and the
        // conditional needs one common type.
        const IMenu* expected = shop ? static_cast<IMenu*>(Menus().m_MenuShop.Get())
                                     : static_cast<IMenu*>(Menus().m_MenuCharacterSelect.Get());
        EXPECT_EQ(Menus().TopMenu(), expected);
        // Two entries mean that the results have gone: the title at the foot and the opened screen
        // on top of it.
        EXPECT_EQ(results.stage.Stack().size(), 2u);
        EXPECT_EQ(results.stage.Stack().front(), "MainMenu");
    }
}

// The run's screens go with the results, but the title stays at the foot of the stack: the
// customisation's back key pops, and over an empty stack that would quit the game.
TEST(EndOfRun, AfterAgainTheBackKeysOfTheScreensOnLeadHomeAndNeverOutOfTheGame) {
    Results results;
    // A run that ended on a declined revive offer: the offer goes, the display stays beneath.
    Menus().DisplayPlayMenu();
    // The offer is put on the stack without being shown, which is how it lies there when the
    // results arrive. They must remove that entry but leave the HeadsUp beneath it.
    Menus().PushDontShowMenu(Menus().m_MenuResurrection.Get());
    results.EndRun();
    ASSERT_THAT(results.stage.Stack(), ElementsAre("MainMenu", "HeadsUp", "EndOfRun"));
    results.stage.TapOn(*results.death.PlayButton);
    // The whole slide is waited out, so the pet screen is in place before its customise button is
    // tapped.
    results.stage.game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    ASSERT_THAT(results.stage.Stack(), ElementsAre("MainMenu", "MenuCharacterSelect"));

    MenuCharacterSelect& pets = *Menus().m_MenuCharacterSelect;
    results.stage.TapOn(*pets.customiseBtn);
    results.stage.game.Frames();
    ASSERT_EQ(Menus().TopMenu(), static_cast<IMenu*>(Menus().m_MenuCustomisationScreen.Get()));
    // This is the press that pops. It has to land on the pet screen, and no quit may be requested.
    results.stage.PressBack();
    results.stage.game.Frames();
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    ASSERT_EQ(Menus().TopMenu(), static_cast<IMenu*>(&pets));

    // The pet screen has to finish sliding back in before the second press. That press leads to
    // the title, which must be the only entry left and really be showing.
    results.stage.game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    results.stage.PressBack();
    results.stage.game.Run(IMenu::TWEEN_POSITION_TIME + 0.1);
    EXPECT_FALSE(engine::World::Instance().QuitRequested());
    EXPECT_THAT(results.stage.Stack(), ElementsAre("MainMenu"));
    EXPECT_TRUE(Menus().m_MenuMain2->IsPanelShowing());
}

// ---- the new best

TEST(NewBest, ShowsTheBestWithSeparatorsAndThePetOfTheRunGallopingBig) {
    Results results;
    // The screen takes all of this from TempData as it opens: the best score for the text and the
    // pet used on the run for the model, so the values go in first.
    TempData::BestScore = 12345;
    TempData::CharacterUsedOnRun = 3;
    TempData::HitHighscore = true;
    Menus().DisplayHighScores(false);
    results.stage.game.Frames();
    EXPECT_EQ(results.best.HighScore->String(), "12,345");
    engine::GameObject* pet = results.best.PetShown();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->GetTransform().LocalPosition(), engine::Vec3(-1, -2, -2));
    EXPECT_EQ(pet->GetTransform().LocalScale(), engine::Vec3(3));
    EXPECT_EQ(pet->Layer(), GamePlayer::UI_LAYER);
    // A second new best in the scene replaces the model.
    results.stage.TapOn(*results.best.TapToContinue);
    // The tap has moved on to the results, and leaving those clears the way for a second new best.
    // One child in the holder then proves that the old model was removed and not just covered.
    results.Leave();
    Menus().DisplayHighScores(false);
    results.stage.game.Frames();
    EXPECT_EQ(results.best.CharacterHolder->GetTransform().ChildCount(), 1u);
}

// Which of a model's cosmetic slots show, tail, saddle and mane in turn.
std::vector<bool> SlotsShown(const engine::GameObject& pet) {
    // Gives seven entries in a fixed order, so two models can be compared slot by slot. An empty
    // slot counts as not shown. A pet with no AttachmentManager gives an empty list.
    const auto* slots = pet.GetComponentInChildren<AttachmentManager>(true);
    if (!slots) return {};
    std::vector<bool> shown;
    for (const auto* slot : {&slots->Tail1, &slots->Tail2, &slots->Tail3, &slots->Saddle1,
                             &slots->Saddle2, &slots->Saddle3, &slots->Mane})
        shown.push_back(*slot && (*slot)->Owner().ActiveSelf());
    return shown;
}

TEST(NewBest, ThePetWearsWhatItRanInAsOnTheResults) {
    Results results;
    // The same pet is set as the saved one and as the one used on the run, so both screens have
    // the same model to dress.
    SaveData::SetCurrentCharacter(0);
    TempData::CharacterUsedOnRun = 0;
    TempData::HitHighscore = true;
    Menus().DisplayHighScores(false);
    results.stage.game.Frames();
    const engine::GameObject* best = results.best.PetShown();
    ASSERT_NE(best, nullptr);
    // The slots are copied out while the new best is still up, so the comparison at the end
    // doesn't depend on its model outliving the tap.
    const std::vector<bool> worn = SlotsShown(*best);
    // Two models without slots would give two empty lists, which compare equal, so an empty one
    // has to fail here.
    ASSERT_FALSE(worn.empty());
    results.stage.TapOn(*results.best.TapToContinue);
    results.stage.game.Frames(2);
    ASSERT_EQ(Menus().TopMenu(), &results.death);
    const engine::GameObject* shown = results.death.PetShown();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(worn, SlotsShown(*shown));
}

// The run model came bare out of the registry: all three tails and saddles, a white mane and
// the shield's bubble, left at full strength by the run, washing it all out.
TEST(NewBest, ThePetWearsTheRunnersCosmeticsAndNoShieldBubble) {
    // Every shield lookup returns this one material, so a bubble left on the model can be
    // recognised by comparing pointers.
    auto shield = std::make_shared<engine::Material>();
    shield->SetFloat("_Alpha", 1);
    Results results{[shield] { return shield; }};
    GamePlayer& runner = *GamePlayer::m_GamePlayer;
    // These two checks guard the indexing further down, which reads the second tail and the first
    // mane.
    ASSERT_GE(runner.TailAttachments.size(), 2u);
    ASSERT_FALSE(runner.ManeAttachments.empty());
    // The second tail is chosen, so a model that simply kept its first would not pass. It has to
    // be set before the screen opens, which is when the pet is dressed.
    runner.CurrentTailAttachment = 1;
    Menus().DisplayHighScores(false);
    results.stage.game.Frames();
    engine::GameObject* pet = results.best.PetShown();
    ASSERT_NE(pet, nullptr);
    int tails = 0;
    // No renderer may still hold the shield's material, and exactly one may hold that of the
    // chosen tail: zero would mean the choice was ignored, more than one that several slots were
    // left on.
    for (const auto* renderer : pet->GetComponentsInChildren<engine::MeshRenderer>()) {
        EXPECT_NE(renderer->GetMaterial(), shield) << renderer->Owner().Name();
        if (renderer->GetMaterial() == runner.TailAttachments[1]->thisMat) ++tails;
    }
    EXPECT_EQ(tails, 1) << "only the chosen tail";
    const auto* slots = pet->GetComponent<AttachmentManager>();
    ASSERT_NE(slots, nullptr);
    ASSERT_NE(slots->Mane.Get(), nullptr);
    EXPECT_TRUE(slots->Mane->Owner().ActiveInHierarchy());
    EXPECT_EQ(slots->Mane->GetMaterial(), runner.ManeAttachments[0]->thisMat);
}

TEST(NewBest, TheMusicComesBackAfterTwoSecondsOfPlayUnlessMuted) {
    for (const bool muted : {false, true}) {
        Results results;
        engine::AudioSource* music =
            engine::Camera::Main()->Owner().GetComponent<engine::AudioSource>();
        AudioManager::MusicMuted = muted;
        Menus().DisplayHighScores(false);
        EXPECT_TRUE(music->Mute()) << "it opens quiet";
        // The two runs sit on either side of the two-second mark: at 1.8 seconds the music must
        // still be quiet, and at 2.2 it must be back, unless the player has muted it.
        results.stage.game.Run(1.8);
        EXPECT_TRUE(music->Mute());
        results.stage.game.Run(0.4);
        EXPECT_EQ(music->Mute(), muted);
        // The setting is static, so it is put back before the next pass or test can inherit it.
        AudioManager::MusicMuted = false;
    }
}

TEST(NewBest, ATapBeforeTheMusicMovesOnToTheResultsAndTheMusicWaitEndsWithTheScreen) {
    Results results;
    engine::AudioSource* music =
        engine::Camera::Main()->Owner().GetComponent<engine::AudioSource>();
    Menus().DisplayHighScores(false);
    // The tap comes half a second in, well before the music is due.
    results.stage.game.Run(0.5);
    results.stage.TapOn(*results.best.TapToContinue);
    results.stage.game.Frames();
    EXPECT_THAT(results.stage.Stack(), ElementsAre("EndOfRun"));
    EXPECT_TRUE(results.death.IsPanelShowing());
    results.Leave();
    // The music is silenced again after the results are left, so that a wait still running would
    // be seen to lift it. With 0.5 seconds before the tap and 2 here, its two seconds would be
    // over by the check.
    GameAudioController::PauseMusic();
    results.stage.game.Run(2);
    EXPECT_TRUE(music->Mute()) << "the new best's wait no longer brings the music";
}

TEST(NewBest, TheBackKeyGoesOnExceptUnderTheConsentForm) {
    Results results;
    Menus().DisplayHighScores(false);
    results.stage.game.Frames();
    // Under the consent form the press is ignored and the new best stays. Once the form is gone,
    // the same key does what a tap does, and the results take the new best's place on the stack.
    ZQConsentForm::showing = true;
    results.stage.PressBack();
    EXPECT_THAT(results.stage.Stack(), ElementsAre("NewBest"));
    ZQConsentForm::showing = false;
    results.stage.PressBack();
    EXPECT_THAT(results.stage.Stack(), ElementsAre("EndOfRun"));
}

}  // namespace
