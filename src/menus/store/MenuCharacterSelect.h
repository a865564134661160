#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/core/Object.h"
#include "menus/BannerLift.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"
#include "platform/Clock.h"

namespace engine {
class ParticleSystem;
}
namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui
class PetTitleCharacterManager;

// The pet selection: the player browses the pets as a turning model with its name, story and
// price, buys the coin pets (and, in Germany, two pets for gems), sees how far the collectible
// pets are from being earned by gift boxes, tries a locked coin pet for one run after a video,
// equips a pet, dresses it on the customisation screen and starts a run.
//
// The screen owns the two models it shows: one on its own holder, and a twin on the
// customisation screen's holder, which that screen dresses.
class MenuCharacterSelect final : public IMenu {
public:
    enum class Currency { Coins, Carrots, HorseShoes, Horns, Event };
    struct Pet {
        std::string_view Name;
        std::string_view Description;
        std::int32_t Price;
        Currency Paid;
        std::int32_t GermanGemPrice;  // 0 where the pet has no German variant
        bool CanTrial;
    };
    // Every pet by id; the event pet has no texts or price of its own.
    static const std::array<Pet, 9>& Catalogue();
    static constexpr int kEventPet = 8;
    static constexpr int kPetButtons = 8;  // pets 0 to 7; the event pet has no button

    // The model's place in its holder, turned to face the player a little from the side.
    static constexpr engine::Vec3 kModelPlace{0.007f, -0.18f, 0.5f};
    static constexpr float kModelScale = 0.35f;
    static constexpr float kModelYaw = 160;
    // Where the buy button stands: centred when it only selects, beside the trial otherwise.
    static constexpr engine::Vec3 kSelectPlace{0, -2.17f, -1};
    static constexpr engine::Vec3 kBuyPlace{3.3f, -2.17f, -1};
    // The price's x beside its icon, and alone.
    static constexpr float kPriceBesideIcon = -0.6566045f;
    static constexpr float kGiftBoxRest = 2;  // seconds before the gift-box offer takes a tap

    // Scene-set.
    engine::Handle<engine::ui::Button> backBtn, equipBtn, buyBtn, trialBtn, customiseBtn;
    std::array<engine::Handle<engine::ui::Button>, kPetButtons> petBtns;  // Character1 ...
    std::array<engine::Handle<engine::GameObject>, kPetButtons> ticks;    // BlazeTick ...
    // The mark on the list of the pet that runs, apart from the ticks of the others owned.
    std::array<engine::Handle<engine::GameObject>, kPetButtons> worn;
    engine::Handle<engine::GameObject> selected;  // the equipped marker
    engine::Handle<engine::ParticleSystem> selectionEffect;
    engine::Handle<engine::GameObject> Rate1;  // the rating prompt
    engine::Handle<engine::GameObject> Rate2;  // its second page
    engine::Handle<engine::GameObject> CharacterScroll;
    engine::Handle<engine::ui::Text> nameTxt, petDescription, costTxt;
    engine::Handle<engine::ui::Sprite> coin;      // the price's icon
    engine::Handle<engine::ui::Sprite> nameEdge;  // the name plate's medal
    engine::Handle<engine::GameObject> mainPanel, bottomPanel;
    engine::Handle<engine::GameObject> unlockPetPanel;
    engine::Handle<engine::ui::Sprite> unlockType;
    engine::Handle<engine::ui::Button> buyPetBtn, closeUnlockBtn;
    engine::Handle<engine::GameObject> petHolder, petHolderPersonilzation;
    engine::Handle<PetTitleCharacterManager> titlePets;  // found when unset

    int prevCharSelected = -1;
    bool canBuyGiftBox = true;
    std::array<bool, kPetButtons> trialed{};  // tried once since the scene started

    void Show() override;
    void StartCameraTransition() override;
    void OnBackButtonPressed() override;
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }

    // Shows a pet: builds its models when needed and fills the texts and buttons.
    void MakeCharacter(int id, int costume);
    engine::GameObject* GetCharacter() const { return bikeOrCharacter.Get(); }
    engine::GameObject* GetCharacterPersonalization() const {
        return bikeOrCharacterPersonalization.Get();
    }
    void DestroyCharacters();
    // The rewarded video for a trial has paid out: the pet runs once.
    void TrialThisCharacter(int character);

    // The buttons.
    void SelectCharacter(int id);
    void BuyClick();
    void EquipOnPress();
    void WatchVidForTrialRun();
    void GoToCustomisation();
    void BuyPetBtnClick();
    void CloseUnlockPetPanelClick();
    void BackButtonOnClick();
    void ShowAmazonUndergroundPopUp();

protected:
    void Start() override;
    void Update() override { m_Lift.Update(*this); }

private:
    void BindButtons();
    void ClearOldTrials();
    void RefreshTicks();
    void BuildModels(int id);
    void SetUpCharacterBuyButton(bool characterUnlocked, std::int32_t characterCost, bool canTrial);
    void Equip(int id);
    void Bought(int id);
    void OfferRating();
    PetTitleCharacterManager* TitlePets();
    // Slides out, then forgets the shown model and runs `then`.
    void LeaveThen(std::function<void()> then);

    engine::Handle<engine::GameObject> bikeOrCharacter, bikeOrCharacterPersonalization;
    platform::Clock::CalendarTime TimeOfLastCheck{};
    BannerLift m_Lift;
};
