/*
 * Runs the pet screen, where the player looks pets over, buys, tries or equips them, and starts a
 * run. `prevCharSelected` is the pet on display, and the buy and trial buttons act on it.
 * MakeCharacter redraws the screen for a pet, and both picking and equipping go through it. A
 * purchase with coins or gems passes through StorePurchase and then Bought. Most ways out use
 * LeaveThen, which slides the panels away before the next step runs, and taps that matter are
 * dropped while `m_Animating` is set.
 */
#include "menus/store/MenuCharacterSelect.h"

#include <chrono>
#include <string>
#include <utility>

#include "core/GameAudioController.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuTopBar.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"
#include "platform/Analytics.h"
#include "platform/PreferenceStore.h"
#include "runner/GamePlayer.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/PetDressing.h"
#include "save/CalendarText.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"
#include "services/VideoRewardHelper.h"
#include "services/ZQConsentForm.h"
#include "track/PetTitleCharacterManager.h"
#include "track/SpokeCharacterAssetData.h"

namespace {

using Currency = MenuCharacterSelect::Currency;
using engine::GameObject;

// The index is the pet's id, used for the buttons, the unlock flags and the title models, so
// reordering the rows would hand unlocks to other pets. MakeCharacter also counts on the
// collectible pets standing at 5 to 7. The last row, the event pet, has no button of its own.
const std::array<MenuCharacterSelect::Pet, 9> kPets{{
    {"Blaze", "Burns with determination!", 0, Currency::Coins, 0, true},
    {"Buttercup", "Loves to get out of its pen and gallop around!", 10000, Currency::Coins, 0,
     true},
    {"Donkey", "Stubborn. But lets loose when running!", 25000, Currency::Coins, 0, true},
    {"Misty", "Prances around looking for fun!", 75000, Currency::Coins, 0, true},
    {"Shadow", "Shy. But lets its mane loose on the track!", 150000, Currency::Coins, 0, true},
    {"Snowy", "Stays cool under pressure!", 25, Currency::Carrots, 0, false},
    {"Sugar Lump", "Usually either eating hay or trotting into town.", 100, Currency::HorseShoes,
     250, false},
    {"Sweetie", "Likes dressage, friends and running!", 500, Currency::Horns, 500, false},
    {"", "", 0, Currency::Event, 0, false},
}};

// The sprite of a collectible, as the price icon and the unlock panel show it.
std::string_view CollectibleSprite(Currency currency) {
    switch (currency) {
        case Currency::Carrots:
            return "food_carrot";
        case Currency::HorseShoes:
            return "pet_horseShoe";
        case Currency::Horns:
            return "pet_horn";
        default:
            return "pet_coin";
    }
}

// Coins and the event have no collectible count and give 0.
std::int32_t Collected(Currency currency) {
    switch (currency) {
        case Currency::Carrots:
            return SaveData::Carrots();
        case Currency::HorseShoes:
            return SaveData::HorseShoes();
        case Currency::Horns:
            return SaveData::Horns();
        default:
            return 0;
    }
}

// Both conditions must hold: Sugar Lump costs 250 gems in Germany and 100 horseshoes elsewhere,
// while Snowy, with a gem price of 0, is paid in carrots everywhere.
bool HasGemPrice(const MenuCharacterSelect::Pet& pet) {
    return pet.GermanGemPrice > 0 && ZQConsentForm::isGermany();
}

// May be null, so callers test it before use.
NMenuManager* Menus() { return NMenuManager::Manager.Get(); }

void SetSprite(engine::ui::Sprite* sprite, std::string_view name) {
    if (sprite) sprite->SetSpriteName(std::string{name});
}

}  // namespace

const std::array<MenuCharacterSelect::Pet, 9>& MenuCharacterSelect::Catalogue() { return kPets; }

// ---- the scene

void MenuCharacterSelect::Start() {
    BindButtons();
    RecordRest({mainPanel.Get(), bottomPanel.Get()});
    m_Lift.Record(*this, {bottomPanel.Get()});
    trialed.fill(false);
    ClearOldTrials();
}

void MenuCharacterSelect::BindButtons() {
    // An unset handle is skipped, so a scene may leave a button out.
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    // The place in `petBtns` is the pet id, and `i` is copied so that each handler keeps its own.
    for (int i = 0; i < kPetButtons; ++i)
        bind(petBtns[std::size_t(i)], [this, i] { SelectCharacter(i); });
    bind(buyBtn, [this] { BuyClick(); });
    bind(equipBtn, [this] { EquipOnPress(); });
    bind(trialBtn, [this] { WatchVidForTrialRun(); });
    bind(customiseBtn, [this] { GoToCustomisation(); });
    bind(buyPetBtn, [this] { BuyPetBtnClick(); });
    bind(closeUnlockBtn, [this] { CloseUnlockPetPanelClick(); });
    bind(backBtn, [this] { BackButtonOnClick(); });
}

