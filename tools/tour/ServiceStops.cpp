// The tour's stops for the services: the boot scene, the age gate, the consent pages, the
// more-games list, the rating prompt and its feedback pop-up, the rewarded video's reward, each
// advert form, and a screen lifted over the banner.

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/items/Slider.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "platform/DataFolder.h"
#include "platform/LocalAdverts.h"
#include "platform/PreferenceStore.h"
#include "platform/Program.h"
#include "platform/Reachability.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/services/BootScene.h"
#include "screens/run/MenuDeath.h"
#include "screens/run/MenuPause.h"
#include "services/AgeVerificationMenu.h"
#include "services/BrackwellAdManager.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "services/rating/Rate1.h"
#include "tour/TourStops.h"
#include "track/csVelloway.h"

namespace tools {
namespace {

using Ads = PluginInterface::BrackwellAdManager;

// The local advert network answers within a moment of real time; far beyond that it never will.
constexpr auto kAdvertsGiveUp = std::chrono::seconds{10};
// The video's reward is earned after its five seconds.
constexpr double kPastTheVideo = 5.2;

NMenuManager& Menus() { return *NMenuManager::Manager; }
Ads& Adverts() { return PluginInterface::AdsInstance(); }

// The player outside the consent area with the game online: banners and videos may show.
void AdvertsAllowed() {
    ZQConsentForm::downloadedEEALocation = true;
    ZQConsentForm::isInEEAOrUnknown = false;
    csVelloway::isOnline = true;
}

// Starts the advert network, as the boot scene does, and runs the tour until it has loaded.
bool LoadAdverts(const TourStage& stage) {
    auto& ads = Adverts();
    const auto loaded = [&] {
        return ads.Banner.bannerLoaded && ads.Interstitial.IsReady() && ads.Rewarded.IsReady();
    };
    if (!loaded()) ads.Create();
    const auto deadline = std::chrono::steady_clock::now() + kAdvertsGiveUp;
    while (!loaded() && std::chrono::steady_clock::now() < deadline) {
        stage.Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{2});
    }
    return loaded();
}

// The more-games list as a start after its download finds it: the feed and the tiles' pictures
// in the cache folder.
void StockMoreGames() {
    struct Game {
        const char* Slug;
        const char* Package;
    };
    constexpr Game kGames[] = {{"puddlehop", "com.scamperly.puddlehop"},
                               {"kitekingdom", "com.scamperly.kitekingdom"},
                               {"moonlitmoles", "com.scamperly.moonlitmoles"},
                               {"snailderby", "com.scamperly.snailderby"}};
    nlohmann::json slots = nlohmann::json::array();
    platform::DataFolder::CreateFolder("HouseAds");
    for (const Game& game : kGames) {
        const std::string slot = fmt::format("MOREGAMES_{}", game.Slug);
        slots.push_back({{"active", true},
                         {"updatetime", 3},
                         {"slotid", slot},
                         {"adurl", game.Package},
                         {"imgurl", ""}});
        for (const auto& folder : platform::Program::ShippedDataFolders()) {
            std::ifstream picture{
                folder / "Services" / "Pictures" / fmt::format("{}_tile.png", game.Slug),
                std::ios::binary};
            if (!picture) continue;
            const std::string bytes{std::istreambuf_iterator<char>{picture}, {}};
            platform::DataFolder::WriteFile(fmt::format("HouseAds/{}3.png", slot), bytes);
            break;
        }
    }
    platform::DataFolder::WriteFile(BrackwellMoreGamesManager::kCacheFile,
                                    nlohmann::json{{"slots", slots}}.dump());
}

void AgeGate(TourStage& stage, float age) {
    AgeVerificationMenu& gate = *Menus().m_ageVerificationMenu;
    gate.Show();
    stage.Frames();
    if (age > 0) gate.ageSlider->SetValue(age / AgeVerificationMenu::kMaxAge);
}

void ShowConsent(TourStage& stage, bool explained) {
    Menus().DisplayConsentForm();
    stage.Frames();
    if (explained) Menus().m_ConsentForm->ManagePrefsOnClick();
}

void ShowRating(TourStage& stage, bool feedback) {
    Rate1* prompt = engine::FindObjectOfType<Rate1>(true);
    if (!prompt) return;
    if (feedback) {
        prompt->rate2->SetActive(true);
        return;
    }
    prompt->Owner().SetActive(true);
    stage.Frames();
    prompt->StarPress(4);
}

void ShowReward(TourStage& stage) {
    VideoRewardHelper& helper = *VideoRewardHelper::Instance();
    helper.videoWatchedObject->SetActive(true);
    stage.Frames();
    helper.rewardText->SetText("You earned 1000 coins");
}

void BannerOverPause(TourStage& stage) {
    if (!AllowBanner(stage)) return;
    TempData::GameState = GameState::Playing;
    Menus().DisplayPlayMenu();
    stage.Frames();
    Menus().m_MenuPause->showBanner = true;
    Menus().DisplayPauseMenu();
}

void Interstitial(TourStage& stage) {
    stage.Run(0.5);  // the title has slid in before the advert covers it
    if (LoadAdverts(stage)) Adverts().Interstitial.Show(nullptr);
}

void Video(TourStage& stage, double watched) {
    if (!LoadAdverts(stage)) return;
    Adverts().Rewarded.Show(RewardType::Coins, [] {});
    stage.Run(watched);
}

void Boot(TourStage& stage) {
    engine::World::Instance().LoadNow(scenes::kBootScene);
    stage.Canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    stage.Run(0.5);
}

}  // namespace

