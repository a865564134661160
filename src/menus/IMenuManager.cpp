/*
 * Gives each screen operation a default body that throws, so a manager has to override the ones it
 * means to support. Missing is the single place where the exception is built, and since it never
 * returns, nothing in these bodies runs after it. The text passed in is only a label for the
 * message and need not match the method.
 */
#include "menus/IMenuManager.h"

#include <string>

void IMenuManager::Missing(std::string_view operation) {
    // The label "PopMenu" gives the message "IMenuManager: PopMenu Not Implemented". The view is
    // copied into a string first because + does not join a literal and a view.
    throw NotImplemented{"IMenuManager: " + std::string{operation} + " Not Implemented"};
}

// Some names differ from their operations': the messages are the ones the game has always
// logged.
void IMenuManager::PopMenu() { Missing("PopMenu"); }
void IMenuManager::DisplayMainMenu() { Missing("DisplayMainMenu"); }
void IMenuManager::DisplaySettingsMenu() { Missing("DisplayOptionsMenu"); }
void IMenuManager::DisplayMoreCoinsMenu() { Missing("DisplayMoreCoinsMenu"); }
void IMenuManager::DisplayAchievementsMenu() { Missing("DisplayAchievementsMenu"); }
void IMenuManager::DisplayDailyTaskMenu() { Missing("DisplayDailyTaskMenu"); }
void IMenuManager::DisplayLevelEndMenu() { Missing("DisplayLevelEndMenu"); }
void IMenuManager::DisplayMissionsMenu() { Missing("DisplayMissionsMenu"); }
void IMenuManager::DisplayPauseMenu() { Missing("DisplayPauseMenu"); }
void IMenuManager::DisplayPlayMenu() { Missing("DisplayPlayMenu"); }
void IMenuManager::DisplayShopMenu() { Missing("DisplayShopMenu"); }
void IMenuManager::DisplayGetJarMenu() { Missing("DisplayGetJarMenu"); }
// The cost is unnamed and stays out of the message.
void IMenuManager::DisplayNotEnoughGemsMenu(int /*cost*/) { Missing("DisplayNotEnoughGems"); }
void IMenuManager::HideNotEnoughGemsMenu() { Missing("HideNotEnoughGems"); }
void IMenuManager::DisplayCharacterSelect() { Missing("CharacterSelect"); }
void IMenuManager::DisplayCustomise() { Missing("Customise Screen"); }
void IMenuManager::DisplayFreeCoinsGemsMenu() { Missing("FreeCoinsGems"); }
void IMenuManager::DisplayFriendsMenu() { Missing("DisplayFriendsMenu"); }
void IMenuManager::DisplayPrizeMenu() { Missing("DisplayPrizeMenu"); }
void IMenuManager::DisplayGiftBoxMenu() { Missing("DisplayGiftBoxMenu"); }
void IMenuManager::DisplayNotEnoughCoinsMenu(int /*cost*/) { Missing("DisplayNotEnoughCoinsMenu"); }
void IMenuManager::HideNotEnoughCoinsMenu() { Missing("HideNotEnoughCoinsMenu"); }
void IMenuManager::DisplayEventMenu() { Missing("DisplayEventMenu"); }
void IMenuManager::DisplayHighScores(bool /*giftBox*/) { Missing("DisplayHighScores"); }