// A last-check date from an earlier version may still be stored: trials from another day are
// forgotten. The flags start cleared at every scene start anyway.
void MenuCharacterSelect::ClearOldTrials() {
    constexpr std::string_view kLastCheck = "TimeOfLastCheckCharacter";
    auto& store = platform::PreferenceStore::Shared();
    if (!store.HasKey(kLastCheck)) return;
    // A date that cannot be read ends the check, leaving the flags as they were.
    const auto stored = CalendarText::Parse(store.GetString(kLastCheck));
    if (!stored) return;
    TimeOfLastCheck = *stored;
    using namespace std::chrono;
    // Both times are cut down to calendar days, so 23:50 and 00:10 the next morning count as
    // different days though 20 minutes apart.
    const year_month_day then{floor<days>(TimeOfLastCheck)};
    const year_month_day today{floor<days>(platform::Clock::Current().LocalNow())};
    if (then.day() != today.day() || then.month() != today.month()) trialed.fill(false);
}

// Searches the scene when the handle is empty and keeps what it finds. The result can still be
// null, so callers test it.
PetTitleCharacterManager* MenuCharacterSelect::TitlePets() {
    if (!titlePets) titlePets = engine::FindObjectOfType<PetTitleCharacterManager>();
    return titlePets.Get();
}

// ---- showing

void MenuCharacterSelect::Show() {
    IMenu::Show();
    GameAudioController::PlayMainMusic();
    platform::Analytics::LogScreen("CharacterSelect", "MenuCharacterSelect");
    StoreUi::SetShown(CharacterScroll.Get(), true);
    // Set before MakeCharacter, so the equipped pet counts as already on display: models are then
    // built just when none is standing, and the registry is not cleared.
    prevCharSelected = SaveData::CurrentCharacter();
    // The unlock panel belongs to the collectible pet it was opened for, not to the next visit.
    StoreUi::SetShown(unlockPetPanel.Get(), false);
    MakeCharacter(SaveData::CurrentCharacter(), TempData::CurrentCharacterCostume);
    SlideInStandard(mainPanel.Get(), bottomPanel.Get());
    RefreshTicks();
    StartCameraTransition();
    // After the pet is shown: a change of country shows from the next pet on.
    ZQConsentForm::RefreshIsGermany();
}

// Waits for the end of the frame, so the pose is set after that frame's updates instead of being
// overwritten by them.
void MenuCharacterSelect::StartCameraTransition() {
    StartRoutine([]() -> engine::Routine {
        AWAIT(engine::EndOfFrame());
        if (engine::Camera* camera = engine::Camera::Main())
            CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY.ApplyTo(camera->GetTransform());
    });
}

// Ticks mark owned pets, while `worn`, set in MakeCharacter, marks the equipped one. A new unlock
// needs this call, because MakeCharacter does not redraw the ticks.
void MenuCharacterSelect::RefreshTicks() {
    for (int i = 0; i < kPetButtons; ++i)
        StoreUi::SetShown(ticks[std::size_t(i)].Get(), SaveData::PetUnlocked(i));
}

