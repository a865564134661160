/*
 * Plays the rating prompt, its feedback pop-up and the native bridge behind them. The fixture
 * builds both panels in code, wires their buttons and taps them at their screen positions; results
 * show in the active state of objects, the opened links, the analytics and the bridge's hasRated
 * flag. That flag outlives the game through the preference store, so the test that sets it from
 * the prompt does so in a separate process. The last tests use the bridge directly, including its
 * conversion of wall-clock times under a changed time zone.
 */
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"
#include "platform/Clock.h"
#include "platform/PreferenceStore.h"
#include "services/NativeManager.h"
#include "services/notifications/ShowNotification.h"
#include "services/rating/Rate1.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"

namespace {

using engine::Vec2;
using engine::ui::Anchor;
using engine::ui::Button;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Expected links below are put together from these values: the store base and the package in the
// page opened after four stars, the support address in the feedback mail. Change them together.
constexpr const char* kKeys = R"({
    "BaseLibrary": {"AndroidPackage": "com.example.pony"},
    "Links": {"Store": "http://127.0.0.1:9", "Support": "help@example.com"}
})";

// The prompt and the feedback pop-up as a scene would lay them out, tapped through the device.
class Rating : public testing::Test {
protected:
    Rating() {
        m_Game.WriteResource("Keys.json", kKeys);
        auto& panel = engine::ui::Element(m_Canvas, "RatePrompt", {10, 8});
        m_Prompt = &panel.Owner().AddComponent<Rate1>();
        for (int i = 0; i < Rate1::kStars; ++i) {
            // Star centres run from -4 to 4 in steps of 2 (i = 0 gives -4, i = 4 gives 4). With
            // sprites 1.6 wide that leaves gaps of 0.4, so a tap on one centre meets one star.
            Button& star = AddButton(panel, "Star", {float(2 * i - 4), 2});
            m_Prompt->starButtons[i] = &star;
            m_Prompt->starSprites[i] =
                &engine::ui::Image(star, "Lit", "", {1.4f, 1.4f}, Anchor::Center);
        }
        m_Prompt->Stars14Btn = &AddButton(panel, "NotGreat", {-2.5f, -2});
        m_Prompt->Stars5Btn = &AddButton(panel, "Submit", {2.5f, -2});

        auto& feedback = engine::ui::Element(m_Canvas, "Feedback", {10, 8});
        m_Feedback = &feedback.Owner().AddComponent<Rate2>();
        // Both panels are active at once, so these buttons sit at -6 and -8, well below the
        // prompt's lowest row at -2, where a tap cannot meet both.
        m_Feedback->EmailUsBtn = &AddButton(feedback, "EmailUs", {0, -6});
        m_Feedback->NotNowBtn = &AddButton(feedback, "NotNow", {0, -8});
        m_Prompt->rate2 = &feedback.Owner();
        // The first frames run only after every reference is filled in: the prompt hides its
        // submit button while starting, and needs the pointer for that.
        m_Game.Frames();
    }

    Button& AddButton(engine::ui::Parent parent, std::string name, Vec2 at) {
        auto& sprite =
            engine::ui::Image(parent, std::move(name), "", {1.6f, 1.6f}, Anchor::Center, at);
        return sprite.Owner().AddComponent<Button>();
    }

    // Goes through the canvas and the device's input instead of calling a handler, so the layout
    // and hit testing are tried as well.
    void Tap(const Button& button) {
        m_Game.Tap(m_Canvas.CanvasToScreen(Vec2{button.GetTransform().Position()}));
    }

    int LitStars() const {
        int lit = 0;
        // Each active sprite adds 1, as true converts to 1 and false to 0.
        for (const auto& sprite : m_Prompt->starSprites) lit += sprite->Owner().ActiveSelf();
        return lit;
    }

    // Declared first on purpose: members are initialised in order, and the canvas below is created
    // by its own initialiser, which needs the game to exist.
    rig::GameRig m_Game;
    engine::ui::Canvas& m_Canvas = engine::ui::MakeCanvas("Canvas", glm::ivec2{540, 960});
    Rate1* m_Prompt = nullptr;
    Rate2* m_Feedback = nullptr;
};

