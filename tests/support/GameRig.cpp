#include "support/GameRig.h"

#include <algorithm>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "platform/DataFolder.h"
#include "platform/Program.h"

namespace rig {

GameRig::GameRig(Options options) : m_Clock(options.Calendar) {
    platform::Clock::Install(m_Clock);
    engine::Random::Seed(options.Seed);
    // Nothing the game saves may land in the player's own folder.
    platform::DataFolder::UseRoot(m_Data.Path());
    std::vector<std::filesystem::path> folders{platform::DataFolder::ResourcesFolder()};
    for (auto& shipped : platform::Program::ShippedDataFolders()) folders.push_back(shipped);
    engine::Resources::SetSearchFolders(std::move(folders));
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

void GameRig::WriteResource(const std::filesystem::path& file, std::string_view text) const {
    const std::filesystem::path path = platform::DataFolder::ResourcesFolder() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream{path, std::ios::binary} << text;
}

bool GameRig::Logged(std::string_view fragment) const {
    return std::any_of(m_Log.begin(), m_Log.end(), [&](const LogLine& line) {
        return line.Text.find(fragment) != std::string::npos;
    });
}

}  // namespace rig