// Redraws everything that depends on the displayed pet: marks, buttons, models, texts and price.
// The order matters, since SetUpCharacterBuyButton runs last and may override the visibility set
// at the top.
void MenuCharacterSelect::MakeCharacter(int id, int costume) {
    const bool equipped = id == SaveData::CurrentCharacter();
    StoreUi::SetShown(selected.Get(), equipped);
    for (int i = 0; i < kPetButtons; ++i)
        StoreUi::SetShown(worn[std::size_t(i)].Get(), i == SaveData::CurrentCharacter());
    if (customiseBtn) StoreUi::SetShown(&customiseBtn->Owner(), equipped);
    // For an owned pet this line alone decides whether the button shows, as the owned branch of
    // SetUpCharacterBuyButton does not touch it.
    if (buyBtn) StoreUi::SetShown(&buyBtn->Owner(), !equipped);
    (void)costume;  // every pet has the one costume

    // Equipping the pet already on display therefore refreshes the buttons without building its
    // models again.
    if (id != prevCharSelected || !bikeOrCharacter) BuildModels(id);

    SetSprite(nameEdge.Get(), "pet_titlecoin");
    // These ids are the carrot, horseshoe and horn pets, so the range must move with the table.
    if (id >= 5 && id <= 7)
        SetSprite(unlockType.Get(), CollectibleSprite(kPets[std::size_t(id)].Paid));
    // The coin is the starting icon; the gem and collectible cases below replace it.
    SetSprite(coin.Get(), "pet_coin");
    if (id < 0 || id >= kPetButtons) return;  // the event pet keeps the texts shown before

    const Pet& pet = kPets[std::size_t(id)];
    StoreUi::SetText(nameTxt.Get(), std::string{pet.Name});
    StoreUi::SetText(petDescription.Get(), std::string{pet.Description});
    const bool owned = SaveData::PetUnlocked(id);
    if (pet.Paid == Currency::Coins) {
        SetUpCharacterBuyButton(owned, pet.Price, pet.CanTrial);
    } else if (HasGemPrice(pet)) {
        SetSprite(coin.Get(), "pet_gem");
        SetUpCharacterBuyButton(owned, pet.GermanGemPrice, false);
    } else {
        SetSprite(coin.Get(), CollectibleSprite(pet.Paid));
        // Shows what is still to be collected, not the full price: with 10 carrots, Snowy at 25
        // shows 15.
        SetUpCharacterBuyButton(owned, pet.Price - Collected(pet.Paid), false);
    }
}

// Replaces the standing models with those of `id`, one under each holder. If the registry, the
// entry or its model is missing, none is left standing, and the next MakeCharacter tries again.
void MenuCharacterSelect::BuildModels(int id) {
    DestroyCharacters();
    PetTitleCharacterManager* registry = TitlePets();
    if (id != prevCharSelected) {
        if (registry) registry->ClearCharacters();
        // Set before the early returns below, so the buttons act on the picked pet even when its
        // model cannot be shown.
        prevCharSelected = id;
    }
    SpokeCharacterAssetData* entry = registry ? registry->GetCharacter(id, 0) : nullptr;
    if (!entry) return;
    // Loaded on first need, before the model is asked for.
    if (!entry->IsLoaded()) entry->Load();
    const engine::Template model = entry->ObjectData();
    if (!model) return;
    GamePlayer* runner = GamePlayer::m_GamePlayer.Get();
    // `shown` points at the member handle, so the assignment at the end of the loop fills in the
    // member itself. A missing holder leaves its handle empty.
    for (auto [holder, shown] :
         {std::pair{petHolder.Get(), &bikeOrCharacter},
          std::pair{petHolderPersonilzation.Get(), &bikeOrCharacterPersonalization}}) {
        if (!holder) continue;
        GameObject& pet = model.Instantiate(&holder->GetTransform());
        // Set on the whole tree, so the parts of the model share the interface layer with its
        // root.
        pet.SetLayerRecursively(GamePlayer::UI_LAYER);
        engine::Transform& transform = pet.GetTransform();
        transform.SetLocalPosition(kModelPlace);
        transform.SetLocalScale(engine::Vec3{kModelScale});
        transform.SetLocalEulerAngles({0, kModelYaw, 0});
        // Dressing needs both the attachment slots and the runner; without either the pet stands
        // undressed.
        if (auto* slots = pet.GetComponentInChildren<AttachmentManager>(true); slots && runner)
            DressPet(*slots, *runner, false);
        *shown = &pet;
    }
}

void MenuCharacterSelect::DestroyCharacters() {
    for (auto* model : {&bikeOrCharacter, &bikeOrCharacterPersonalization}) {
        // The handle is cleared as well, because MakeCharacter reads an empty `bikeOrCharacter` as
        // no model standing.
        if (GameObject* pet = model->Get()) GameObject::Destroy(pet);
        *model = nullptr;
    }
}

// One button serves as "Select" for an owned pet and as a price tag for the rest. The two branches
// reuse the same objects, so what one moves or hides the other must set back: the button's place,
// the icon and the x of the text.
void MenuCharacterSelect::SetUpCharacterBuyButton(bool characterUnlocked,
                                                  std::int32_t characterCost, bool canTrial) {
    GameObject* buy = buyBtn ? &buyBtn->Owner() : nullptr;
    GameObject* price = costTxt ? &costTxt->Owner() : nullptr;
    GameObject* trial = trialBtn ? &trialBtn->Owner() : nullptr;
    if (characterUnlocked) {
        StoreUi::SetText(costTxt.Get(), "Select");
        StoreUi::PlaceAt(buy, kSelectPlace);
        if (coin) StoreUi::SetShown(&coin->Owner(), false);
        // With the icon hidden, the text moves to x 0 instead of standing beside it.
        if (price) StoreUi::PlaceAtX(price, 0);
        StoreUi::SetShown(trial, false);
        return;
    }
    StoreUi::PlaceAt(buy, kBuyPlace);
    StoreUi::SetShown(buy, true);
    StoreUi::SetShown(trial, canTrial);
    // Overrides MakeCharacter, which shows this button for the current pet even when it is not
    // owned.
    if (customiseBtn) StoreUi::SetShown(&customiseBtn->Owner(), false);
    StoreUi::SetText(costTxt.Get(), std::to_string(characterCost));
    if (coin) StoreUi::SetShown(&coin->Owner(), true);
    if (price) StoreUi::PlaceAtX(price, kPriceBesideIcon);
}

