#include "support/GameRig.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Systems.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/Program.h"

namespace rig {
namespace {

// The systems hang on the world, which lives for the process; a second rig finds them there.
void InstallSystemsOnce() {
    static bool installed = false;
    if (installed) return;
    engine::Systems::Install();
    installed = true;
}

}  // namespace

GameRig::GameRig(Options options) : m_Clock(options.Calendar) {
    platform::Clock::Install(m_Clock);
    engine::Random::Seed(options.Seed);
    // Nothing the game saves may land in the player's own folder.
    platform::DataFolder::UseRoot(m_Data.Path());
    std::vector<std::filesystem::path> folders{platform::DataFolder::ResourcesFolder()};
    for (auto& shipped : platform::Program::ShippedDataFolders()) folders.push_back(shipped);
    engine::Resources::SetSearchFolders(std::move(folders));
    InstallSystemsOnce();
    m_LogListener =
        std::make_unique<Log::Listener>([this](Log::Level level, std::string_view text) {
            m_Log.push_back({level, std::string{text}});
        });
    // Tests read the log through the rig; the terminal only needs the trouble.
    Log::SetTerminalLevel(Log::Level::Warning);
}

GameRig::~GameRig() = default;

void GameRig::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        m_Clock.Advance(kFrameTime);
        engine::World::Instance().RunFrame(kFrameTime);
    }
}

void GameRig::Run(double seconds) {
    const double end = m_Clock.Seconds() + seconds - 1e-9;
    while (m_Clock.Seconds() < end) Frames();
}

bool GameRig::RunUntil(const std::function<bool()>& condition, double timeout) {
    const double end = m_Clock.Seconds() + timeout;
    while (!condition()) {
        if (m_Clock.Seconds() >= end) return false;
        Frames();
    }
    return true;
}

bool GameRig::RunUntilReplied(const std::function<bool()>& condition) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>{kWebGiveUp};
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Frames();
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    return true;
}

bool GameRig::Logged(std::string_view fragment) const {
    return std::any_of(m_Log.begin(), m_Log.end(), [&](const LogLine& line) {
        return line.Text.find(fragment) != std::string::npos;
    });
}

}  // namespace rig
