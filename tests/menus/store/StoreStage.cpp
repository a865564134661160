/*
 * Builds the store's screens, the pets and the runner on top of the menus' stage and keeps
 * pointers to them for the tests. The constructor passes StoreSetup's result to `menus`, whose own
 * construction calls back into the extra step. After that, tests use Open to show a settled
 * screen, and StartAdverts followed by WatchVideo to earn a video's reward.
 */
#include "menus/store/StoreStage.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "platform/LocalAdverts.h"
#include "runner/GamePlayer.h"
#include "scenes/PetTemplates.h"
#include "scenes/store/StoreScreens.h"
#include "services/BrackwellAdManager.h"
#include "services/ZQConsentForm.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharaceBikeManager.h"

namespace stage {

namespace {

Setup StoreSetup(StoreStage& stage, std::filesystem::path savedGame) {
    Setup setup;
    setup.rig.DataRoot = std::move(savedGame);
    // Runs while `menus` is still being constructed, so it may use only what is ready by then,
    // such as the canvas and the top bar. The pointers it fills must be declared before `menus` if
    // they have initialisers, which would otherwise run later and wipe them.
    setup.extra = [&stage] {
        MenuStage& menus = stage.menus;
        // The menus' stage has a bare gift box of its own; the manager takes the first it
        // finds active.
        engine::GameObject::Find("GiftBox")->SetActive(false);
        const auto store = scenes::store::BuildStore(*menus.canvas, menus.topBar);
        stage.giftBox = &scenes::store::BuildGiftBox(*menus.canvas, menus.topBar);
        stage.megaBox = &scenes::store::BuildMegaGiftBox(*menus.canvas, menus.topBar);
        stage.wheel = &scenes::store::BuildWheel(*menus.canvas, menus.topBar);
        stage.calendar = &scenes::store::BuildCalendar(*menus.canvas, menus.topBar);
        stage.freeCoins = &scenes::store::BuildFreeCoins(*menus.canvas, menus.topBar);
        stage.prizes = &scenes::store::BuildPrizes(*menus.canvas, menus.topBar);
        stage.missions = &scenes::store::BuildMissions(*menus.canvas, menus.topBar);
        stage.missionComplete = &scenes::store::BuildMissionComplete(*menus.canvas, menus.topBar);
        stage.lastChar = &scenes::store::BuildLastChar(*menus.canvas, menus.topBar);
        stage.freeGems = &scenes::store::BuildFreeGems(*menus.canvas, menus.topBar);
        stage.olderTitle = &scenes::store::BuildOlderTitle(*menus.canvas, menus.topBar);
        engine::GameObject::Create("RunPets").AddComponent<SpokeCharaceBikeManager>();
        stage.shop = store.Shop;
        stage.pets = store.Pets;
        stage.customise = store.Customise;
        scenes::RegisterPetModels();
        engine::GameObject::Create("Pets").AddComponent<PetTitleCharacterManager>();
        stage.runner = &engine::GameObject::Create("Runner").AddComponent<GamePlayer>();
        scenes::DressRunnerCatalogue(*stage.runner);
    };
    return setup;
}

}  // namespace

// The menu stage builds the scene in its constructor, so the extra part is handed over before
// `menus` exists and reads it through the stage.
StoreStage::StoreStage(std::filesystem::path savedGame)
    : menus(StoreSetup(*this, std::move(savedGame))) {}

bool StoreStage::StartAdverts() {
    // The consent answers are in place before the adverts start: location known, and outside the
    // EEA.
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    return menus.adverts.StartAndLoad(menus.game);
}

void StoreStage::WatchVideo(bool toTheEnd) {
    // A full watch runs just past the video's length; a partial one is closed after 1 second.
    // Either way a video must already be on screen.
    menus.game.Run(toTheEnd ? platform::LocalAdverts::kVideoSeconds + 0.1 : 1);
    menus.adverts.TapClose(menus.game);
    menus.game.RunUntilReplied([] { return PluginInterface::AdsInstance().Rewarded.adFinished; });
    menus.game.Frames(12);  // past the reward's wait
}

void StoreStage::Open(void (NMenuManager::*display)()) {
    (menus.menus->*display)();
    // Waits out the slide, so that the caller's first tap meets a screen at rest.
    Settle();
}

}  // namespace stage
