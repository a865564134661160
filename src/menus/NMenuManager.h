#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "menus/IMenuManager.h"

namespace engine {
class AudioListener;
}
class IMenu;
class AgeVerificationMenu;
class BrackwellMoreGamesManager;
class Menu12Days;
class MenuCharacterSelect;
class MenuCustomise;
class MenuDeath;
class MenuFreeCoinGem;
class MenuGiftBox;
class MenuHighScore;
class MenuLastChar;
class MenuMain;
class MenuMain2;
class MenuMegaGiftBox;
class MenuMissions;
class MenuNotEnoughCoins;
class MenuNotEnoughGems;
class MenuOptions;
class MenuPause;
class MenuPlay;
class MenuPrizes;
class MenuResurrection;
class MenuShop;
class MenuWheelSpin;
class ZQConsentForm;

// The one menu manager of the game scene, reached through its static Manager. It knows every
// screen, keeps the stack of open ones (only the top one shows), opens each through a Display
// operation, routes the back key to the top screen, starts and ends runs, pauses a run when the
// game loses focus, forwards the run's notices to the heads-up display and plays the revive's
// white flash. Gameplay and the meta game reach the front end only through it.
//
// Pop-ups (the not-enough pop-ups, the last-pet offer, the consent form, the age gate) are shown
// over the top screen beside the stack, never pushed. Some screens are pushed without showing, so
// that later pops reveal them in turn: the end of a run with gift boxes to open.
//
// Any operation whose screen the scene lacks does nothing.
class NMenuManager final : public IMenuManager {
public:
    enum class PurchaseResult { HAS_ENOUGH_GOLD = 0, HAS_ENOUGH_GEMS = 1, NO_CURRENCY = 2 };

    // The manager of the loaded game scene, published when the scene wakes it; empty before.
    static inline engine::Handle<NMenuManager> Manager;

    // Scene-set: muffles the game's sound behind the screens that ask for it.
    engine::Handle<engine::AudioListener> lowPassFilter;
    // The open screens, the top one last.
    std::vector<engine::Handle<IMenu>> MenuStack;

    // The screens, found by type when the scene wakes (the three pop-ups only where the scene
    // has not set them; the consent form and the age gate are scene-set only).
    engine::Handle<MenuDeath> m_MenuDeath;
    engine::Handle<MenuMain> m_MenuMain;  // kept, never displayed
    engine::Handle<MenuMain2> m_MenuMain2;
    engine::Handle<MenuPrizes> m_MenuPrizes;
    engine::Handle<MenuCharacterSelect> m_MenuCharacterSelect;
    engine::Handle<MenuCustomise> m_MenuCustomisationScreen;
    engine::Handle<MenuNotEnoughGems> m_MenuNotEnoughGems;
    engine::Handle<MenuNotEnoughCoins> m_MenuNotEnoughCoins;
    engine::Handle<MenuMissions> m_MenuMissions;
    engine::Handle<MenuOptions> m_MenuSettings;
    engine::Handle<MenuPause> m_MenuPause;
    engine::Handle<Menu12Days> m_MenuEvents;
    engine::Handle<MenuPlay> m_MenuPlay;
    engine::Handle<MenuShop> m_MenuShop;
    engine::Handle<MenuResurrection> m_MenuResurrection;
    engine::Handle<MenuFreeCoinGem> m_MenuFreeCoinGem;
    engine::Handle<MenuGiftBox> m_MenuGiftBox;
    engine::Handle<MenuMegaGiftBox> m_MenuMegaGiftBox;
    engine::Handle<ZQConsentForm> m_ConsentForm;
    engine::Handle<BrackwellMoreGamesManager> m_MoreGames;
    engine::Handle<MenuLastChar> m_MenuLastChar;
    engine::Handle<MenuHighScore> m_MenuHighScore;
    engine::Handle<MenuWheelSpin> m_WheelSpin;
    engine::Handle<AgeVerificationMenu> m_ageVerificationMenu;
    // Scene-set: the dimming layer behind screens that ask for it, and the full-screen white
    // layer of the revive's flash (a sprite).
    engine::Handle<engine::GameObject> ShadowBackgroundObject;
    engine::Handle<engine::GameObject> ResurrectionWhiteBack;

    // ---- the stack

