/*
 * Lets the player try on, buy and equip tails, saddles and manes, with one table row per kind so
 * that the same code serves each of them. A tap on an item writes the runner's previewed index,
 * redresses the pet models and refreshes the texts. The buy button then turns that preview into
 * the equipped index and the saved choice, paying first if the item is not owned. The back button
 * loads the previews from the save again, which drops whatever was only tried on.
 */
#include "menus/store/MenuCustomise.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/StorePurchase.h"
#include "menus/store/StoreUi.h"
#include "platform/Analytics.h"
#include "runner/GamePlayer.h"
#include "runner/pet/AttachmentManager.h"
#include "runner/pet/PetDressing.h"
#include "save/SaveData.h"
#include "services/ZQConsentForm.h"

namespace {

using Kind = MenuCustomise::Kind;
using Items = std::vector<std::shared_ptr<CharacterAttachments>>;

// One kind of item as the screen and the runner hold it, written once for the three.
struct KindOf {
    // Stored in currentAttachmentType and turned back into a kind by KindNamed, so each row needs
    // a different name.
    const char* Tab;
    Items GamePlayer::*List;
    std::int32_t GamePlayer::*Equipped;
    std::int32_t GamePlayer::*Previewed;
    void (*SetCurrent)(std::int32_t);
    std::int32_t (*Current)();
    void (*SetUnlocked)(int, bool);
};

// The kind's numeric value is the index into the table, so the rows must stand in the enumerator
// order. The table is static, which keeps the returned reference valid for callbacks that hold it.
const KindOf& Of(Kind kind) {
    static const std::array<KindOf, 3> kKinds{{
        {"Tail", &GamePlayer::TailAttachments, &GamePlayer::CurrentTailAttachment,
         &GamePlayer::CurrentTailAttachmentInMenu, &SaveData::SetCurrentTail,
         &SaveData::CurrentTail, &SaveData::SetTailUnlocked},
        {"Saddle", &GamePlayer::SaddleAttachments, &GamePlayer::CurrentSaddleAttachment,
         &GamePlayer::CurrentSaddleAttachmentInMenu, &SaveData::SetCurrentSaddle,
         &SaveData::CurrentSaddle, &SaveData::SetSaddleUnlocked},
        {"Mane", &GamePlayer::ManeAttachments, &GamePlayer::CurrentManeAttachment,
         &GamePlayer::CurrentManeAttachmentInMenu, &SaveData::SetCurrentMane,
         &SaveData::CurrentMane, &SaveData::SetManeUnlocked},
    }};
    return kKinds[std::size_t(kind)];
}

std::optional<Kind> KindNamed(std::string_view tab) {
    for (const Kind kind : {Kind::Tails, Kind::Saddles, Kind::Mane})
        if (tab == Of(kind).Tab) return kind;
    return std::nullopt;
}

// Gives a borrowed pointer that the runner's list keeps alive, or null when the index is outside
// the list: with 4 items, -1 and 4 both give null.
CharacterAttachments* ItemAt(const GamePlayer& runner, Kind kind, int index) {
    const Items& items = runner.*Of(kind).List;
    if (index < 0 || std::size_t(index) >= items.size()) return nullptr;
    return items[std::size_t(index)].get();
}

GamePlayer* Runner() { return GamePlayer::m_GamePlayer.Get(); }

}  // namespace

MenuCharacterSelect* MenuCustomise::PetSelect() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    return menus ? menus->m_MenuCharacterSelect.Get() : nullptr;
}

void MenuCustomise::Start() {
    const auto bind = [this](const engine::Handle<engine::ui::Button>& button, auto action) {
        if (button) button->OnClick.Subscribe(*this, action);
    };
    bind(BackButton, [this] { BackButtonOnClick(); });
    bind(TailsTab, [this] { TailsOptionSelected(); });
    bind(SaddlesTab, [this] { SaddlesOptionSelected(); });
    bind(ManeTab, [this] { ManeOptionSelected(); });
    bind(BuyButton, [this] { SelectAttachment(); });
    const auto bindItems = [&](const std::vector<engine::Handle<engine::ui::Button>>& buttons,
                               Kind kind) {
        // A button's position is its item's index in the runner's list, so both must keep the same
        // order. Each callback copies i and so keeps its own index after the loop.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            bind(buttons[i], [this, kind, i] { ItemClicked(kind, int(i)); });
    };
    bindItems(TailButtons, Kind::Tails);
    bindItems(SaddleButtons, Kind::Saddles);
    bindItems(ManeButtons, Kind::Mane);
}

void MenuCustomise::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("Customise", "MenuCustomise");
    if (MenuCharacterSelect* pets = PetSelect()) pets->MakeCharacter(pets->prevCharSelected, 0);
    currentAttachmentType = Of(Kind::Tails).Tab;
    SetUpDescriptionHolder(SaveData::CurrentTail(), Kind::Tails);
    RefreshTicks();
}

void MenuCustomise::Hide() {
    IMenu::Hide();
    // Show names the tails tab without switching the item lists, so they are put back to tails
    // here for the next visit.
    TailsOptionSelected();
}