TEST_F(Rating, TheRateButtonWaitsForAStarAndTheLastStarPressedCounts) {
    EXPECT_EQ(LitStars(), 0);
    EXPECT_FALSE(m_Prompt->Stars5Btn->Owner().ActiveSelf());
    EXPECT_TRUE(m_Prompt->Stars14Btn->Owner().ActiveSelf());
    Tap(*m_Prompt->starButtons[4]);
    EXPECT_EQ(LitStars(), 5);
    // The button at index i stands for i + 1 stars, so index 4 lit five; pressing index 1
    // afterwards puts out three of them.
    Tap(*m_Prompt->starButtons[1]);
    EXPECT_EQ(LitStars(), 2);
    EXPECT_EQ(m_Prompt->starsSelected, 2);
    EXPECT_TRUE(m_Prompt->Stars5Btn->Owner().ActiveSelf());
}

// A player who would rather not rate closes the prompt without a star; when it comes back it
// asks afresh, with no stars of the earlier answer lit.
TEST_F(Rating, LaterClosesThePromptWithoutAStarAndItComesBackAskingAfresh) {
    Tap(*m_Prompt->Stars14Btn);
    EXPECT_FALSE(m_Prompt->Owner().ActiveSelf());
    m_Prompt->Owner().SetActive(true);
    m_Game.Frames();
    // The first round closed with no star lit, so only this second one, closed with three lit, can
    // show that an old answer is cleared.
    Tap(*m_Prompt->starButtons[2]);
    Tap(*m_Prompt->Stars14Btn);
    EXPECT_FALSE(m_Prompt->Owner().ActiveSelf());
    m_Prompt->Owner().SetActive(true);  // offered again, after another purchase
    m_Game.Frames();
    EXPECT_EQ(LitStars(), 0);
    EXPECT_EQ(m_Prompt->starsSelected, 0);
    EXPECT_FALSE(m_Prompt->Stars5Btn->Owner().ActiveSelf());
    EXPECT_TRUE(m_Prompt->Stars14Btn->Owner().ActiveSelf());
    EXPECT_THAT(m_Game.OpenedLinks(), IsEmpty());
    // Stars were chosen but not submitted, which must not count as a rating.
    EXPECT_FALSE(PluginInterface::NativeInstance().hasRated);
}

TEST_F(Rating, ThreeStarsCloseThePromptWithoutTheStore) {
    // Three is the highest count that stays away from the store; the next test takes four, the
    // lowest that goes there.
    Tap(*m_Prompt->starButtons[2]);
    Tap(*m_Prompt->Stars5Btn);
    EXPECT_FALSE(m_Prompt->Owner().ActiveSelf());
    EXPECT_THAT(m_Game.OpenedLinks(), IsEmpty());
    EXPECT_FALSE(PluginInterface::NativeInstance().hasRated);
    EXPECT_FALSE(m_Game.Reported("Rate_Me"));
}

TEST_F(Rating, FourStarsOpenTheStorePageAndThePromptIsNeverOfferedAgain) {
    // The rating is given in a child, so the parent's own flag stays unset. The second child can
    // then see it as true only by reading the preferences the first one flushed.
    ASSERT_TRUE(rig::InFreshProcess([this] {
        Tap(*m_Prompt->starButtons[3]);
        Tap(*m_Prompt->Stars5Btn);
        EXPECT_FALSE(m_Prompt->Owner().ActiveSelf());
        EXPECT_THAT(
            m_Game.OpenedLinks(),
            ElementsAre("http://127.0.0.1:9/store/apps/details?id=com.example.pony&hl=en_GB"));
        EXPECT_THAT(m_Game.Analytics(),
                    ElementsAre(platform::AnalyticsEvent{"Rate_Me", {{"Stars", 4.0}}}));
        EXPECT_TRUE(PluginInterface::NativeInstance().hasRated);
        platform::PreferenceStore::Shared().Flush();
    }));
    EXPECT_TRUE(rig::InFreshProcess([] {
        EXPECT_TRUE(PluginInterface::NativeInstance().hasRated) << "read back at the next start";
    }));
}

