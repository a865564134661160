#include "soak/SoakWatch.h"

#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "menus/IMenu.h"
#include "save/SaveData.h"

namespace tools::soak {
namespace {

// Balances are read from the save, so not every frame.
constexpr int kBalanceEvery = 30;
constexpr int kScreensEvery = 10;
// Pools fill up to what the fastest runs ask for, and never shrink: growth counts only from the
// third visit to the main menu, and only beyond what a longer run could still add.
constexpr int kWarmUpVisits = 3;
constexpr double kObjectSlack = 0.5;  // share of the objects at the baseline
constexpr std::size_t kObjectSlackMinimum = 500;
#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed blocks back, up to 256 MB, before it reuses them: what the
// memory may grow by is that much more. Leaks it reports itself.
constexpr double kMemorySlackMegabytes = 96 + 256;
#else
constexpr double kMemorySlackMegabytes = 96;
#endif

double ResidentMegabytes() {
    std::ifstream statm{"/proc/self/statm"};
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

std::size_t ObjectCount() {
    std::size_t count = 0;
    engine::World::Instance().ForEachObject([&count](engine::GameObject&) { ++count; });
    return count;
}

}  // namespace

void LifeReport::Line(std::string_view key, std::string_view value) const {
    const std::string line = fmt::format("{}={}\n", key, value);
    // One write a line: the soak reads whole lines even from a life that is killed.
    if (write(m_Pipe, line.data(), line.size()) < 0) return;
}

void LifeReport::Failure(std::int64_t frame, const std::string& what, std::string_view detail) {
    if (!m_Told.insert(what).second) return;
    Line("failure", fmt::format("{}{} (frame {})", what, detail, frame));
}

SoakWatch::SoakWatch(LifeReport& report, std::string services)
    : m_Report(report),
      m_Services(std::move(services)),
      m_DistanceBanked(SaveData::TotalDistance()) {
    m_Listener = std::make_unique<Log::Listener>([this](Log::Level level, std::string_view text) {
        if (level != Log::Level::Error) return;
        const std::scoped_lock lock{m_LogMutex};
        m_Errors.emplace_back(text);
    });
}

SoakWatch::~SoakWatch() { m_Report.Line("service_errors", std::to_string(m_ServiceErrors)); }

void SoakWatch::AfterFrame(std::int64_t frame) {
    ReadLog(frame);
    CheckBanking(frame);
    if (frame % kBalanceEvery == 0) CheckBalances(frame);
    if (frame % kScreensEvery == 0) NoteScreens();
}

void SoakWatch::ReadLog(std::int64_t frame) {
    std::vector<std::string> errors;
    {
        const std::scoped_lock lock{m_LogMutex};
        errors.swap(m_Errors);
    }
    for (const std::string& error : errors) {
        if (error.find(m_Services) != std::string::npos)
            ++m_ServiceErrors;
        else
            m_Report.Failure(frame, "logged: " + error);
    }
}

void SoakWatch::CheckBalances(std::int64_t frame) {
    const std::pair<const char*, std::int32_t> balances[] = {
        {"coins", SaveData::Coins()},
        {"gems", SaveData::Gems()},
        {"rainbow shields", SaveData::Helmet()},
        {"head starts", SaveData::SuperBoost()},
        {"rockets", SaveData::DeathRocket()},
        {"gift boxes", SaveData::UnopenedBoxes()},
    };
    for (const auto& [name, balance] : balances)
        if (balance < 0) m_Report.Failure(frame, fmt::format("a negative balance of {}", name));
}

// A run adds its distance to the total once, when it is banked; a second addition before the
// next run starts is the same run banked again.
void SoakWatch::CheckBanking(std::int64_t frame) {
    if (TempData::GameState == GameState::Playing && m_State != GameState::Playing)
        m_BankingsThisRun = 0;
    m_State = TempData::GameState;
    const std::int32_t total = SaveData::TotalDistance();
    if (total == m_DistanceBanked) return;
    if (total > m_DistanceBanked && ++m_BankingsThisRun > 1)
        m_Report.Failure(frame, "a run was banked twice");
    m_DistanceBanked = total;
}

void SoakWatch::NoteScreens() {
    const std::string scene = engine::SceneManager::Active().Name();
    if (m_Screens.insert(scene).second) m_Report.Line("screen", scene);
    for (const IMenu* menu : engine::FindObjectsOfType<IMenu>()) {
        if (!menu->IsPanelShowing()) continue;
        const std::string& name = menu->Owner().Name();
        if (m_Screens.insert(name).second) m_Report.Line("screen", name);
    }
}

void SoakWatch::AtMainMenu(std::int64_t frame) {
    const std::size_t objects = ObjectCount();
    const double megabytes = ResidentMegabytes();
    m_Report.Line("objects", std::to_string(objects));
    m_Report.Line("rss_mb", fmt::format("{:.1f}", megabytes));
    if (++m_MainMenuVisits < kWarmUpVisits) return;
    if (m_MainMenuVisits == kWarmUpVisits) {
        m_BaselineObjects = objects;
        m_BaselineMegabytes = megabytes;
        return;
    }
    m_Report.Line("growth_checked", "1");
    const std::size_t slack =
        std::max(kObjectSlackMinimum, std::size_t(double(m_BaselineObjects) * kObjectSlack));
    if (objects > m_BaselineObjects + slack)
        m_Report.Failure(frame, "the scene objects grew",
                         fmt::format(" from {} to {}", m_BaselineObjects, objects));
    if (megabytes > m_BaselineMegabytes + kMemorySlackMegabytes)
        m_Report.Failure(
            frame, "the memory grew",
            fmt::format(" from {:.0f} MB to {:.0f} MB", m_BaselineMegabytes, megabytes));
}

}  // namespace tools::soak
