#include "FuzzStage.h"

#include <filesystem>

#include <unistd.h>

#include "engine/Systems.h"
#include "platform/Clock.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace fuzz {

void Stage() {
    static const bool staged = [] {
        static platform::DrivenClock clock;
        platform::Clock::Install(clock);
        const auto folder =
            std::filesystem::temp_directory_path() / ("scamperly-fuzz-" + std::to_string(getpid()));
        platform::DataFolder::UseRoot(folder);
        // Bad input is logged as the game logs it; only the findings matter here.
        Log::SetTerminalLevel(Log::Level::Error);
        engine::Systems::Install();
        return true;
    }();
    static_cast<void>(staged);
}

}  // namespace fuzz
