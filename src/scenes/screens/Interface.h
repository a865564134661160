#pragma once

namespace engine::ui {
class Canvas;
}
class MenuTopBar;
class NMenuManager;
class ZQMsgBox;
class MenuPlay;

namespace scenes {

// The game scene's interface: the canvas with every screen laid out on it, the coin and gem bar,
// the message box in front of everything, the menu manager with its dimming and white-flash
// layers. The screens are found by the manager when the scene wakes.
struct Interface {
    engine::ui::Canvas* Canvas = nullptr;
    MenuTopBar* TopBar = nullptr;
    ZQMsgBox* MessageBox = nullptr;
    NMenuManager* Menus = nullptr;
};

Interface BuildInterface();

// The pieces, for scenes that want only some of them.
MenuTopBar& BuildTopBar(engine::ui::Canvas& canvas);
ZQMsgBox& BuildMessageBox(engine::ui::Canvas& canvas);

}  // namespace scenes
