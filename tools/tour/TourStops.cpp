/*
 * Builds the list of stops the tour photographs and drives the game to each one by writing its
 * global state and calling its menus. OpenTourScene clears the save, the run's statics and the
 * services, then loads a scene with the interface over a plain backdrop. A stop's Arrange gets
 * that stage, and its Settle says how long to wait before the picture. Time moves only through
 * TourStage::Frames, which advances the driven clock and the engine's systems by the same step.
 * TourStops joins the run stops defined here with the lists from elsewhere, then adds the banner
 * variants of the finished list.
 */
#include "tour/TourStops.h"

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/Clock.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/InterfaceKit.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuPlay.h"
#include "screens/run/MenuResurrection.h"
#include "services/BrackwellAdManager.h"
#include "tour/StoreTourStops.h"
#include "tour/TitleTourStops.h"
#include "track/WZSegmentManager.h"
#include "track/ZQTile.h"
#include "track/stCell.h"

namespace tools {
namespace {

namespace ui = engine::ui;
using namespace scenes::kit;

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kTourScene = "Tour";
// Balances as long as the counters must hold.
constexpr int kSevenDigits = 9'876'543;

// The track's colours behind the interface, until the tour stands in the game scene itself.
void Backdrop(ui::Canvas& canvas) {
    ui::Sprite& sky = ScreenWash(canvas, "Sky", {0.56f, 0.8f, 0.97f, 1});
    // Lies one unit behind the road, which is at 19; smaller z is nearer the viewer, so the road
    // covers the sky.
    sky.GetTransform().SetLocalPosition({0, 0, 20});
    ui::Sprite& road = ui::Image(canvas, "Road", "", {0, 0}, Anchor::Fill);
    auto* element = road.GetComponent<ui::RectTransform>();
    element->SetFrame(ui::Frame::Screen);
    // Replaces the Fill anchoring given above: full width, but only from 0 to 0.6 of the screen's
    // height, leaving the sky in view beyond it.
    element->SetAnchors({0, 0}, {1, 0.6f});
    road.SetColor({0.93f, 0.78f, 0.56f, 1});
    road.GetTransform().SetLocalPosition({0, 0, 19});
}

// The stage being filled, set only while OpenTourScene loads the scene. The scene's Build is
// registered once and captures nothing, so it reaches the current stage through this pointer;
// loading kTourScene by any other way would find it null.
TourStage* s_Building = nullptr;

// Manager is dereferenced unchecked, so a scene with the interface must be up before a stop calls
// this.
NMenuManager& Menus() { return *NMenuManager::Manager; }

// The runner a little way into a tile of that name.
void OnTile(std::string name) {
    auto tile = std::make_shared<ZQTile>();
    tile->Name = std::move(name);
    auto cell = std::make_shared<stCell>();
    cell->TileDefinition = std::move(tile);
    TempData::PlayerCurrentCell = std::move(cell);
    TempData::PlayerTimer = 0.5f;
}

// What one stop leaves in the game's statics must not show at the next.
void ResetSave() {
    // These are the values a stop starts from, so each stop sets only what differs: "revive-first"
    // relies on the resurrection tutorial being unfinished, while "revive" marks it complete.
    SaveData::SetCoins(0);
    SaveData::SetGems(5);
    SaveData::SetHelmet(0);
    SaveData::SetSuperBoost(0);
    SaveData::SetCompletedTutorial(false);
    SaveData::SetCompletedResTutorial(false);
    TempData::PlayerCurrentCell.reset();
    TempData::ShowEndTutorial = false;
    // The game scene loads the level into a store that keeps the first it is given.
    WZSegmentManager::EditorReset();
}

// Puts the game in a fresh run with the play menu up. Stops write SaveData before this call, so
// the menu opens on those values, and TempData after it, since ResetData and the lines below would
// overwrite an earlier score multiplier or game state.
void Run(TourStage& stage) {
    TempData::ResetData();
    TempData::SetScoreMultiplier(1);
    TempData::GameState = GameState::Playing;
    Menus().DisplayPlayMenu();
    stage.Frames();
}

}  // namespace

void TourStage::Frames(int count) const {
    for (int i = 0; i < count; ++i) {
        // The cast is unchecked: the current clock must already be a DrivenClock. It moves first,
        // so the systems turned next read the new time.
        static_cast<platform::DrivenClock&>(platform::Clock::Current()).Advance(kFrame);
        engine::Systems::Turn(kFrame);  // as the game's loop turns, adverts and all
    }
}

void TourStage::Run(double seconds) const {
    // Part of a frame counts as a whole one: 0.02 s turns two frames, at t = 0 and t = 0.0167.
    // Zero or less turns none.
    for (double t = 0; t < seconds; t += kFrame) Frames();
}

TourStage OpenTourScene() {
    TourStage stage;
    s_Building = &stage;
    // Registered on the first call only; later calls reuse the same Build with a new s_Building.
    if (!engine::SceneManager::Has(kTourScene))
        engine::SceneManager::Register(kTourScene, {.Build = [] {
                                           s_Building->Interface = scenes::BuildInterface();
                                           s_Building->Canvas = s_Building->Interface.Canvas;
                                           Backdrop(*s_Building->Canvas);
                                       }});
    // The statics and services are cleared before the load, so the interface is built on the clean
    // state and not on what the last stop left.
    ResetSave();
    ResetServices({engine::Screen::Width(), engine::Screen::Height()});
    TempData::ResetData();
    TempData::GameState = GameState::MainMenu;
    TempData::IsPaused = false;
    engine::World::Instance().LoadNow(kTourScene);
    // The pointer is to a local that is about to be returned, so it must not outlive the load.
    s_Building = nullptr;
    stage.Frames();
    return stage;
}

// The screens that lift their bottom row over the bottom banner, photographed again with it up:
// the lifted row must still clear what stands above it. The results have a stop of their own,
// as their banner comes back when the run's advert closes.
void AddBannerVariants(std::vector<TourStop>& stops) {
    static constexpr std::string_view kOverBanner[] = {
        "run",      "run-start",        "pets", "shop", "missions", "free-coins", "options",
        "gift-box", "not-enough-coins",
    };
    // A set's nodes do not move when others are inserted, and being static it outlives the
    // returned stops. A repeated call finds the same "run-banner" string again instead of adding
    // one.
    static std::set<std::string> names;  // the stops' names are views: these stay put
    // Gathered apart, because adding to `stops` inside the loop could reallocate it under the
    // iteration.
    std::vector<TourStop> variants;
    for (const TourStop& stop : stops) {
        if (std::ranges::find(kOverBanner, stop.Name) == std::end(kOverBanner)) continue;
        const std::string& name = *names.insert(fmt::format("{}-banner", stop.Name)).first;
        variants.push_back({name,
                            [arrange = stop.Arrange](TourStage& stage) {
                                // The banner is allowed first, so that it is available when the
                                // arranged screen asks for it. `arrange` is a copy, as the stop it
                                // came from may move. The longer settle turns a default 1.0 s into
                                // 1.5 s.
                                AllowBanner(stage);
                                arrange(stage);
                            },
                            stop.Settle + 0.5});
    }
    stops.insert(stops.end(), variants.begin(), variants.end());
}

std::vector<TourStop> TourStops() {
    std::vector<TourStop> stops{
        {"run",
         [](TourStage& stage) {
             SaveData::SetHelmet(3);
             Run(stage);
             TempData::ScoreThisRun = 1'234'567;
             TempData::CoinsCollectedOnRun = kSevenDigits;
             TempData::SetScoreMultiplier(2);
             TempData::MagnetTimeRemaining = 6;
             TempData::ScoreMultiplierTimeRemaining = 3;
             TempData::CoinSprint = 120;
             Menus().UpdateCoinDisplay();
             Menus().UpdateMultiplyerDisplay();
             Menus().OnHideStartingConsumables();
         }},
        {"run-start",
         [](TourStage& stage) {
             SaveData::SetCompletedTutorial(true);
             SaveData::SetSuperBoost(2);
             Run(stage);
         }},
        {"run-notice",
         [](TourStage& stage) {
             Run(stage);
             Menus().SendNotification("Mission Complete",
                                      "Collect 2,500 coins in one run without using a power-up");
         }},
        {"run-tutorial",
         [](TourStage& stage) {
             Run(stage);
             OnTile("Tutorial Swipe Left");
         }},
        // The tutorial ends through a coin sprint, its prompt and the sprint's meter up at once.
        {"run-tutorial-sprint",
         [](TourStage& stage) {
             Run(stage);
             OnTile("Tutorial Coin Rush Coins");
             TempData::CoinSprintEnabled = true;
             TempData::CoinSprintTime = 2;
         }},
        {"run-countdown",
         [](TourStage& stage) {
             // Set after Run, with a settle of 0.3 s in place of the default 1.0, so the picture
             // comes early in the countdown.
             Run(stage);
             TempData::IsPaused = true;
             Menus().SetPlayResumeCountdown();
         },
         0.3},
        {"run-head-start",
         [](TourStage& stage) {
             SaveData::SetCompletedTutorial(true);
             SaveData::SetSuperBoost(3);
             Run(stage);
             Menus().m_MenuPlay->SuperBoostButtonOnClick();
             // Written after the click, so this value stands over whatever the click set.
             TempData::SuperBoostTime = 15;
         }},
        {"pause",
         [](TourStage& stage) {
             SaveData::SetCompletedTutorial(true);
             SaveData::SetCoins(kSevenDigits);
             SaveData::SetGems(1'234'567);
             Run(stage);
             Menus().DisplayPauseMenu();
         }},
        {"pause-home",
         [](TourStage& stage) {
             SaveData::SetCompletedTutorial(true);
             Run(stage);
             Menus().DisplayPauseMenu();
             // Gives the pause menu half a second on screen before its button is pressed; the
             // stop's own settle then serves what the press opens.
             stage.Run(0.5);
             Menus().m_MenuPause->MainMenuButtonOnClick();
         }},
        {"revive-first",
         [](TourStage& stage) {
             Run(stage);
             // Must follow Run, which sets the state to Playing.
             TempData::GameState = GameState::Death;
             Menus().OpenResurrectionMenu();
         }},
        {"revive",
         [](TourStage& stage) {
             SaveData::SetCompletedResTutorial(true);
             SaveData::SetGems(kSevenDigits);
             Run(stage);
             TempData::BoughtResurrectionsThisRun = 3;
             TempData::GameState = GameState::Death;
             Menus().OpenResurrectionMenu();
         }},
        {"revive-no-gems",
         [](TourStage& stage) {
             SaveData::SetCompletedResTutorial(true);
             // Overrides the five gems from ResetSave, so the save button below is pressed with
             // none to spend.
             SaveData::SetGems(0);
             Run(stage);
             TempData::GameState = GameState::Death;
             Menus().OpenResurrectionMenu();
             stage.Run(0.5);
             Menus().m_MenuResurrection->ButtonSaveMeOnClick();
         }},
        {"not-enough-coins",
         [](TourStage& stage) {
             SaveData::SetCompletedTutorial(true);
             Run(stage);
             Menus().DisplayPauseMenu();
             Menus().DisplayNotEnoughCoinsMenu(1'234'567);
         }},
    };
    const std::vector<TourStop> services = ServiceStops();
    stops.insert(stops.end(), services.begin(), services.end());
    for (TourStop& stop : StoreTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : TitleTourStops()) stops.push_back(std::move(stop));
    for (TourStop& stop : EndOfRunStops()) stops.push_back(std::move(stop));
    // Comes last because it matches by name over the whole list: "pets" or "shop" are not defined
    // above, and a listed name with no stop yet would be passed over silently.
    AddBannerVariants(stops);
    return stops;
}

}  // namespace tools