// ---- the buttons

void MenuCharacterSelect::SelectCharacter(int id) {
    // Displays the pet without saving anything; equipping is left to the buy button.
    MakeCharacter(id, 0);
    if (selectionEffect) selectionEffect->Play();
}

void MenuCharacterSelect::Equip(int id) {
    // Saved first, because MakeCharacter reads the current pet back to place its marks.
    SaveData::SetCurrentCharacter(id);
    MakeCharacter(id, 0);
}

// What the button does depends on the pet on display: an owned one is equipped, the event pet
// leads to the event menu, coin and gem prices are paid at once, and a collectible pet opens the
// unlock panel.
void MenuCharacterSelect::BuyClick() {
    // A tap that lands while the screen leaves is for a screen that is going.
    if (m_Animating) return;
    const int id = prevCharSelected;
    // Checked against the whole catalogue and not the button count, so the event pet gets through
    // to its own branch.
    if (id < 0 || id >= int(kPets.size())) return;
    const Pet& pet = kPets[std::size_t(id)];
    if (SaveData::PetUnlocked(id)) {
        Equip(id);
        GameAudioController::PlayEquip();
        if (trialBtn) StoreUi::SetShown(&trialBtn->Owner(), false);
        return;
    }
    if (pet.Paid == Currency::Event) {
        if (PetTitleCharacterManager* registry = TitlePets()) registry->ClearCharacters();
        LeaveThen([] {
            if (NMenuManager* menus = Menus()) menus->DisplayEventMenu();
        });
        return;
    }
    // Handed to the payment as its action, with the id copied. Bought follows when the payment
    // reports success, so a refused one changes nothing here.
    const auto unlock = [id] { SaveData::SetPetUnlocked(id, true); };
    if (pet.Paid == Currency::Coins) {
        if (StorePurchase::PayCoins({pet.Price, "character"}, unlock)) Bought(id);
        return;
    }
    if (HasGemPrice(pet)) {
        // Tested after coins and before the unlock panel, so where a gem price applies it takes
        // the place of collecting.
        if (StorePurchase::PayGems({pet.GermanGemPrice, "character"}, unlock)) Bought(id);
        return;
    }
    // Collectibles cannot be spent here; the panel's own button buys a gift box instead.
    StoreUi::SetShown(unlockPetPanel.Get(), true);
}

void MenuCharacterSelect::Bought(int id) {
    Equip(id);
    // Needed because the redraw in Equip leaves the ticks as they were.
    RefreshTicks();
    OfferRating();
}

void MenuCharacterSelect::OfferRating() {
    constexpr std::string_view kHasRated = "hasRated";
    // Asked after each purchase until the stored value is 1.
    if (platform::PreferenceStore::Shared().GetInt(kHasRated) != 1)
        StoreUi::SetShown(Rate1.Get(), true);
}

void MenuCharacterSelect::BuyPetBtnClick() {
    // `m_Animating` is tested before paying, because LeaveThen drops a request made during a slide
    // and the coins would already be spent.
    if (!canBuyGiftBox || m_Animating) return;
    // Cleared before the payment, so a quick second tap cannot pay again. A refused payment also
    // waits out `kGiftBoxRest` seconds.
    canBuyGiftBox = false;
    StartRoutine([this]() -> engine::Routine {
        AWAIT(engine::Wait(kGiftBoxRest));
        canBuyGiftBox = true;
    });
    if (!StorePurchase::PayCoins({SaveData::GiftBoxCost, {}, false}, {})) return;
    Mission::AddProgressToMissions(MissionType::BuyGiftBox, 1);
    Mission::AddProgressToMissions(MissionType::SpendCoins, float(SaveData::GiftBoxCost));
    // The panel is hidden after the slide, so it stays in view until the screen has gone.
    LeaveThen([this] {
        StoreUi::SetShown(unlockPetPanel.Get(), false);
        if (NMenuManager* menus = Menus()) menus->DisplayGiftBoxMenu();
    });
}

