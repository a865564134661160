#pragma once

namespace engine::ui {
class Canvas;
}
class MenuTopBar;
class MenuPlay;
class MenuPause;
class MenuNotEnoughCoins;
class MenuNotEnoughGems;
class MenuResurrection;
class MenuMain2;
class MenuOptions;
class MenuDeath;
class MenuHighScore;

// The layouts of the game's screens: each builds its screen on the interface canvas, with every
// part the screen's code reads set on it, and returns the screen.
namespace scenes {

MenuPlay& BuildHeadsUp(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuPause& BuildPause(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuNotEnoughCoins& BuildNotEnoughCoins(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuNotEnoughGems& BuildNotEnoughGems(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuResurrection& BuildRevive(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuMain2& BuildMainMenu(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuOptions& BuildOptions(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuDeath& BuildEndOfRun(engine::ui::Canvas& canvas, MenuTopBar* topBar);
MenuHighScore& BuildNewBest(engine::ui::Canvas& canvas, MenuTopBar* topBar);

}  // namespace scenes
