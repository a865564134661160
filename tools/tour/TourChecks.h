#pragma once

#include <map>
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

// What the bottom banner and the advert marker hide: a button or a text under the banner, a button
// under a screen's marker, a text off the screen; one line each.
std::vector<std::string> CheckCovered(const engine::ui::Canvas& canvas);

// Where each button a player can see lies on the canvas, by its path in the scene.
std::map<std::string, engine::ui::Rect> ButtonPlaces(const engine::ui::Canvas& canvas);
// A screen reached through a change of the window's shape must stand as a screen opened at that
// shape does: each button that is elsewhere (a tap at its true place misses), or only on one.
std::vector<std::string> CompareButtonPlaces(const std::map<std::string, engine::ui::Rect>& resized,
                                             const std::map<std::string, engine::ui::Rect>& fresh);

// An item's rectangle `local` (in its own units) as the canvas sees it, from its corners.
engine::ui::Rect CanvasRect(const engine::ui::Canvas& canvas, const engine::Component& item,
                            const engine::ui::Rect& local);

}  // namespace tools
