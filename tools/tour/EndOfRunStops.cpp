#include <fstream>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "menus/NMenuManager.h"
#include "platform/AdvertProvider.h"
#include "platform/DataFolder.h"
#include "platform/Program.h"
#include "platform/Reachability.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/PetTemplates.h"
#include "screens/run/MenuDeath.h"
#include "services/BrackwellAdManager.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAd.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "tour/TourStops.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharaceBikeManager.h"

namespace tools {
namespace {

NMenuManager& Menus() { return *NMenuManager::Manager; }

// The results and the new best show the pet of the run: both pet registries, and the runner
// with the cosmetic catalogue that dresses it.
void PetsOfTheRun() {
    engine::GameObject& pets = engine::GameObject::Create("Pets");
    pets.AddComponent<SpokeCharaceBikeManager>();
    pets.AddComponent<PetTitleCharacterManager>();
    engine::GameObject& runner = engine::GameObject::Create("Runner");
    runner.SetActive(false);
    GamePlayer& player = runner.AddComponent<GamePlayer>();
    scenes::DressRunnerCatalogue(player);
    GamePlayer::m_GamePlayer = &player;
    runner.SetActive(true);
}

// The results with no advert over them: the scene's fourth run, with no network for the house
// advert that has the turn.
void NoAdvert() {
    SaveData::SetTotalRuns(10);
    Menus().m_MenuDeath->GameCount = MenuDeath::kHouseAdvertTurn - 1;
    platform::ForceReachability(platform::Reachability::NotReachable);
}

// A long run, to the seven digits the rows must hold, on a long-held balance.
void EndLongRun(TourStage& stage, int pet) {
    PetsOfTheRun();
    SaveData::SetCoins(9'876'543);
    SaveData::SetGems(1'234'567);
    SaveData::SetCurrentCharacter(pet);
    TempData::CharacterUsedOnRun = pet;
    TempData::ScoreThisRun = 9'876'543;
    TempData::DistanceThisRun = 1'234'567;
    TempData::CoinsCollectedOnRun = 7'654'321;
    TempData::BestScore = 9'876'543;
    TempData::GameState = GameState::Death;
    stage.Frames();
}

// A feed with one full-screen advert and its picture in the cache, as a download leaves them.
void StockFullScreenAdvert() {
    constexpr const char* kSlot = "INTERSTITIAL_1";
    constexpr int kVersion = 3;
    platform::DataFolder::CreateFolder("HouseAds");
    platform::DataFolder::WriteFile(
        PluginInterface::ZQHouseAdManager::kCacheFile,
        fmt::format(R"(<?xml version="1.0" encoding="us-ascii"?><feed publisher="Scamperly">)"
                    R"(<container name="INTERSTITIAL"><ad slotid="{}" updatetime="{}" )"
                    R"(adurl="com.scamperly.puddlehop" imgurl="" hd="true" x="0" y="0" )"
                    R"(active="1"/></container></feed>)",
                    kSlot, kVersion));
    for (const auto& folder : platform::Program::ShippedDataFolders()) {
        std::ifstream picture{folder / "Services" / "Pictures" / "puddlehop_full.png",
                              std::ios::binary};
        if (!picture) continue;
        const std::string bytes{std::istreambuf_iterator<char>{picture}, {}};
        platform::DataFolder::WriteFile(HouseAdCache::PicturePath(kSlot, kVersion), bytes);
        break;
    }
    auto& houseAds = PluginInterface::HouseAdInstance();
    houseAds.GetXMLFromServer(false);
    houseAds.downloaded = true;
}

}  // namespace

std::vector<TourStop> EndOfRunStops() {
    return {
        {"results",
         [](TourStage& stage) {
             EndLongRun(stage, 0);
             NoAdvert();
             Menus().OnDeathMenuShow();
             platform::ForceReachability(std::nullopt);
         }},
        {"results-short",
         [](TourStage& stage) {
             PetsOfTheRun();
             stage.Frames();
             SaveData::SetCurrentCharacter(6);
             TempData::ScoreThisRun = 87;
             TempData::DistanceThisRun = 42;
             TempData::CoinsCollectedOnRun = 3;
             NoAdvert();
             Menus().OnDeathMenuShow();
             platform::ForceReachability(std::nullopt);
         }},
        {"results-rating",
         [](TourStage& stage) {
             EndLongRun(stage, 3);
             SaveData::SetTotalRuns(2);  // this is the third
             Menus().OnDeathMenuShow();
             // The interstitial of the third run, put away with the back key.
             stage.Frames();
             platform::AdvertProvider::Current().WhileCovering(
                 {engine::Screen::Width(), engine::Screen::Height()}, {}, true);
         }},
        {"results-house-advert",
         [](TourStage& stage) {
             EndLongRun(stage, 5);
             SaveData::SetTotalRuns(10);
             platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
             StockFullScreenAdvert();
             Menus().m_MenuDeath->GameCount = MenuDeath::kHouseAdvertTurn - 1;
             Menus().OnDeathMenuShow();
             stage.Frames();
             platform::ForceReachability(std::nullopt);
             PluginInterface::HouseAdInstance().downloaded = false;
         }},
        {"results-over-banner",
         [](TourStage& stage) {
             EndLongRun(stage, 2);
             NoAdvert();
             if (!AllowBanner(stage)) return;
             Menus().OnDeathMenuShow();
             // As the close of the run's interstitial brings the banner back.
             PluginInterface::AdsInstance().Banner.Show(
                 PluginInterface::BrackwellAdManager::AdPosition::Bottom);
             platform::ForceReachability(std::nullopt);
         }},
        {"new-best",
         [](TourStage& stage) {
             EndLongRun(stage, 1);
             Menus().DisplayHighScores(false);
         }},
    };
}

}  // namespace tools
