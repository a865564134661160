#include "soak/SoakLife.h"

#include <chrono>
#include <exception>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "platform/AdvertProvider.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Links.h"
#include "platform/LocalAdverts.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/Scenes.h"
#include "screens/title/MenuMain2.h"
#include "server/Catalogue.h"
#include "services/ConsentKeys.h"
#include "soak/SoakDigest.h"
#include "soak/SoakPlayer.h"
#include "soak/SoakWatch.h"
#include "tour/TourChecks.h"
#include "track/ZQTile.h"
#include "track/stCell.h"

namespace tools::soak {
namespace {

namespace ui = engine::ui;

constexpr double kSteadyFrame = 1.0 / 60;
// Every so often the soak stops playing at random and walks back to the main menu with the back
// key and the buttons it sees, as a lost player would; it must get there within this long.
constexpr std::int64_t kWalkHomeEvery = 20'000;  // frames
constexpr int kWalkHomeFrames = 10 * 60 * 60;    // ten minutes of play
constexpr int kWalkHomePace = 40;                // frames between the walk's gestures
// Mostly the buttons in sight, and the back key every so often: pressed at every step, it would
// close each question that a button had just asked. In a run after the tutorial the back key
// pauses it: a rich player's shields and revives can keep a run going for longer than the walk
// may take.
constexpr int kWalkHomeBackEvery = 4;
constexpr std::int64_t kReportEvery = 1000;   // frames
constexpr std::int64_t kVisitLookEvery = 30;  // frames between looks for the main menu
// The advert network answers within this many milliseconds of real time.
constexpr int kSlowestAdverts = 40;

// A rich player's purse and cupboard: enough for everything the shop sells, many times over.
constexpr std::int32_t kRichCoins = 5'000'000;
constexpr std::int32_t kRichGems = 50'000;
constexpr std::int32_t kRichConsumables = 20;
constexpr std::int32_t kAdultAge = 30;

// The first start's save, laid down before the game first opens it; a save that has been played
// on is left as it is.
void LayDownProfile(Profile profile) {
    platform::PreferenceStore& store = platform::PreferenceStore::Shared();
    if (profile != Profile::Rich || store.HasKey(ConsentKeys::kAgeSet)) return;
    store.SetInt(ConsentKeys::kAgeSet, 1);
    store.SetInt(ConsentKeys::kPlayerAge, kAdultAge);
    store.SetInt(ConsentKeys::kHasPickedConsent, 1);
    SaveData::SetCompletedTutorial(true);
    SaveData::SetCompletedResTutorial(true);
    SaveData::SetCoins(kRichCoins);
    SaveData::SaveCoins();
    SaveData::SetGems(kRichGems);
    SaveData::SetHelmet(kRichConsumables);
    SaveData::SetSuperBoost(kRichConsumables);
    SaveData::SetDeathRocket(kRichConsumables);
    SaveData::SetUnopenedBoxes(3);
    SaveData::SetUnopenedMegaBoxes(1);
    SaveData::SaveAll();
}

// The game's settings with the flaky services' addresses, where the player's own files go.
void WriteSettings(const std::string& services) {
    const std::filesystem::path file = platform::DataFolder::ResourcesFolder() / "Keys.json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream{file, std::ios::binary} << server::GameSettingsFor(services);
}

void ReportFlushes() {
    platform::PreferenceStore::WatchFlushes([](const platform::PreferenceStore& store) {
        const std::string line = fmt::format("flushing={}\n", DigestText(Digest(store.Describe())));
        // Straight out, before the flush begins: whoever kills the game has read it.
        if (write(STDOUT_FILENO, line.data(), line.size()) < 0) return;
    });
}

// The title shows, on top, and its buttons take touches: nothing lies over it.
bool AtMainMenu() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    if (!menus || engine::Systems::Suspended()) return false;
    const MenuMain2* title = menus->m_MenuMain2.Get();
    if (!title || menus->TopMenu() != title || !title->IsPanelShowing() || title->IsAnimating())
        return false;
    const ui::Canvas* canvas = engine::FindObjectOfType<ui::Canvas>();
    const engine::GameObject* panel = title->Panel.Get();
    if (!canvas || !panel) return false;
    for (const ui::Button* button : panel->GetComponentsInChildren<ui::Button>()) {
        const auto* element = button->GetComponent<ui::RectTransform>();
        if (!element) continue;
        const ui::Rect rect = CanvasRect(*canvas, *button, element->LocalRect());
        if (canvas->ItemAt((rect.Min + rect.Max) / 2.0f) == button) return true;
    }
    return false;
}

class Life final {
public:
    explicit Life(const LifeSetup& setup)
        : m_Setup(setup),
          m_Seed(setup.Soak.Seed * 1'000'003 + std::uint64_t(setup.Life)),
          m_Clock(platform::Clock::CalendarTime{std::chrono::seconds{setup.Calendar}}),
          m_Report(setup.ReportPipe) {}

