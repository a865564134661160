#pragma once

#include "engine/core/Math.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class SpokeCharaceBikeManager;

// The new-best screen, shown before the end-of-run screen after a run that beat the best score
// with no gift box waiting. It shows the new best and the pet of the run galloping in place at
// three times its size, and lets the music come back two seconds in (the scene keeps it quiet
// on entry). A tap anywhere, or the back key, goes on to the end-of-run screen.
class MenuHighScore final : public IMenu {
public:
    // How the pet stands under its holder, and the step to the left it takes once placed.
    static constexpr engine::Vec3 kPetPlace{0, -2, -2};
    static constexpr engine::Vec3 kPetTurn{0, 120, 0};
    static constexpr engine::Vec3 kPetScale{3};
    static constexpr engine::Vec3 kPetStep{-1, 0, 0};
    // Seconds of unpaused play before the music comes back.
    static constexpr float kMusicDelay = 2;

    // ---- scene-set
    engine::Handle<engine::ui::Button> TapToContinue;  // covers the screen
    engine::Handle<engine::ui::Text> HighScore;
    engine::Handle<engine::GameObject> CharacterHolder;
    engine::Handle<SpokeCharaceBikeManager> characterManager;  // found when unset

    // The model's place before its step to the left.
    engine::Vec3 InitialPlayerPos{0};

    void Show() override;
    void OnBackButtonPressed() override;
    void TapToContinueOnClick();

    engine::GameObject* PetShown() const { return m_PlayerObject.Get(); }

protected:
    void Start() override;

private:
    void ShowPet();
    static void Dress(engine::GameObject& pet);
    engine::Routine Music();

    engine::Handle<engine::GameObject> m_PlayerObject;
};
