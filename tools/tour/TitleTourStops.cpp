#include "tour/TitleTourStops.h"

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "platform/Reachability.h"
#include "save/SaveData.h"
#include "scenes/MainScene.h"
#include "screens/title/MenuMain2.h"
#include "services/ConsentKeys.h"
#include "services/ZQConsentForm.h"

namespace tools {
namespace {

// Balances as long as the counters must hold.
constexpr int kSevenDigitCoins = 9'876'543;
constexpr int kSevenDigitGems = 1'234'567;

NMenuManager& Menus() { return *NMenuManager::Manager; }

MenuMain2& Title() { return *Menus().m_MenuMain2; }

void Options(TourStage& stage, bool inEEA) {
    InTheGameScene(stage);
    ZQConsentForm::isInEEAOrUnknown = inEEA;
    Menus().DisplaySettingsMenu();
}

}  // namespace

// The title stands in the world: these stops photograph the game scene itself, with the pet at
// the start line under the title's camera, and the tour checks the buttons on its canvas.
void InTheGameScene(TourStage& stage, bool tutorialDone) {
    platform::PreferenceStore& prefs = platform::PreferenceStore::Shared();
    prefs.SetInt(ConsentKeys::kAgeSet, 1);
    prefs.SetInt(ConsentKeys::kPlayerAge, 30);
    prefs.SetInt(ConsentKeys::kHasPickedConsent, 1);
    // Yesterday's word was seen, so no pop-up comes up unasked.
    prefs.SetString(MenuMain2::kLastDailyWordCheck, "2026-06-01 00:00:00");
    SaveData::SetCompletedTutorial(tutorialDone);
    SaveData::SetCoins(kSevenDigitCoins);
    SaveData::SetGems(kSevenDigitGems);
    SaveData::SetHelmet(12);
    ZQConsentForm::isInEEAOrUnknown = false;
    engine::World::Instance().LoadNow(scenes::kMainScene);
    stage.Canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    stage.Interface = {.Canvas = stage.Canvas, .Menus = NMenuManager::Manager.Get()};
    stage.Run(0.6);
}

std::vector<TourStop> TitleTourStops() {
    return {
        {"title-first-launch", [](TourStage& stage) { InTheGameScene(stage, false); }},
        {"title", [](TourStage& stage) { InTheGameScene(stage); }},
        {"title-shield",
         [](TourStage& stage) {
             InTheGameScene(stage);
             Title().ShieldClick();
         }},
        {"title-daily-word",
         [](TourStage& stage) {
             InTheGameScene(stage);
             platform::ForceReachability(platform::Reachability::ReachableViaLocalAreaNetwork);
             Title().TimeOfLastCheck -= std::chrono::days{1};  // as if it were tomorrow
             Title().OpenDailyWordPopup();
             platform::ForceReachability(std::nullopt);
         }},
        {"title-quit",
         [](TourStage& stage) {
             InTheGameScene(stage);
             Title().OnBackButtonPressed();
         }},
        {"options", [](TourStage& stage) { Options(stage, true); }},
        {"options-outside-consent", [](TourStage& stage) { Options(stage, false); }},
    };
}

}  // namespace tools