    void Run();

private:
    void Turn(double seconds);
    bool WalkHome();
    void NoteVisitHome();
    void ReportProgress();

    const LifeSetup& m_Setup;
    std::uint64_t m_Seed;
    platform::DrivenClock m_Clock;
    LifeReport m_Report;
    SoakWatch* m_Watch = nullptr;    // while Run runs
    SoakPlayer* m_Player = nullptr;  // while Run runs
    std::int64_t m_Frame = 0;
    bool m_WasHome = false;  // at the last look on the player's own way
};

void Life::Run() {
    platform::Clock::Install(m_Clock);
    platform::DataFolder::UseRoot(m_Setup.Soak.Data);
    // The report has every fault; the terminal only the errors.
    Log::SetTerminalLevel(Log::Level::Error);
    platform::LocalAdverts adverts;
    adverts.SetDelay(std::chrono::milliseconds{std::int64_t(m_Seed % kSlowestAdverts)});
    platform::AdvertProvider::Install(&adverts);
    const platform::Links::Capture links{[](const std::string&) {}};
    engine::Random::Seed(m_Seed);
    engine::Systems::Install();
    engine::Screen::Set({540, 960, 0, platform::ScreenOrientation::Portrait, "Soak"});
    engine::Input::Device().SetScreenSize({540, 960});
    if (m_Setup.Soak.ReportFlushes) ReportFlushes();
    LayDownProfile(m_Setup.Soak.Start);
    WriteSettings(m_Setup.Services);

    SoakWatch watch{m_Report, m_Setup.Services};
    m_Watch = &watch;
    SoakPlayer player{m_Seed, m_Clock, adverts};
    m_Player = &player;
    engine::World& world = engine::World::Instance();
    scenes::RegisterAll();
    world.LoadNow(scenes::kFirstScene);

    std::int64_t nextWalkHome = kWalkHomeEvery;
    bool quit = false;
    while (m_Frame < m_Setup.Frames) {
        if (world.QuitRequested()) {
            quit = true;
            break;
        }
        if (m_Frame >= nextWalkHome) {
            quit = !WalkHome();
            nextWalkHome = m_Frame + kWalkHomeEvery;
            if (quit) break;
            continue;
        }
        const SoakPlayer::Frame next = player.Next();
        if (next.Turns) Turn(next.Seconds);
        NoteVisitHome();
    }
    if (!quit) WalkHome();
    // As the app ends: the quit is heard and the store flushed.
    world.RaiseQuit();
    platform::PreferenceStore::Shared().Flush();
    ReportProgress();
    if (world.QuitRequested()) m_Report.Line("quit", "1");
    platform::AdvertProvider::Install(nullptr);
    platform::PreferenceStore::WatchFlushes({});
    m_Watch = nullptr;
    m_Player = nullptr;
}

void Life::Turn(double seconds) {
    m_Clock.Advance(seconds);
    try {
        engine::Systems::Turn(seconds);
    } catch (const std::exception& e) {
        m_Report.Failure(m_Frame, fmt::format("an exception left the frame: {}", e.what()));
    }
    ++m_Frame;
    m_Watch->AfterFrame(m_Frame);
    if (m_Frame % kReportEvery == 0) ReportProgress();
}

void Life::ReportProgress() {
    m_Report.Line("frames", std::to_string(m_Frame));
    const auto calendar =
        std::chrono::duration_cast<std::chrono::seconds>(m_Clock.Now().time_since_epoch());
    m_Report.Line("calendar", std::to_string(calendar.count()));
}

// The player's own returns to the main menu count as visits too, so that a life whose player
// quits early still has its growth measured.
void Life::NoteVisitHome() {
    if (m_Frame % kVisitLookEvery != 0) return;
    const bool home = AtMainMenu();
    if (home && !m_WasHome) m_Watch->AtMainMenu(m_Frame);
    m_WasHome = home;
}

// Back to the main menu with the back key and the buttons in sight, at a steady pace. False when
// the player quit on the way (the title's own prompt); a fault when the title never comes.
bool Life::WalkHome() {
    engine::World& world = engine::World::Instance();
    auto* adverts = dynamic_cast<platform::LocalAdverts*>(&platform::AdvertProvider::Current());
    for (int i = 0; i < kWalkHomeFrames; ++i) {
        if (AtMainMenu()) {
            m_Report.Line("walked_home", "1");
            m_Watch->AtMainMenu(m_Frame);
            m_WasHome = true;
            return true;
        }
        if (world.QuitRequested()) return false;
        // The game's screens are found when its scene wakes: a game scene without a title has
        // no way home at all.
        if (const NMenuManager* menus = NMenuManager::Manager.Get(); menus && !menus->m_MenuMain2) {
            m_Report.Failure(m_Frame, "the game scene has no main menu to reach");
            return true;
        }
        if (!m_Player->Busy() && i % kWalkHomePace == 0) {
            const glm::ivec2 screen{engine::Screen::Width(), engine::Screen::Height()};
            const std::vector<engine::Vec2> places = TappablePlaces();
            const bool back = (i / kWalkHomePace) % kWalkHomeBackEvery == kWalkHomeBackEvery - 1;
            const bool running =
                TempData::GameState == GameState::Playing && !TempData::IsPaused && !PopUpOpen();
            if (adverts && adverts->Covering())
                m_Player->Tap(platform::LocalAdverts::CloseButton(screen));
            else if (running && (!back || !SaveData::CompletedTutorial()))
                m_Player->PlayRun();  // the tutorial goes on only by playing it
            else if (back)
                m_Player->PressKey(platform::Key::Escape);
            else if (!places.empty())
                m_Player->Tap(places[std::size_t(m_Player->Between(0, int(places.size()) - 1))]);
        }
        if (m_Player->Busy()) m_Player->Next();
        Turn(kSteadyFrame);
    }
    const NMenuManager* menus = NMenuManager::Manager.Get();
    const IMenu* top = menus ? menus->TopMenu() : nullptr;
    // Where the run stood, for whoever reads the report: a stuck state is found from this.
    const stCell* cell = TempData::PlayerCurrentCell.get();
    const ZQTile* tile = cell ? cell->TileDefinition.get() : nullptr;
    m_Report.Failure(
        m_Frame, "the main menu could not be reached",
        fmt::format(" from {} in scene {} (game state {}, paused {}, runner state {}, tile \"{}\" "
                    "at {:.2f}, speed {:.2f}, pop-up {})",
                    top ? top->Owner().Name() : "no screen", engine::SceneManager::Active().Name(),
                    int(TempData::GameState), TempData::IsPaused,
                    int(GamePlayer::GamePlayerPlayerState()), tile ? tile->Name : "",
                    TempData::PlayerTimer, TempData::PlayerRunSpeed, PopUpOpen()));
    return true;
}

}  // namespace

int RunLife(const LifeSetup& setup) {
    Life life{setup};
    life.Run();
    return 0;
}

}  // namespace tools::soak
