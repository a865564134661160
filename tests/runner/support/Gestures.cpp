#include "runner/support/Gestures.h"

#include <fstream>

#include "engine/core/Screen.h"
#include "support/FreshProcess.h"
#include "support/TempFolder.h"

namespace runnertest {

void SwipeOnScreen(rig::GameRig& game, Swipe::SwipeDirection direction) {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    constexpr float kReach = 200;  // pixels: far past the swipe threshold in the first move
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

std::pair<std::string, std::string> PlayTwice(const std::function<std::string()>& play) {
    const rig::TempFolder results;
    for (const char* name : {"first", "second"})
        if (!rig::InFreshProcess([&] { std::ofstream{results / name} << play(); })) return {};
    std::pair<std::string, std::string> ends;
    std::getline(std::ifstream{results / "first"}, ends.first);
    std::getline(std::ifstream{results / "second"}, ends.second);
    return ends;
}

}  // namespace runnertest
