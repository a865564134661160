#include <cstddef>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "menus/store/MenuLastChar.h"
#include "menus/store/MenuNotEnoughCoins.h"
#include "menus/store/MenuNotEnoughGems.h"
#include "menus/store/MenuShop.h"
#include "save/MissionPanel.h"
#include "save/SaveData.h"
#include "screens/ScreenStage.h"
#include "screens/rewards/Menu12Days.h"
#include "screens/rewards/MenuFreeCoinGem.h"
#include "screens/rewards/MenuPrizes.h"
#include "screens/title/MenuMissions.h"
#include "screens/title/MenuOptions.h"
#include "services/ZQConsentForm.h"
#include "support/AdvertNetwork.h"
#include "track/csVelloway.h"

namespace {

using screenstage::ScreenStage;

constexpr std::int32_t kCoins = 1'000'000;
constexpr std::int32_t kGems = 100'000;

// Buttons that answer whatever their screen does: the free coins' videos and social rewards,
// which start nothing that stays with the screen, and the missions panel's skips, which are the
// panel's own.
bool Unguarded(const engine::ui::Button& button) {
    if (button.Owner().GetComponentInParent<MissionPanel>()) return true;
    const MenuFreeCoinGem* freeCoins = button.Owner().GetComponentInParent<MenuFreeCoinGem>();
    if (!freeCoins) return false;
    for (const auto* own : {&freeCoins->WatchVideoCoin, &freeCoins->WatchVideoGem,
                            &freeCoins->LikeFacebook, &freeCoins->LikeTwitter})
        if (own->Get() == &button) return true;
    return false;
}

// A screen of the title that leaves by a slide when the back key is pressed.
struct Opened;
struct Leaving {
    const char* Name;
    void (NMenuManager::*Display)();
    IMenu& (*Screen)(NMenuManager&);
    // What the player does on the screen first, to bring out every button it has.
    void (*Prepare)(Opened&) = nullptr;
    // What the player has earned before, for the same end.
    void (*Earned)() = nullptr;
};

void ShowAPetOnTrial(Opened& opened);

const std::vector<Leaving> kScreens{
    {"shop", &NMenuManager::DisplayShopMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuShop; }},
    {"pet selection", &NMenuManager::DisplayCharacterSelect,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuCharacterSelect; }},
    {"pet selection on a pet not owned", &NMenuManager::DisplayCharacterSelect,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuCharacterSelect; }, &ShowAPetOnTrial},
    {"free coins and gems", &NMenuManager::DisplayFreeCoinsGemsMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuFreeCoinGem; }},
    {"prizes", &NMenuManager::DisplayPrizeMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuPrizes; }},
    {"missions", &NMenuManager::DisplayMissionsMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuMissions; }},
    {"options", &NMenuManager::DisplaySettingsMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuSettings; }},
    {"calendar", &NMenuManager::DisplayEventMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuEvents; }},
    {"calendar with the Reindeer earned", &NMenuManager::DisplayEventMenu,
     [](NMenuManager& m) -> IMenu& { return *m.m_MenuEvents; }, nullptr,
     [] { SaveData::SetPetUnlocked(Menu12Days::kReindeer, true); }},
};

