#pragma once

namespace engine::ui {
class Canvas;
}
class MenuTopBar;
class MenuPlay;

// The layouts of the game's screens: each builds its screen on the interface canvas, with every
// part the screen's code reads set on it, and returns the screen.
namespace scenes {

MenuPlay& BuildHeadsUp(engine::ui::Canvas& canvas, MenuTopBar* topBar);

}  // namespace scenes
