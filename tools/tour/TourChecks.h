#pragma once

#include <string>
#include <vector>

namespace engine::ui {
class Canvas;
}

namespace tools {

// What is wrong with the buttons a player can see: each one off the screen, under something else
// that would take its touches, or smaller than a finger, in one line each.
std::vector<std::string> CheckButtons(const engine::ui::Canvas& canvas);

}  // namespace tools
