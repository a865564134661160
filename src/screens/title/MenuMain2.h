#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/core/Math.h"
#include "menus/IMenu.h"
#include "platform/Clock.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class BrackwellMoreGamesManager;
class DailyTaskPanel;
class PetTitleCharacterManager;
class ZQAdRenderer;

// The main menu: the title screen and the hub of the front end. It stands over the start track
// with the current pet at the start line and offers play, the options, the daily word, the pets,
// the shop, a rainbow shield for coins or a video, the prize wheel and more games; before the
// tutorial is done only play, the options and more games. Its back key asks whether to quit.
//
// Once a day, when the game scene starts, it may open the daily word's pop-up (OpenDailyWordPopup).
// The title pet is the menu's own: built when it shows, destroyed when it hides or play is tapped.
class MenuMain2 final : public IMenu {
public:
    // The preference that holds the day of the last daily-word check.
    static constexpr std::string_view kLastDailyWordCheck = "TimeOfLastDailyWordCheck";
    // Where the title pet stands on the start tile, turned to the title camera.
    static constexpr engine::Vec3 kPetPlace{-0.177f, 0.018f, -5.89f};
    static constexpr engine::Vec3 kPetTurn{0, 260, 0};
    // The prompt's fade as the menu is left.
    static constexpr float kFadeTime = 0.4f;

    // ---- scene-set
    engine::Handle<engine::ui::Button> TapToPlay, Settings, Daily, Characters, Shop;
    engine::Handle<engine::ui::Button> ShieldButton, CloseShield, BuyShield, WatchShieldVideo;
    engine::Handle<engine::ui::Button> WheelButton, MoreGamesButton, CloseDailyWord;
    engine::Handle<engine::GameObject> TapToPlayObject;  // the tap-to-play prompt
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<engine::GameObject> shieldWindow;
    engine::Handle<engine::ui::Text> shieldTxt;  // the rainbow shields owned
    engine::Handle<DailyTaskPanel> DailyWordPopup;
    engine::Handle<engine::GameObject> exitHouseAd;
    engine::Handle<ZQAdRenderer> exitHouseAdRenderer;
    engine::Handle<engine::GameObject> Logo;  // wobbles when OnLogoClick is called
    // The title models' registry; the scene's when unset.
    engine::Handle<PetTitleCharacterManager> characterManager;

    // ---- state
    bool createdCharacter = false;
    engine::Handle<engine::GameObject> m_PetObject;
    engine::Vec3 origBottomPanelPos{0};
    platform::Clock::CalendarTime TimeOfLastCheck{};

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    // ---- the buttons
    void TapToPlayOnClick();
    void SettingsButtonOnClick();
    void DailyButtonOnClick();
    void CharactersButtonOnClick();
    void ShopButtonOnClick();
    void ShieldClick();
    void CloseShieldClick();
    void BuyShieldClick();
    void OpenWheelSpin();
    void MoreGamesClick();
    void CloseDailyWordPopUpClick();
    // Kept; no button leads to them.
    void MissionsButtonOnClick();
    void EventClick();
    void OnLogoClick();

    // Opens the daily word's pop-up on the first start of a new day, once the tutorial is done
    // and the device is online; every check uses up the day.
    void OpenDailyWordPopup();
    // The day of the last check as stored; nothing when none is stored or it does not read.
    static std::optional<platform::Clock::CalendarTime> StoredLastCheck();

protected:
    void Start() override;
    void Update() override;

private:
    void Bind();
    void CreateCharacterModels();
    void DestroyPet();
    // The leave animation, then `finishAction`; the guarded buttons ignore taps meanwhile.
    void LeaveThen(std::function<void()> finishAction);
    engine::Routine AnimatedHide(std::function<void()> finishAction);
    void AnimatedShow();
    PetTitleCharacterManager* Registry();

    engine::Handle<BrackwellMoreGamesManager> m_MoreGames;
};
