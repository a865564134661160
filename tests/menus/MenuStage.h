#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/items/Button.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "support/AdvertNetwork.h"
#include "support/GameRig.h"

namespace stage {

// A screen of the tests' own with a main panel and a bottom panel that slide the standard way,
// a button on each (Action counts, Close slides out and pops), counters for what reached it, and
// an advert marker and banner frame; its bottom panel keeps clear of the banner.
class TestScreen final : public IMenu {
public:
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<engine::ui::Button> action;
    engine::Handle<engine::ui::Button> close;
    // Its back key closes it the way its Close button does; otherwise it keeps the base's.
    bool closesOnBack = false;

    int actions = 0;
    int gemClicks = 0;
    int coinClicks = 0;

    void Show() override;
    void OnBackButtonPressed() override;
    void GemClick() override { ++gemClicks; }
    void CoinClick() override { ++coinClicks; }
    void Close();
    // Grows the main panel in as a pop-up does.
    void GrowMainPanel() { GrowPopUp(mainPanel.Get()); }

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }

private:
    BannerLift m_Lift;
};

// A title screen whose back key asks whether to quit, as the main menu's does: not while a box
// or the consent form is up; YES pops it, NO leaves it.
class QuitPromptScreen final : public IMenu {
public:
    int prompts = 0;
    void OnBackButtonPressed() override;
};

// The game scene as the menus see it, on a phone-shaped screen: the interface canvas, the top
// bar, the sound board with the menu clips, a main camera with the music source and the sound
// filter, the shadow layer and the white flash layer, the tests' screens and the real screens
// the manager opens by name, the message box with a blocker behind it, and the manager.
enum class Order {
    ManagerFirst,  // the manager before the screens and the message box, in scene order
    BoxFirst,      // the message box and the screens before the manager
};

struct Setup {
    Order order = Order::BoxFirst;
    // The player has passed the age gate, so the game opens on the main menu.
    bool ageSet = true;
    // Builds more of the scene, after everything else.
    std::function<void()> extra;
    // Builds more of the scene right after the manager, whose place the order sets.
    std::function<void()> besideManager;
    rig::GameRig::Options rig;
};

class MenuStage {
public:
    explicit MenuStage(Setup setup = {});

    // A real touch at the middle of the object's place on screen.
    void TapOn(const engine::GameObject& object);
    void TapOn(const engine::Component& component) { TapOn(component.Owner()); }
    void PressBack() { game.PressKey(platform::Key::Escape); }
    // The clips started since the last call.
    std::vector<std::string> Sounds();
    // The screens in the stack, bottom first, by object name.
    std::vector<std::string> Stack() const;

    rig::GameRig game;
    rig::AdvertNetwork adverts;
    engine::ui::Canvas* canvas = nullptr;
    MenuTopBar* topBar = nullptr;
    TestScreen* shop = nullptr;
    TestScreen* options = nullptr;
    QuitPromptScreen* title = nullptr;
    ZQMsgBox* box = nullptr;
    NMenuManager* menus = nullptr;

private:
    std::size_t m_Heard = 0;
};

// The manager of the loaded scene.
NMenuManager& Menus();

}  // namespace stage
