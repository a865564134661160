#pragma once

#include <string>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class Component;
}
namespace engine::ui {
class Canvas;
}

namespace tools {

// What is wrong with the buttons a player can see: each one off the screen, under something else
// that would take its touches, or smaller than a finger, in one line each.
std::vector<std::string> CheckButtons(const engine::ui::Canvas& canvas);

// An item's rectangle `local` (in its own units) as the canvas sees it, from its corners.
engine::ui::Rect CanvasRect(const engine::ui::Canvas& canvas, const engine::Component& item,
                            const engine::ui::Rect& local);

}  // namespace tools