    // Opens the screen on top: saves the coin balance, plays the forward sound, hides the old
    // top and shows the new one. Pushing the screen already on top only saves and plays.
    void PushMenu(IMenu* menu);
    // Shows the screen and applies its shadow, sound filter and music settings; the stack is
    // left alone.
    void ShowMenu(IMenu* menu);
    // Hides and drops the top screen; with `showNextMenu` shows the one below, or quits the game
    // when none is left. An empty stack pops nothing.
    void PopMenu(bool showNextMenu);
    void PopMenu() override { PopMenu(true); }
    // Stacks the screen without hiding or showing anything; nothing when it is on top already.
    void PushDontShowMenu(IMenu* menu);
    // Back to the title from anywhere: hides the top screen, empties the stack and shows the
    // main menu.
    void ClearToMainMenu();
    // The screen on top, or nullptr.
    IMenu* TopMenu() const;

    // ---- the screens

    // Empties the stack without hiding what is on it and opens the main menu as its only entry;
    // a pause screen left showing is switched off.
    void DisplayMainMenu() override;
    void DisplaySettingsMenu() override;
    void DisplayMoreCoinsMenu() override {}
    void DisplayLevelEndMenu() override;
    void DisplayMissionsMenu() override;
    // Silences the power-up loops and marks the run paused before pushing the pause screen.
    void DisplayPauseMenu() override;
    // Clears the pause before pushing the heads-up display.
    void DisplayPlayMenu() override;
    void DisplayShopMenu() override;
    void DisplayNotEnoughGemsMenu(int cost) override;
    void HideNotEnoughGemsMenu() override;
    void DisplayCharacterSelect() override;
    void DisplayCustomise() override;
    void DisplayFreeCoinsGemsMenu() override;
    void DisplayPrizeMenu() override;
    void DisplayGiftBoxMenu() override;
    void DisplayNotEnoughCoinsMenu(int cost) override;
    // The pop-up bound the top bar when it showed; the top screen takes it back.
    void HideNotEnoughCoinsMenu() override;
    void DisplayEventMenu() override;
    // With gift boxes to open, the new-best screen waits on the stack beneath them; otherwise it
    // replaces the top screen.
    void DisplayHighScores(bool giftBox) override;
    void DisplayMenuLastChar();
    void HideMenuLastChar();
    // Once, however often it is asked for while it shows.
    void DisplayConsentForm();
    void HideConsentForm();
    void DisplayMoreGames();
    BrackwellMoreGamesManager* GetMoreGamesMenu() const;
    void DisplaySpinWheel();
    void OpenResurrectionMenu();
    // The end of a run stacks these without saving, sounds or showing; gift boxes may show.
    void PushDeathMenu();
    void PushGiftBoxMenu(bool show);
    void PushMegaGiftBoxMenu(bool show);
    // Drops the revive offer or the heads-up display unseen and opens the end-of-run screen.
    void OnDeathMenuShow();

    // ---- runs

    void PlayGame();
    // Clears the run's track and returns to the title's state; the caller opens the next
    // screen.
    void EndGame();
    void RestartGame();
    // From the pause screen: pops it and counts down before the run goes on.
    void ResumeGame();
    void SetPlayResumeCountdown();

    // ---- the heads-up display's notices

    // A drop-down notice. Without a heads-up display in the scene, the log has it.
    void SendNotification(std::string_view title, std::string_view message);
    // The daily word's notice: the whole word, and over it the letters collected so far.
    void SendLetterNotification();
    void UpdateCoinDisplay();
    void UpdateMultiplyerDisplay();
    // Brings in the pause button once the run's start is behind it.
    void OnHideStartingConsumables();
    void OnDeathOccurred();
    void OnResurrectionUsed() {}

    // ---- spending

    // Takes the coins when there are enough, with the upgrade sound; refuses otherwise and
    // changes nothing.
    PurchaseResult CanSpendAmountAndPurchase(int moneyVal);
    PurchaseResult CanSpendGemAmountAndPurchase(int gemVal);
    void AlertToMoreCoinsScreen() { DisplayMoreCoinsMenu(); }

    // ---- options

    // The best score and the stored option values into the run state.
    void LoadGameData();
    void SaveGameData();

    // ---- the revive's white flash

    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    // Fades the object's sprite from one alpha to another over `time` seconds of play: a pause
    // holds it, and leaving the run ends it without `action`.
    engine::Routine TweenAlpha(engine::GameObject* object, float startAlpha, float endAlpha,
                               float time, std::function<void()> action);

    // Shows the screen after a wait, without pushing it.
    engine::Routine ShowMenuAfterSeconds(IMenu* menu, float time);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void FindScreens();
};
