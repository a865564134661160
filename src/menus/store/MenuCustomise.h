#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "menus/IMenu.h"
#include "menus/store/StoreUi.h"
#include "runner/pet/CharacterAttachments.h"

namespace engine::ui {
class Button;
class Sprite;
class Text;
}  // namespace engine::ui
class GamePlayer;
class MenuCharacterSelect;

// The customisation screen: the equipped pet is dressed in tails, saddles and manes. Tapping an
// item previews it on the pet; the buy button equips an owned item, or buys it with coins and
// equips it. The pet models are the pet selection's, which this screen dresses.
//
// Previews live in the runner's previewed indices until the back button puts the equipped ones
// back; what is bought lives in the save and in the items' owned flags.
class MenuCustomise final : public IMenu {
public:
    using Kind = CharacterAttachments::AttachmentType;

    // The buy text's x beside the coin, and alone.
    static constexpr float kPriceBesideIcon = -0.6566045f;

    // Scene-set.
    engine::Handle<engine::ui::Button> TailsTab, SaddlesTab, ManeTab, BackButton, BuyButton;
    engine::Handle<engine::GameObject> TailsParent, SaddlesParent, ManeParent;
    std::vector<engine::Handle<engine::ui::Button>> TailButtons, SaddleButtons, ManeButtons;
    std::vector<engine::Handle<engine::GameObject>> TailTicks, SaddleTicks, ManeTicks;
    // The marks of the items the pet wears, one of each kind, apart from the ticks of the owned.
    std::vector<engine::Handle<engine::GameObject>> TailWorn, SaddleWorn, ManeWorn;
    engine::Handle<engine::GameObject> BuyBttn;  // the buy button's holder
    engine::Handle<engine::ui::Text> buyBttnText, nameTxt, petDescription;
    engine::Handle<engine::GameObject> coin;
    engine::Handle<engine::GameObject> SelectBttn;  // the equipped indicator

    // The open tab: "Tail", "Saddle" or "Mane"; empty until the first show.
    std::string currentAttachmentType;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    // The top bar's counters: more coins and gems, on the free coins and gems screen.
    void CoinClick() override { StoreUi::OfferFreeCurrency(*this); }
    void GemClick() override { StoreUi::OfferFreeCurrency(*this); }

    // An item's button: previews item `index` of the kind on both pet models.
    void ItemClicked(Kind kind, int index);
    void TailsOptionSelected() { OpenTab(Kind::Tails); }
    void SaddlesOptionSelected() { OpenTab(Kind::Saddles); }
    void ManeOptionSelected() { OpenTab(Kind::Mane); }
    // The buy button, for the open tab's previewed item.
    void SelectAttachment();
    void BackButtonOnClick();
    void SetUpDescriptionHolder(int index, Kind kind);

protected:
    void Start() override;

private:
    void OpenTab(Kind kind);
    void RefreshTicks();
    void DressPets();
    static MenuCharacterSelect* PetSelect();
};