// The title with rich balances and every video able to show, and one screen opened over it.
struct Opened {
    rig::AdvertNetwork network;
    // With the publisher's pages and address, so that links have somewhere to go.
    ScreenStage stage{{.keys = R"({"Links": {"Site": "https://scamperly.example",
                                            "Support": "help@scamperly.example"}})"}};
    NMenuManager& menus = *NMenuManager::Manager;
    IMenu& screen;

    explicit Opened(const Leaving& leaving) : screen(leaving.Screen(menus)) {
        ZQConsentForm::downloadedEEALocation = true;
        ZQConsentForm::isInEEAOrUnknown = false;
        csVelloway::isOnline = true;
        EXPECT_TRUE(network.StartAndLoad(stage.game));
        SaveData::SetCoins(kCoins);
        SaveData::SetGems(kGems);
        if (leaving.Earned) leaving.Earned();
        stage.game.Run(0.5);
        (menus.*leaving.Display)();
        stage.game.Run(1);
        if (leaving.Prepare) leaving.Prepare(*this);
    }

    // The buttons a finger can find on the screen now, in the scene's order.
    std::vector<engine::ui::Button*> Buttons() const {
        std::vector<engine::ui::Button*> shown;
        if (!screen.Panel) return shown;
        for (engine::ui::Button* button :
             screen.Panel->GetComponentsInChildren<engine::ui::Button>())
            if (button->Owner().ActiveInHierarchy() && !Unguarded(*button)) shown.push_back(button);
        return shown;
    }

    // A finger on the button's middle, wherever the slide has taken it.
    void TapWhereItIs(const engine::ui::Button& button) {
        const std::optional<engine::ui::Rect> area = engine::ui::LocalRectOf(button.Owner());
        const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
        engine::ui::Canvas& canvas = *stage.ui.Canvas;
        const engine::Vec3 point = canvas.GetTransform().InverseTransformPoint(
            button.GetTransform().TransformPoint({middle, 0}));
        stage.game.Tap(canvas.CanvasToScreen(engine::Vec2{point}));
    }

    // Back, then, while the screen slides away, one tap; then time for anything to happen.
    void LeaveAndTap(std::optional<std::size_t> button) {
        const std::vector<engine::ui::Button*> buttons = Buttons();
        stage.PressBack();
        ASSERT_TRUE(screen.IsAnimating()) << "the back key slides the screen out";
        if (button) {
            ASSERT_LT(*button, buttons.size());
            TapWhereItIs(*buttons[*button]);
            ASSERT_TRUE(screen.IsAnimating()) << "the tap came during the slide";
        }
        stage.game.Run(1.5);
    }
};

// A pet not owned, with its buy and trial buttons.
void ShowAPetOnTrial(Opened& opened) {
    opened.stage.TapOn(*opened.menus.m_MenuCharacterSelect->petBtns[1]);
    opened.stage.game.Frames(2);
}

// What a screen's leaving has done: where the player is and what is on screen or spent.
struct Outcome {
    std::vector<std::string> Stack;
    std::int32_t Coins, Gems, Pet;
    bool Advert, Box, PopUp;
    std::size_t Links;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* out) {
    *out << "stack";
    for (const std::string& screen : o.Stack) *out << " " << screen;
    *out << "; coins " << o.Coins << ", gems " << o.Gems << ", pet " << o.Pet
         << (o.Advert ? ", an advert" : "") << (o.Box ? ", a message box" : "")
         << (o.PopUp ? ", a pop-up" : "") << ", links opened " << o.Links;
}

Outcome OutcomeOf(Opened& opened) {
    NMenuManager& menus = opened.menus;
    return {opened.stage.Stack(),
            SaveData::Coins(),
            SaveData::Gems(),
            SaveData::CurrentCharacter(),
            opened.network->FullScreenShowing(),
            ZQMsgBox::IsShowingDialog(),
            menus.m_MenuNotEnoughCoins->IsPanelShowing() ||
                menus.m_MenuNotEnoughGems->IsPanelShowing() ||
                menus.m_MenuLastChar->IsPanelShowing() || ZQConsentForm::showing,
            opened.stage.game.OpenedLinks().size()};
}

// Every screen that slides away ignores every tap that lands while it does: the tap is for a
// screen that is going, and what it would start would start over the next one.
TEST(SlideOut, NoButtonOfALeavingScreenDoesAnything) {
    for (const Leaving& leaving : kScreens) {
        SCOPED_TRACE(leaving.Name);
        Outcome left;
        std::size_t buttons = 0;
        {
            Opened opened{leaving};
            buttons = opened.Buttons().size();
            opened.LeaveAndTap(std::nullopt);
            left = OutcomeOf(opened);
        }
        ASSERT_GT(buttons, 0u);
        for (std::size_t i = 0; i < buttons; ++i) {
            Opened opened{leaving};
            ASSERT_EQ(opened.Buttons().size(), buttons) << "the screen opens the same every time";
            const std::string name = opened.Buttons()[i]->Owner().Name();
            SCOPED_TRACE(name);
            opened.LeaveAndTap(i);
            EXPECT_EQ(OutcomeOf(opened), left) << name << " answered during the slide";
        }
    }
}

}  // namespace