void MenuCharacterSelect::CloseUnlockPetPanelClick() {
    StoreUi::SetShown(unlockPetPanel.Get(), false);
}

void MenuCharacterSelect::WatchVidForTrialRun() {
    if (m_Animating) return;
    const int id = prevCharSelected;
    if (id < 0 || id >= kPetButtons) return;
    // The flag is set in TrialThisCharacter and not here, so asking for the video does not in
    // itself use up the trial.
    if (trialed[std::size_t(id)]) {
        ZQMsgBox::Show("Trial Run", "You can only trial a character once per day!",
                       ZQMsgBoxType::OK);
        return;
    }
    VideoRewardHelper::Instance()->WatchVideoTrialRun(id);
}

void MenuCharacterSelect::TrialThisCharacter(int character) {
    // A payout for a screen that has gone starts no run, and leaves the player's pet equipped.
    if (m_Animating || !IsPanelShowing()) return;
    if (GamePlayer* runner = GamePlayer::m_GamePlayer.Get()) {
        runner->CharacterTrialRun = true;
        // Read before TryCharacter, so it holds the pet that was equipped before the trial.
        runner->NonTrialCharacterID = SaveData::CurrentCharacter();
    }
    SaveData::TryCharacter(prevCharSelected);
    if (character >= 0 && character < kPetButtons) trialed[std::size_t(character)] = true;
    // Goes straight on into the run.
    EquipOnPress();
}

// Saves no choice of pet itself: it leaves the screen, takes this menu off the stack and starts
// the game.
void MenuCharacterSelect::EquipOnPress() {
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) {
            menus->PopMenu(false);
            menus->PlayGame();
        }
    });
}

// Changes menus at once, without LeaveThen, so there is no slide and this method does not destroy
// the model.
void MenuCharacterSelect::GoToCustomisation() {
    NMenuManager* menus = Menus();
    if (!menus) return;
    menus->PopMenu(false);
    menus->DisplayCustomise();
}

void MenuCharacterSelect::BackButtonOnClick() {
    // While the consent form is up, the button does nothing.
    if (ZQConsentForm::showing) return;
    if (PetTitleCharacterManager* registry = TitlePets()) registry->ClearCharacters();
    if (Banner) Banner->Owner().SetActive(false);
    StoreUi::SetShown(AdIcon.Get(), false);
    PluginInterface::AdsInstance().Banner.Hide();
    LeaveThen([] {
        if (NMenuManager* menus = Menus()) menus->ClearToMainMenu();
    });
}

// One press closes one thing, in this order: first rating panel, second rating panel, unlock
// panel, then the screen. With the consent form up, the first rating panel and the unlock panel
// stay open and the press ends in BackButtonOnClick, which ignores it.
void MenuCharacterSelect::OnBackButtonPressed() {
    if (StoreUi::IsShown(Rate1.Get()) && !ZQConsentForm::showing) {
        Rate1->SetActive(false);
        return;
    }
    if (StoreUi::IsShown(Rate2.Get())) {
        Rate2->SetActive(false);
        return;
    }
    // The back key closes the unlock panel, as its cross does, before it leaves the screen.
    if (StoreUi::IsShown(unlockPetPanel.Get()) && !ZQConsentForm::showing) {
        StoreUi::SetShown(unlockPetPanel.Get(), false);
        return;
    }
    BackButtonOnClick();
}

// Hides the top bar's panel, if there is one, and does nothing else.
void MenuCharacterSelect::ShowAmazonUndergroundPopUp() {
    if (topBar && topBar->panel) topBar->panel->SetActive(false);
}

// Slides the panels out, removes the main model and then runs `then`. A call during a slide is
// ignored and its `then` is dropped, so callers must not commit to anything beforehand that relies
// on it.
void MenuCharacterSelect::LeaveThen(std::function<void()> then) {
    if (m_Animating) return;
    // `then` is moved into the callback because it has to outlive this call.
    SlideOutStandard(mainPanel.Get(), bottomPanel.Get(), [this, then = std::move(then)] {
        if (GameObject* pet = bikeOrCharacter.Get()) GameObject::Destroy(pet);
        // Emptied so that the next Show builds a model again. The personalisation copy stays until
        // BuildModels replaces it.
        bikeOrCharacter = nullptr;
        // Runs last, as it may open another menu, and an empty function is allowed.
        if (then) then();
    });
}
