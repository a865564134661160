#pragma once

#include "engine/core/Math.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class GamePlayer;
class MissionPanel;

// The pause screen, pushed over the heads-up display when the player pauses or the game loses
// focus. It freezes the run's sounds, shows the three current missions and the daily word, and
// offers resume (with the heads-up display's count-down), the options, and a return to the title
// that abandons the run without saving any of it.
class MenuPause final : public IMenu {
public:
    // ---- scene-set
    engine::Handle<engine::ui::Button> ResumeButton, HomeButton, SettingsButton;
    engine::Handle<engine::GameObject> mainPanel;
    engine::Handle<engine::GameObject> bottomPanel;
    engine::Handle<MissionPanel> missionPanel;
    // The whole daily word, and the letters collected so far drawn over its start.
    engine::Handle<engine::ui::Text> wordBack, wordFront;
    engine::Handle<engine::GameObject> wordComplete;  // instead of the word once today's is done
    // The not-enough-coins pop-up, which a mission skip may open over this screen.
    engine::Handle<engine::GameObject> notEnoughCoinsMenu;
    // Where the main panel rests.
    engine::Vec3 origMainPanelPos{0};

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void SettingsButtonOnClick();
    void MainMenuButtonOnClick();

protected:
    void Start() override;
    void Update() override;

private:
    void ShowDailyWord() const;
    // Slides the main panel out to the left and then runs `finish`.
    void SlideOutThen(std::function<void()> finish);
    void Resume();
    void AbandonRun();

    BannerLift m_Lift{BannerLift::Compare::WholePosition};
    engine::Handle<GamePlayer> m_PlayerObject;
};
