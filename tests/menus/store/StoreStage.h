#pragma once

#include <filesystem>

#include "menus/MenuStage.h"

class GamePlayer;
class MenuCharacterSelect;
class MenuCustomise;
class MenuGiftBox;
class MenuMegaGiftBox;
class Menu12Days;
class MenuFreeCoinGem;
class MenuPrizes;
class MenuMissions;
class MenuShop;
class MenuMain;
class MenuLastChar;
class MenuFreeGemsInfoPanel;
class MissionCompleteMenu;
class MenuWheelSpin;

namespace stage {

// The menus' stage with the store and reward screens as the game lays them out.
class StoreStage {
public:
    // On a data folder of its own, or on that of a game started before (a restart).
    explicit StoreStage(std::filesystem::path savedGame = {});

    // Opens a screen through the menu manager, and lets its slide-in finish.
    void Open(void (NMenuManager::*display)());
    void Settle() { menus.game.Run(0.6); }
    // Starts this machine's advert network with the player's region known and outside the
    // consent area, so every rewarded video may show; false when the videos did not load.
    bool StartAdverts();
    // Watches the video showing to its end, or closes it early, until the game has heard.
    void WatchVideo(bool toTheEnd = true);

    // The screens come first: the stage's scene is built, and they are set, while `menus` is
    // being made.
    MenuShop* shop = nullptr;
    MenuCharacterSelect* pets = nullptr;
    MenuCustomise* customise = nullptr;
    MenuGiftBox* giftBox = nullptr;
    MenuMegaGiftBox* megaBox = nullptr;
    MenuWheelSpin* wheel = nullptr;
    Menu12Days* calendar = nullptr;
    MenuFreeCoinGem* freeCoins = nullptr;
    MenuPrizes* prizes = nullptr;
    MenuMissions* missions = nullptr;
    MissionCompleteMenu* missionComplete = nullptr;
    MenuLastChar* lastChar = nullptr;
    MenuFreeGemsInfoPanel* freeGems = nullptr;
    MenuMain* olderTitle = nullptr;
    GamePlayer* runner = nullptr;  // with the cosmetic catalogue, and no track to run on
    MenuStage menus;
};

}  // namespace stage