void MenuCustomise::RefreshTicks() {
    const GamePlayer* runner = Runner();
    if (!runner) return;
    const auto refresh = [&](const std::vector<engine::Handle<engine::GameObject>>& ticks,
                             const std::vector<engine::Handle<engine::GameObject>>& worn,
                             Kind kind) {
        for (std::size_t i = 0; i < ticks.size(); ++i) {
            const CharacterAttachments* item = ItemAt(*runner, kind, int(i));
            StoreUi::SetShown(ticks[i].Get(), item && item->isOwned);
        }
        // Compared with the equipped index, not the previewed one, so trying an item on leaves the
        // mark alone: with 2 equipped and 3 tried, only mark 2 shows.
        for (std::size_t i = 0; i < worn.size(); ++i)
            StoreUi::SetShown(worn[i].Get(), int(i) == runner->*Of(kind).Equipped);
    };
    refresh(TailTicks, TailWorn, Kind::Tails);
    refresh(SaddleTicks, SaddleWorn, Kind::Saddles);
    refresh(ManeTicks, ManeWorn, Kind::Mane);
}

void MenuCustomise::OpenTab(Kind kind) {
    StoreUi::SetShown(TailsParent.Get(), kind == Kind::Tails);
    StoreUi::SetShown(SaddlesParent.Get(), kind == Kind::Saddles);
    StoreUi::SetShown(ManeParent.Get(), kind == Kind::Mane);
    currentAttachmentType = Of(kind).Tab;
    // The texts and the buy button speak of the item the buy button would take: the tab's own
    // previewed one, never the last item of another tab.
    if (const GamePlayer* runner = Runner())
        SetUpDescriptionHolder(runner->*Of(kind).Previewed, kind);
}

void MenuCustomise::DressPets() {
    MenuCharacterSelect* pets = PetSelect();
    const GamePlayer* runner = Runner();
    if (!pets || !runner) return;
    for (engine::GameObject* pet : {pets->GetCharacter(), pets->GetCharacterPersonalization()})
        if (pet)
            if (auto* slots = pet->GetComponentInChildren<AttachmentManager>(true))
                DressPet(*slots, *runner, true);
}

void MenuCustomise::ItemClicked(Kind kind, int index) {
    GamePlayer* runner = Runner();
    if (!runner) return;
    // Must come before the two calls below, since the texts and price are read through the
    // previewed index, not the argument.
    runner->*Of(kind).Previewed = index;
    DressPets();
    SetUpDescriptionHolder(index, kind);
}

// The index only decides whether the equipped indicator replaces the buy button. Name,
// description, price and ownership come from the previewed item, so both should point to the same
// one.
void MenuCustomise::SetUpDescriptionHolder(int index, Kind kind) {
    const GamePlayer* runner = Runner();
    if (!runner) return;
    const KindOf& of = Of(kind);
    const CharacterAttachments* item = ItemAt(*runner, kind, runner->*of.Previewed);
    if (item) {
        StoreUi::SetText(nameTxt.Get(), item->Name);
        StoreUi::SetText(petDescription.Get(), item->Description);
    }
    if (index == runner->*of.Equipped) {
        StoreUi::SetShown(BuyBttn.Get(), false);
        StoreUi::SetShown(SelectBttn.Get(), true);
        return;
    }
    StoreUi::SetShown(BuyBttn.Get(), true);
    StoreUi::SetShown(SelectBttn.Get(), false);
    // An owned item reads "Select" at x 0; an unowned one priced 500 reads "500", shifted to
    // kPriceBesideIcon to make room for the coin. With no item the price reads 0.
    const bool owned = item && item->isOwned;
    StoreUi::SetText(buyBttnText.Get(), owned ? "Select" : std::to_string(item ? item->Price : 0));
    // The coin stands beside a price, of any kind of item, and never beside "Select".
    StoreUi::SetShown(coin.Get(), !owned);
    if (buyBttnText) StoreUi::PlaceAtX(&buyBttnText->Owner(), owned ? 0 : kPriceBesideIcon);
}

void MenuCustomise::SelectAttachment() {
    GamePlayer* runner = Runner();
    const std::optional<Kind> kind = KindNamed(currentAttachmentType);
    if (!runner || !kind) return;
    const KindOf& of = Of(*kind);
    const int index = runner->*of.Previewed;
    CharacterAttachments* item = ItemAt(*runner, *kind, index);
    if (!item) return;
    const auto equip = [runner, &of, index] {
        runner->*of.Equipped = index;
        of.SetCurrent(index);
    };
    if (item->isOwned) {
        equip();
    } else {
        // The callback captures locals by reference, so it is valid only while this call lasts. A
        // false result leaves before the marks and buttons change.
        const bool bought = StorePurchase::PayCoins({item->Price, {}, false}, [&] {
            of.SetUnlocked(index, true);
            // Set along with the save because the ticks and the buy button read this flag, not the
            // save.
            item->isOwned = true;
            equip();
        });
        if (!bought) return;
    }
    RefreshTicks();
    StoreUi::SetShown(BuyBttn.Get(), false);
    StoreUi::SetShown(SelectBttn.Get(), true);
}

void MenuCustomise::BackButtonOnClick() {
    if (GamePlayer* runner = Runner()) {
        // Equipping writes the index and the save together, so the saved values are the equipped
        // ones. The previews are reset before DressPets, which dresses the models from the runner.
        for (const Kind kind : {Kind::Tails, Kind::Saddles, Kind::Mane})
            runner->*Of(kind).Previewed = Of(kind).Current();
        DressPets();
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->DisplayCharacterSelect();
}

void MenuCustomise::OnBackButtonPressed() {
    if (!ZQConsentForm::showing)
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
    BackButtonOnClick();
}
