#include "runner/support/Gestures.h"

#include "engine/core/Screen.h"

namespace runnertest {

void SwipeOnScreen(rig::GameRig& game, Swipe::SwipeDirection direction) {
    const engine::Vec2 middle{float(engine::Screen::Width()) / 2,
                              float(engine::Screen::Height()) / 2};
    constexpr float kReach = 200;  // pixels: far past the swipe threshold in the first move
    const engine::Vec2 moves[] = {{0, kReach}, {0, -kReach}, {-kReach, 0}, {kReach, 0}};
    game.Drag(middle, middle + moves[int(direction)], 2);
}

}  // namespace runnertest