TEST_F(Rating, TheFeedbackMailCarriesTheDeviceWithBlanksEscaped) {
    Tap(*m_Feedback->EmailUsBtn);
    EXPECT_FALSE(m_Feedback->Owner().ActiveSelf());
    ASSERT_EQ(m_Game.OpenedLinks().size(), 1u);
    const std::string& mail = m_Game.OpenedLinks()[0];
    EXPECT_THAT(mail, HasSubstr("mailto:help@example.com?subject=What%20I%20think%20of%20Scamperly"
                                "&body=%0A%0A%0A%0A%0A%0A%0Amodel%3A"));
    // Punctuation is escaped too: the version 1.0.0 travels as 1%2E0%2E0, and each line break as
    // %0A.
    EXPECT_THAT(mail, HasSubstr("%0Aversion%3A1%2E0%2E0"));
    // Form encoding writes a blank as "+", which mail programs show as a plus sign. Blanks have to
    // be %20 and a real plus %2B, so no bare plus may remain.
    EXPECT_THAT(mail, Not(HasSubstr("+")));
    EXPECT_EQ(Rate2::MyEscapeURL("a b+c"), "a%20b%2Bc");
}

TEST_F(Rating, NotNowClosesTheFeedbackPopUp) {
    Tap(*m_Feedback->NotNowBtn);
    EXPECT_FALSE(m_Feedback->Owner().ActiveSelf());
    EXPECT_THAT(m_Game.OpenedLinks(), IsEmpty());
}

TEST(NativeBridge, TheBridgeFindsThePluginAsItWakesAndRemembersARating) {
    rig::GameRig game;
    auto& bridge = PluginInterface::NativeInstance();
    EXPECT_EQ(bridge.Owner().Name(), "ZQNativeManager");
    // No frame has run since the bridge was asked for, so it must already have woken when
    // NativeInstance returned.
    EXPECT_TRUE(game.Logged("ZQ game services awake"));
    bridge.OpenStoreToApp("com.example.other");
    EXPECT_THAT(game.OpenedLinks(), ElementsAre("market://details?id=com.example.other"));
    // Opening another app's page leaves the flag alone; OpenStoreToRate is what sets it.
    EXPECT_FALSE(bridge.hasRated);
    bridge.OpenStoreToRate();
    EXPECT_TRUE(game.Logged("RATED"));
    EXPECT_TRUE(bridge.hasRated);

    // The older scheduler reaches the bridge, whose notification operations do nothing.
    engine::GameObject::Create("Old").AddComponent<ShowNotification>().SetUpNotifications();
    // Still the one link from OpenStoreToApp: neither OpenStoreToRate nor the old scheduler has
    // added another.
    EXPECT_EQ(game.OpenedLinks().size(), 1u);
}

// The device's time zone, for one test.
class ScopedZone {
public:
    // The old value is copied before setenv, which may invalidate the pointer getenv gave. TZ
    // belongs to the whole process, and tzset makes the C library read it again.
    explicit ScopedZone(const char* zone) {
        if (const char* before = std::getenv("TZ")) m_Before = before;
        setenv("TZ", zone, 1);
        tzset();
    }
    // An empty optional means TZ was not set at all, so it is removed again and not set to some
    // text.
    ~ScopedZone() {
        if (m_Before)
            setenv("TZ", m_Before->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    // A copy would put the old zone back a second time, perhaps in the middle of another test.
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> m_Before;
};

TEST(NativeBridge, TimesOnTheWallClockTurnIntoSecondsSinceTheEpochByTheOffsetOfTheirDate) {
    using namespace std::chrono;
    rig::GameRig game;  // a driven calendar is the wall's and universal time at once
    EXPECT_EQ(PluginInterface::NativeManagerAndroid::GetTime(sys_days{year{1970} / 1 / 2}),
              86400.0);

    // A device in a zone with summer time: a winter date and a summer one, whatever today is.
    const ScopedZone london{"Europe/London"};
    platform::SystemClock device;
    platform::Clock::Install(device);
    // Noon on the wall, and the universal hour it is then.
    const std::vector<std::pair<sys_days, hours>> cases{
        {sys_days{year{2026} / 1 / 15}, hours{12}},  // no summer time: the wall is universal
        {sys_days{year{2026} / 7 / 15}, hours{11}},  // summer time, an hour ahead
    };
    for (const auto& [day, universalHour] : cases) {
        // Noon on 15 July is 11:00 universal time, so the expected value is that day's midnight
        // plus 39600 seconds; for January it is plus 43200. Using one offset for both dates would
        // miss one of them by 3600.
        const double expected = duration<double>((day + universalHour).time_since_epoch()).count();
        EXPECT_EQ(PluginInterface::NativeManagerAndroid::GetTime(day + hours{12}), expected);
    }
    // The game's clock goes back in before the local device clock is destroyed, as Install was
    // given that object itself.
    platform::Clock::Install(game.Clock());
}

}  // namespace
