#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/MenuCharacterSelect.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "scenes/InterfaceKit.h"
#include "scenes/support/RealRun.h"
#include "screens/run/MenuPause.h"
#include "screens/run/MenuResurrection.h"
#include "services/VideoRewardHelper.h"
#include "services/rating/Rate1.h"

// Every screen and pop-up that shows a cross, a back arrow or a home button is left by a tap on
// it, as a player on a phone without a back key leaves it.
namespace scenes_test {
namespace {

NMenuManager& Menus() { return *NMenuManager::Manager; }

std::string PathOf(const engine::GameObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* up = object.GetTransform().Parent(); up; up = up->Parent())
        path = up->Owner().Name() + "/" + path;
    return path;
}

// A cross, a back arrow, a home button, or a button that says it puts the thing off.
bool IsExit(const engine::ui::Button& button) {
    if (const engine::ui::Text* label = scenes::kit::LabelOf(button))
        if (label->String() == "Later" || label->String() == "Not now") return true;
    const engine::Transform* glyph = button.GetTransform().Find("Glyph");
    const auto* sprite = glyph ? glyph->Owner().GetComponent<engine::ui::Sprite>() : nullptr;
    if (!sprite) return false;
    const std::string& name = sprite->SpriteName();
    return name == "icon_close" || name == "icon_back" || name == "icon_home";
}

// Whether a finger at the button's middle reaches it, not something over it.
bool Reachable(const engine::ui::Button& button) {
    const auto* canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    const std::optional<engine::ui::Rect> area = engine::ui::LocalRectOf(button.Owner());
    const engine::Vec2 middle = area ? area->Center() : engine::Vec2{0};
    const engine::Vec2 inCanvas{canvas->GetTransform().InverseTransformPoint(
        button.GetTransform().TransformPoint({middle, 0}))};
    return canvas->ItemAt(inCanvas) == &button;
}

// The exits a player can see and reach now, by their place in the scene.
std::vector<std::string> ShownExits() {
    std::vector<std::string> exits;
    for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>())
        if (button->Owner().ActiveInHierarchy() && IsExit(*button) && Reachable(*button))
            exits.push_back(PathOf(button->Owner()));
    return exits;
}

// The pop-ups that screens switch on and off themselves, put away between places.
void PutAwayPopUps() {
    auto* rate = engine::FindObjectOfType<Rate1>(true);
    rate->Owner().SetActive(false);
    rate->rate2->SetActive(false);
    VideoRewardHelper::Instance()->videoWatchedObject->SetActive(false);
    Menus().m_MenuCharacterSelect->unlockPetPanel->SetActive(false);
}

engine::ui::Button* ExitAt(const std::string& path) {
    for (engine::ui::Button* button : engine::FindObjectsOfType<engine::ui::Button>())
        if (button->Owner().ActiveInHierarchy() && PathOf(button->Owner()) == path) return button;
    return nullptr;
}

struct Place {
    std::string Name;
    std::function<void(RealRun&)> Open;
};

std::vector<Place> Places() {
    NMenuManager& menus = Menus();
    const auto prompt = [](bool feedback) {
        auto* rate = engine::FindObjectOfType<Rate1>(true);
        (feedback ? *rate->rate2 : rate->Owner()).SetActive(true);
    };
    return {
        {"options", [&](RealRun&) { menus.DisplaySettingsMenu(); }},
        {"missions", [&](RealRun&) { menus.DisplayMissionsMenu(); }},
        {"shop", [&](RealRun&) { menus.DisplayShopMenu(); }},
        {"pets", [&](RealRun&) { menus.DisplayCharacterSelect(); }},
        {"pets' unlock panel",
         [&](RealRun& game) {
             menus.DisplayCharacterSelect();
             game.Game.Run(0.6);
             game.TapOn(*menus.m_MenuCharacterSelect->petBtns[5]);  // Snowy, for carrots
             game.TapOn(*menus.m_MenuCharacterSelect->buyBtn);
         }},
        {"dress up", [&](RealRun&) { menus.DisplayCustomise(); }},
        {"free coins", [&](RealRun&) { menus.DisplayFreeCoinsGemsMenu(); }},
        {"prizes", [&](RealRun&) { menus.DisplayPrizeMenu(); }},
        {"calendar", [&](RealRun&) { menus.DisplayEventMenu(); }},
        {"wheel", [&](RealRun&) { menus.DisplaySpinWheel(); }},
        {"last pet", [&](RealRun&) { menus.DisplayMenuLastChar(); }},
        {"not enough coins", [&](RealRun&) { menus.DisplayNotEnoughCoinsMenu(1234); }},
        {"not enough gems", [&](RealRun&) { menus.DisplayNotEnoughGemsMenu(16); }},
        {"rating prompt", [=](RealRun&) { prompt(false); }},
        {"feedback", [=](RealRun&) { prompt(true); }},
        {"video reward",
         [](RealRun&) { VideoRewardHelper::Instance()->videoWatchedObject->SetActive(true); }},
    };
}

TEST(ScreenExits, EveryCrossBackAndHomeButtonLeavesItsScreenAtATap) {
    RealRun game{{.AgeSet = true}};
    SaveData::SetCoins(123456);
    std::vector<std::string> stuck;
    int tried = 0;
    const auto tryEach = [&](const std::string& where, const std::function<void()>& open) {
        open();
        game.Game.Run(1);
        const std::vector<std::string> exits = ShownExits();
        // A screen with no way out but a back key strands a player whose phone has none.
        if (std::ranges::none_of(exits, [&](const std::string& exit) {
                return where == "title" || exit.find("MainMenu") == std::string::npos;
            }))
            stuck.push_back(where + ": no exit to tap");
        for (const std::string& exit : exits) {
            // The title's own stay behind every screen; they are the title's to try.
            if (where != "title" && exit.find("MainMenu") != std::string::npos) continue;
            Menus().ClearToMainMenu();
            PutAwayPopUps();
            game.Game.Run(0.6);
            open();
            game.Game.Run(1);
            engine::ui::Button* button = ExitAt(exit);
            if (!button) continue;
            ++tried;
            game.TapOn(*button);
            game.Game.Run(0.5);
            // An exit that asks first ("return to the title screen?") is answered yes.
            if (ZQMsgBox::IsShowingDialog()) {
                const ZQMsgBox& box = *ZQMsgBox::_Instance;
                const engine::ui::Button& yes =
                    box.ButtonYes->Owner().ActiveInHierarchy() ? *box.ButtonYes : *box.ButtonOk;
                game.TapOn(yes);
            }
            game.Game.Run(1);
            if (ExitAt(exit)) stuck.push_back(where + ": " + exit);
        }
        Menus().ClearToMainMenu();
        PutAwayPopUps();
        game.Game.Run(0.6);
    };
    for (const Place& place : Places()) tryEach(place.Name, [&] { place.Open(game); });

    // The run's screens: the pause screen and both kinds of revive offer.
    for (const bool firstRevive : {true, false}) {
        SaveData::SetCompletedResTutorial(!firstRevive);
        game.PlayRunning();
        tryEach(firstRevive ? "free revive" : "revive", [&] {
            if (!Menus().m_MenuResurrection->IsPanelShowing()) Menus().OpenResurrectionMenu();
        });
        game.BackToTitle();
    }
    game.PlayRunning();
    tryEach("pause", [&] {
        if (!Menus().m_MenuPause->IsPanelShowing()) Menus().DisplayPauseMenu();
    });

    EXPECT_THAT(stuck, testing::IsEmpty());
    EXPECT_GE(tried, 15);
}

}  // namespace
}  // namespace scenes_test