bool AllowBanner(const TourStage& stage) {
    if (!LoadAdverts(stage)) return false;
    AdvertsAllowed();
    return true;
}

std::vector<TourStop> ServiceStops() {
    return {
        {"boot", Boot, 0.1},
        {"age-gate", [](TourStage& stage) { AgeGate(stage, 0); }},
        {"age-gate-chosen", [](TourStage& stage) { AgeGate(stage, 9); }},
        {"consent", [](TourStage& stage) { ShowConsent(stage, false); }},
        {"consent-explained", [](TourStage& stage) { ShowConsent(stage, true); }},
        {"more-games",
         [](TourStage& stage) {
             StockMoreGames();
             platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
             stage.Run(1.5);
             Menus().DisplayMoreGames();
             platform::ForceReachability(std::nullopt);
         }},
        {"rating", [](TourStage& stage) { ShowRating(stage, false); }},
        {"rating-feedback", [](TourStage& stage) { ShowRating(stage, true); }},
        {"video-reward", ShowReward},
        {"banner-over-pause", BannerOverPause},
        {"advert-interstitial", Interstitial, 0.2},
        {"advert-video", [](TourStage& stage) { Video(stage, 1); }, 0.1},
        {"advert-video-earned", [](TourStage& stage) { Video(stage, kPastTheVideo); }, 0.1},
    };
}

// What a stop leaves of the services must not show at the next: no advert covers the game, no
// banner shows, and the player has passed the age gate unless a stop says otherwise.
void ResetServices(glm::ivec2 screen) {
    platform::AdvertProvider& network = platform::AdvertProvider::Current();
    network.WhileCovering(screen, {}, true);
    // What the network still has to say of the last stop (the close of its advert, which brings
    // the banner back) is heard now, not in the middle of the next.
    if (auto* local = dynamic_cast<platform::LocalAdverts*>(&network)) {
        const auto deadline = std::chrono::steady_clock::now() + kAdvertsGiveUp;
        while (!local->Idle() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds{2});
        engine::Systems::Turn(1.0 / 60.0);
    }
    PluginInterface::AdsInstance().Banner.Hide();
    platform::PreferenceStore::Shared().SetInt(AgeVerificationMenu::kAgeSet, 1);
    ZQConsentForm::showing = false;
    ZQConsentForm::downloadedEEALocation = false;
    csVelloway::isOnline = false;
}

}  // namespace tools
