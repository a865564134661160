#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/core/Component.h"

// The base of the menu manager: one operation for each screen the game can ask for. An operation
// that the manager does not provide fails with NotImplemented, whose message names it, so a
// screen asked for but never built shows up at once. NMenuManager is the one manager.
class IMenuManager : public engine::Component {
public:
    class NotImplemented final : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    virtual void DisplayShopMenu();
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu(int cost);
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayCustomise();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayPrizeMenu();
    virtual void DisplayGiftBoxMenu();
    virtual void DisplayNotEnoughCoinsMenu(int cost);
    virtual void HideNotEnoughCoinsMenu();
    virtual void DisplayEventMenu();
    virtual void DisplayHighScores(bool giftBox);

protected:
    // Throws NotImplemented for the operation of that name.
    [[noreturn]] static void Missing(std::string_view operation);
};
