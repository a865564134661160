#pragma once

#include "engine/core/Math.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui
class NMenuManager;
class PetTitleCharacterManager;
class ZQAdRenderer;

// The end-of-run screen: the run's score, coins and distance beside the pet that ran, and the
// ways on (again through the pet selection, the shop, the pets, home). Whatever way the run
// ended, it reaches this screen once the menu stack brings it to the top; showing it counts the
// run and picks the run's advert: the third run of the install brings an interstitial and the
// rating prompt, otherwise three runs in four an interstitial and every fourth the full-screen
// house advert when online. Every way on ends the run's world first (NMenuManager::EndGame).
//
// A pet tried for one run is the player's no longer once the run's tallies show: the saved pet
// goes back to the one chosen before the trial, while the model still shows the pet that ran.
class MenuDeath final : public IMenu {
public:
    // The main panel's and the button panel's heights at the end of the screen's own slide-out.
    static constexpr int Main_Panel_Y_Offset = 30;
    static constexpr int Button_Panel_Y_Offset = -30;
    // How the pet stands under its holder.
    static constexpr engine::Vec3 kPetPlace{0, -0.18f, -3};
    static constexpr engine::Vec3 kPetScale{3};
    static constexpr engine::Vec3 kPetTurn{0, 320, 0};
    // The dormant tally: the pause before it counts, and after the score when it beat the best.
    static constexpr float kTallyDelay = 0.4f;
    static constexpr float kNewBestPause = 0.6f;
    // The tally adds at least this share of the final value each second.
    static constexpr float kTallyRate = 1.5f;
    // Every this many runs of a scene's life, the full-screen house advert has the turn.
    static constexpr int kHouseAdvertTurn = 4;
    // The run of the install that asks for a rating.
    static constexpr int kRatingRun = 3;

    // ---- scene-set
    engine::Handle<engine::ui::Text> ScoreValue, CoinsValue, DistanceValue;
    engine::Handle<engine::GameObject> MainPanelParent, ButtonPanel, houseAdCarousel;
    engine::Handle<engine::ui::Button> PlayButton, ShopButton, HomeButton, CharactersButton2;
    engine::Handle<engine::ui::Button> freeCoinsButton, freeGemsButton, fullScreenAdCloseButton;
    engine::Handle<engine::GameObject> fullScreenHouseAd;
    engine::Handle<ZQAdRenderer> fullScreenHouseAdRenderer;
    // The scene's rating prompt (its object, whose Rate1 has the feedback panel) and the
    // rewarded video's reward pop-up; found when unset.
    engine::Handle<engine::GameObject> Rate1;
    engine::Handle<engine::GameObject> videoWatchedObject;
    engine::Handle<engine::GameObject>
        screenBlock;  // covers the screen while an interstitial opens
    engine::Handle<engine::GameObject> petHolder;
    engine::Handle<PetTitleCharacterManager> characterBikeManager;  // found when unset
    // The dormant tally's coin and gem totals, and the dormant pre-advert cover.
    engine::Handle<engine::ui::Text> totalCoinsValue, totalGemsValue;
    engine::Handle<engine::GameObject> preInter;

    // Runs ended since the scene was loaded.
    int GameCount = 0;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void PlayButtonOnClick();
    void ShopButtonOnClick();
    void HomeButtonOnClick();
    void CharactersButton_OnClick();
    void CloseAd();
    // Dormant: nothing in the game starts or binds these.
    engine::Routine TallyScores();
    engine::Routine ShowPreAd();
    void MoreCoinsButtonOnClick();

    // Sets the layer of `root` and of everything below it.
    static void MoveToLayer(engine::GameObject& root, int layer);

    engine::GameObject* PetShown() const { return ponyChar.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    void DecideAdvert();
    void ShowHouseAdvert();
    void SlideInAndFill();
    void ShowPet();
    void EndTrial() const;
    // Ends the run's world and opens the next screen; nothing while the screen slides out.
    void Leave(void (*next)(NMenuManager&));
    // Hides the results and empties the stack beneath them of the run's screens.
    static void DropRunScreens(NMenuManager& menus);

    engine::Handle<engine::GameObject> ponyChar;
    BannerLift m_Lift;
};
