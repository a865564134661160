#pragma once

#include "engine/ui/Kit.h"

namespace engine {
class GameObject;
}

class DailyTaskPanel;
class Menu12Days;
class MenuCharacterSelect;
class MenuFreeCoinGem;
class MenuPrizes;
class MenuCustomise;
class MenuGiftBox;
class MenuLastChar;
class MenuMain;
class MenuFreeGemsInfoPanel;
class MenuMissions;
class MissionCompleteMenu;
class MenuMegaGiftBox;
class MenuShop;
class MenuWheelSpin;
class MenuTopBar;

// The store and reward screens of the game scene, each built under the interface's canvas with
// every scene-set part filled in. The shared top bar may be absent.
namespace scenes::store {

MenuShop& BuildShop(engine::ui::Parent parent, MenuTopBar* topBar);
// Its pet models come from the title-pet registry of the scene.
MenuCharacterSelect& BuildPetSelect(engine::ui::Parent parent, MenuTopBar* topBar);
// Its item grids follow the cosmetic catalogue file.
MenuCustomise& BuildCustomise(engine::ui::Parent parent, MenuTopBar* topBar);
// The stage where the pet selection's twin of its pet is dressed.
engine::GameObject* CustomisePetHolder(MenuCustomise& screen);

// The boxes that open after a run, or when one is bought.
MenuGiftBox& BuildGiftBox(engine::ui::Parent parent, MenuTopBar* topBar);
MenuMegaGiftBox& BuildMegaGiftBox(engine::ui::Parent parent, MenuTopBar* topBar);

// The prize wheel, its segments painted on the wheel's picture.
MenuWheelSpin& BuildWheel(engine::ui::Parent parent, MenuTopBar* topBar);

// The twelve-day calendar, with the Reindeer behind its squares.
Menu12Days& BuildCalendar(engine::ui::Parent parent, MenuTopBar* topBar);

// Free coins and gems, and the prizes panel with the true odds of the boxes and the wheel in
// both country variants.
MenuFreeCoinGem& BuildFreeCoins(engine::ui::Parent parent, MenuTopBar* topBar);
MenuPrizes& BuildPrizes(engine::ui::Parent parent, MenuTopBar* topBar);

// The missions screen: the mission set on one tab, the daily word and its streak on the other.
MenuMissions& BuildMissions(engine::ui::Parent parent, MenuTopBar* topBar);

// The daily word, its five day tabs, today's prize and the time left for today's word: the
// missions screen's tab, and the main menu's pop-up. The panel's component goes on `owner` when
// one is given (the object a screen shows and hides), and on the tab otherwise.
DailyTaskPanel& DailyWordTab(engine::ui::Parent parent, engine::GameObject* owner = nullptr);

// The mission-complete screen, whose places are those of its rows on a board scaled up.
MissionCompleteMenu& BuildMissionComplete(engine::ui::Parent parent, MenuTopBar* topBar);

// The pop-ups that hand gems over for the last pet, or give them away once.
MenuLastChar& BuildLastChar(engine::ui::Parent parent, MenuTopBar* topBar);
MenuFreeGemsInfoPanel& BuildFreeGems(engine::ui::Parent parent, MenuTopBar* topBar);

// The older title menu, its two riders standing in the world before the title's camera.
MenuMain& BuildOlderTitle(engine::ui::Parent parent, MenuTopBar* topBar);

// The three spending screens together, with the pet selection's twin placed on the
// customisation screen.
struct StoreScreens {
    MenuShop* Shop = nullptr;
    MenuCharacterSelect* Pets = nullptr;
    MenuCustomise* Customise = nullptr;
};
StoreScreens BuildStore(engine::ui::Parent parent, MenuTopBar* topBar);

// Every screen of this file, as the game scene's interface has them. The pets' templates are
// registered too; the scene brings the title-pet registry and the runner that dresses them.
void BuildStoreAndRewards(engine::ui::Parent parent, MenuTopBar* topBar);

}  // namespace scenes::store
