/*
 * Message boxes are requested through static calls, answered by taps or the back key on a staged
 * menu scene, and judged by the text shown and the answers returned. A request waits in a queue
 * until a later frame opens it; its answer runs the caller's handler and makes room for the next.
 * The static calls work on the box in the scene, so each test builds its MenuStage before the
 * first request.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/World.h"
#include "engine/ui/text/Text.h"
#include "menus/MenuStage.h"
#include "menus/ZQDialogBox.h"

namespace {

using stage::MenuStage;
using stage::Order;
using testing::ElementsAre;

// Gives an empty string while no box is open, so text left in the label cannot pass for a showing
// box.
std::string Shown(const ZQMsgBox& box) {
    return ZQMsgBox::IsShowingDialog() ? box.MainTextLabel->String() : "";
}

// The answers a box got, in order.
struct Answers {
    std::vector<ZQMsgBoxResponse> Got;
    // The handler keeps a pointer to this object, which must therefore outlive the requests it is
    // given to.
    ZQMsgBoxHandler Record() {
        return [this](ZQMsgBoxResponse answer) { Got.push_back(answer); };
    }
};

TEST(MessageBox, BoxesShowOneAtATimeAndTheNextOpensAsTheFirstIsAnswered) {
    MenuStage game;
    ZQMsgBox& box = *game.box;
    Answers answers;
    ZQMsgBox::Show("first", "One", ZQMsgBoxType::OK, answers.Record());
    ZQMsgBox::Show("second", "Two", ZQMsgBoxType::YES_NO, answers.Record());
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());  // queued, not shown: it opens on a later step
    game.game.Frames();
    EXPECT_EQ(Shown(box), "One");
    // The title went in as "first": the message holds it in capitals, while the text keeps its
    // case.
    EXPECT_EQ(box.CurrentMessage()->Title, "FIRST");
    EXPECT_TRUE(box.ButtonOk->Owner().ActiveSelf());
    EXPECT_FALSE(box.ButtonYes->Owner().ActiveSelf());

    game.TapOn(*box.ButtonOk);  // during the grow: the buttons answer all the same
    // No further frames are run: the second box is already up when the tap returns.
    EXPECT_EQ(Shown(box), "Two");
    EXPECT_FALSE(box.ButtonOk->Owner().ActiveSelf());
    game.game.Run(0.4);
    game.TapOn(*box.ButtonYes);
    EXPECT_THAT(answers.Got, ElementsAre(ZQMsgBoxResponse::OK, ZQMsgBoxResponse::YES));
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
    EXPECT_FALSE(box.PanelParent->ActiveSelf());
}

TEST(MessageBox, EscapeAnswersNoOrOkAndPDoesNotAnswer) {
    MenuStage game;
    Answers answers;
    ZQMsgBox::Show("", "Quit?", ZQMsgBoxType::YES_NO, answers.Record());
    game.game.Frames();
    game.game.PressKey(platform::Key::P);
    EXPECT_TRUE(ZQMsgBox::IsShowingDialog());
    game.PressBack();
    // One recorder serves both boxes, so the final list shows that back means NO to a yes/no
    // question and OK where that is the sole button.
    ZQMsgBox::Show("", "Offline", ZQMsgBoxType::OK, answers.Record());
    game.game.Frames();
    game.PressBack();
    EXPECT_THAT(answers.Got, ElementsAre(ZQMsgBoxResponse::NO, ZQMsgBoxResponse::OK));
}

TEST(MessageBox, TheBoxTakesTheTouchesMeantForTheScreenBeneath) {
    MenuStage game;
    game.menus->PushMenu(game.shop);
    game.game.Run(0.5);
    ZQMsgBox::Show("", "Wait");
    game.game.Frames();
    game.TapOn(*game.shop->action);
    EXPECT_EQ(game.shop->actions, 0);
    game.TapOn(*game.box->ButtonOk);
    // The same tap now counts, which proves that the earlier one was stopped by the box and did
    // not simply miss.
    game.TapOn(*game.shop->action);
    EXPECT_EQ(game.shop->actions, 1);
}

// Escape on the title asks whether to quit; the Escape that answers NO reaches the title in the
// same frame, and must not ask again. In whichever order the scene holds the manager and the box.
class QuitPrompt : public testing::TestWithParam<Order> {};

TEST_P(QuitPrompt, TheEscapeThatDismissesItDoesNotReopenIt) {
    MenuStage game{{.order = GetParam()}};
    game.menus->PushMenu(game.title);
    game.PressBack();
    EXPECT_EQ(Shown(*game.box), "Are you sure you want to quit?");
    game.PressBack();
    // Gives a second prompt time to open; the queue is checked too, in case one is still waiting.
    game.game.Frames(3);
    EXPECT_EQ(game.title->prompts, 1);
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
    EXPECT_EQ(game.box->QueuedCount(), 0u);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu", "Title"));

    game.PressBack();  // asked again, and this time the player means it
    game.TapOn(*game.box->ButtonYes);
    EXPECT_EQ(game.title->prompts, 2);
    EXPECT_THAT(game.Stack(), ElementsAre("MainMenu"));
}

INSTANTIATE_TEST_SUITE_P(SceneOrders, QuitPrompt,
                         testing::Values(Order::BoxFirst, Order::ManagerFirst),
                         [](const testing::TestParamInfo<Order>& param) {
                             return param.param == Order::BoxFirst ? "BoxFirst" : "ManagerFirst";
                         });

TEST(MessageBox, ABoxAskedForFromAnAnswerQueuesBehindThoseWaiting) {
    MenuStage game;
    std::vector<std::string> order;
    // "Second" is already waiting when this handler runs, so the request made here goes behind it.
    ZQMsgBox::Show("", "First", ZQMsgBoxType::OK, [&](ZQMsgBoxResponse) {
        EXPECT_TRUE(ZQMsgBox::IsShowingDialog());  // still current during its callback
        ZQMsgBox::Show("", "From the answer");
    });
    ZQMsgBox::Show("", "Second");
    for (int i = 0; i < 3; ++i) {
        game.game.Frames();
        order.push_back(Shown(*game.box));
        game.PressBack();
    }
    EXPECT_THAT(order, ElementsAre("First", "Second", "From the answer"));
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());
}

TEST(MessageBox, WithoutABoxRequestsGoAndWithAnIncompleteOneTheCallerIsAnsweredAtOnce) {
    MenuStage game;
    Answers answers;
    // One missing button makes the whole box unusable: even the OK request, which has no use for
    // ButtonNo, is answered inside Show.
    game.box->ButtonNo = nullptr;
    ZQMsgBox::Show("", "Quit?", ZQMsgBoxType::YES_NO, answers.Record());
    ZQMsgBox::Show("", "Offline", ZQMsgBoxType::OK, answers.Record());
    EXPECT_THAT(answers.Got, ElementsAre(ZQMsgBoxResponse::YES, ZQMsgBoxResponse::OK));
    EXPECT_TRUE(game.game.Logged("ZQMsgBox: ButtonNo is null"));
    EXPECT_TRUE(game.game.Logged("Could not show message box so invoking function"));
    game.game.Frames();
    EXPECT_FALSE(ZQMsgBox::IsShowingDialog());

    engine::GameObject::Destroy(&game.box->Owner());
    // Lets the destruction finish before the next request.
    game.game.Frames();
    ZQMsgBox::Show("", "Lost", ZQMsgBoxType::OK, answers.Record());
    // Unchanged: with no box at all the handler is dropped, not called.
    EXPECT_THAT(answers.Got, ElementsAre(ZQMsgBoxResponse::YES, ZQMsgBoxResponse::OK));
    EXPECT_TRUE(game.game.Logged("ZQMsgBox: Show() - _Instance is null!!!"));
}

TEST(MessageBox, ThePlatformsRequestNeedsATitleAndAMessage) {
    MenuStage game;
    // The text is cut at each "#": "Oops" becomes the title, "Try again" the message, and "later"
    // is left out. Without a "#" nothing opens.
    for (const auto& [request, shown] :
         {std::pair{"no marker", ""}, std::pair{"Oops#Try again#later", "Try again"}}) {
        ZQMsgBox::ShowOkDialogFromExternalRequest(request);
        game.game.Frames();
        EXPECT_EQ(Shown(*game.box), shown);
        // Without a box, the back key would reach the title's quit prompt.
        if (ZQMsgBox::IsShowingDialog()) {
            EXPECT_EQ(game.box->CurrentMessage()->Title, "OOPS");
            game.PressBack();
        }
    }
    ZQDialogBox::showConfirmBox("Saved", "All done");
    game.game.Frames();
    EXPECT_EQ(Shown(*game.box), "All done");
}

TEST(MessageBox, TheDialogReceiverReadsTrueAsYesAndThenGoes) {
    MenuStage game;
    std::vector<bool> answers;
    // Just "true" counts as yes; the reply "yes" reads as false.
    for (const char* reply : {"true", "yes"}) {
        auto& dialog = engine::GameObject::Create("Dialog").AddComponent<ZQDialogBox>();
        dialog.m_YesNoFunction = [&](bool yes) { answers.push_back(yes); };
        // A handle turns false once its object is destroyed, where a plain pointer would dangle.
        const engine::Handle<engine::GameObject> object = &dialog.Owner();
        dialog.YesNoCallback(reply);
        game.game.Frames();
        EXPECT_FALSE(object);
    }
    EXPECT_THAT(answers, ElementsAre(true, false));
}

}  // namespace
