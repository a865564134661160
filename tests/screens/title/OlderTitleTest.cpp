/*
 * Puts the older title on a StoreStage and checks its first and second showing, the choice between
 * the two riders and the question before quitting. A tap on a half stores the character at once,
 * then the chosen rider plays a clip and is destroyed, so the tests keep a handle to her and run
 * the game until it turns empty.
 */
#include <gmock/gmock.h>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/text/Text.h"
#include "menus/ZQMsgBox.h"
#include "menus/store/StoreStage.h"
#include "save/SaveData.h"
#include "screens/title/MenuMain.h"

namespace {

using stage::StoreStage;
using testing::ElementsAre;

// Pushes the menu straight onto the stack and waits until its arrival has finished, so that the
// halves can be tapped.
void OpenOlderTitle(StoreStage& store) {
    store.menus.menus->PushMenu(store.olderTitle);
    store.Settle();
}

TEST(OlderTitle, ItShowsTwoRidersAndAShowingAfterTheFirstGoesToTheMainMenu) {
    StoreStage store;
    OpenOlderTitle(store);
    MenuMain& title = *store.olderTitle;
    ASSERT_TRUE(title.m_GirlObject && title.m_BoyObject);
    EXPECT_EQ(title.TitleObject->GetTransform().LocalPosition(), MenuMain::kTitleShown);
    title.Hide();
    // The same object is shown a second time in one session, and that second showing is what hands
    // over to the main menu.
    store.menus.menus->ShowMenu(&title);  // shown again
    store.menus.game.Frames(1);
    EXPECT_THAT(store.menus.Stack(), ElementsAre("MainMenu"));
}

TEST(OlderTitle, TheRightHalfChoosesShadowWhoRunsOnceHerChoiceIsPlayed) {
    StoreStage store;
    OpenOlderTitle(store);
    MenuMain& title = *store.olderTitle;
    // A copy of the handle follows the object itself, whatever the menu later does with its own
    // field. It tests false once the object is destroyed.
    const engine::Handle<engine::GameObject> girl = title.m_GirlObject;
    store.menus.TapOn(*title.TapToPlayRight);
    EXPECT_EQ(SaveData::CurrentCharacter(), MenuMain::kGirl);
    auto* animation = girl->GetComponentInChildren<engine::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->IsPlaying("SelectYes"));
    store.menus.game.Frames(2);
    EXPECT_TRUE(girl);  // she plays her choice out first
    // The wait has a limit of 10, so a rider who is not destroyed fails the test and does not hang
    // it.
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !girl; }, 10));
    EXPECT_FALSE(title.m_BoyObject);
}

TEST(OlderTitle, TheBackKeyAsksBeforeQuittingAndNoStays) {
    StoreStage store;
    OpenOlderTitle(store);
    store.menus.PressBack();
    store.menus.game.Frames(2);
    ASSERT_TRUE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(store.menus.box->MainTextLabel->String(), "Are you sure you want to quit?");
    store.menus.TapOn(*store.menus.box->ButtonNo);
    store.Settle();
    EXPECT_EQ(store.menus.menus->TopMenu(), static_cast<IMenu*>(store.olderTitle));
    EXPECT_FALSE(store.olderTitle->exitHouseAd->ActiveSelf());
}

// The first choice stands: a tap on the other half while it is played changes neither the pet
// nor the clips.
TEST(OlderTitle, ASecondTapWhileTheFirstChoiceIsPlayedChangesNothing) {
    StoreStage store;
    OpenOlderTitle(store);
    MenuMain& title = *store.olderTitle;
    const engine::Handle<engine::GameObject> girl = title.m_GirlObject;
    auto* boyAnimation = title.m_BoyObject->GetComponentInChildren<engine::Animation>();
    ASSERT_NE(boyAnimation, nullptr);
    store.menus.TapOn(*title.TapToPlayRight);
    // Comes straight after the first tap, while her clip still plays. If it counted, the boy would
    // start SelectYes and the stored character would change.
    store.menus.TapOn(*title.TapToPlayLeft);
    EXPECT_EQ(SaveData::CurrentCharacter(), MenuMain::kGirl);
    EXPECT_FALSE(boyAnimation->IsPlaying("SelectYes"));
    ASSERT_TRUE(store.menus.game.RunUntil([&] { return !girl; }, 10));
    // Checked again after she is gone, in case the second tap were merely held back until the clip
    // had ended.
    EXPECT_EQ(SaveData::CurrentCharacter(), MenuMain::kGirl);
}

}  // namespace
