#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "app/DesktopGame.h"
#include "core/ZQUtility.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "menus/NMenuManager.h"
#include "menus/ZQMsgBox.h"
#include "platform/LocalAdverts.h"
#include "platform/PreferenceStore.h"
#include "scenes/screens/Interface.h"
#include "screens/run/MenuDeath.h"
#include "screens/title/MenuMain2.h"
#include "services/AgeVerificationMenu.h"
#include "services/ConsentKeys.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"
#include "track/csVelloway.h"

namespace app_test {
namespace {

namespace ui = engine::ui;

// Three seconds of frames at sixty a second: past every slide and grow the screens open with.
constexpr int kSettleFrames = 180;
// The longest a tutorial prompt waits for the next; the tutorial's tiles take a few seconds each.
constexpr double kPromptPatience = 30;
// How long a player waits for the tutorial to take a swipe before swiping again.
constexpr double kAnswerAgain = 3;
// What the game logs of its tutorial: "Tutorial asks: Sliding", then "Tutorial complete".
constexpr std::string_view kTutorialSays = "Tutorial ";
constexpr std::string_view kComplete = "complete";
constexpr std::string_view kAsks = "asks: ";
// Taps given again before a step counts as stuck: each waits kAnswerAgain for the game to move.
constexpr int kAttempts = 5;

// The size every layout was made for; the game's window takes it on a screen of that size.
constexpr glm::ivec2 kScreen{540, 960};

// The game's interface as the game lays it out, headless, at the size of the real window, so
// that a test can click where the real buttons stand whatever the layout's numbers are.
class Layout {
public:
    Layout() {
        engine::SceneManager::Register(
            "Layout", {.Build = [this] { m_Interface = scenes::BuildInterface(); }});
        engine::World::Instance().LoadNow("Layout");
        // Long enough for the title's buttons to have slid to where they rest.
        m_Game.Frames(kSettleFrames);
    }

    // Window pixels from the top left of a point on an item, given from (0, 0) at its bottom left
    // to (1, 1) at its top right.
    glm::vec2 PlaceOf(const engine::Component& item, glm::vec2 within = {0.5f, 0.5f}) const {
        const std::optional<ui::Rect> area = ui::LocalRectOf(item.Owner());
        const engine::Vec2 local = area ? glm::mix(area->Min, area->Max, within) : engine::Vec2{0};
        ui::Canvas& canvas = *m_Interface.Canvas;
        const engine::Vec3 inCanvas = canvas.GetTransform().InverseTransformPoint(
            item.GetTransform().TransformPoint({local, 0}));
        const engine::Vec2 screen = canvas.CanvasToScreen(engine::Vec2{inCanvas});
        return {screen.x, float(engine::Screen::Height()) - screen.y};
    }

    const scenes::Interface& Ui() const { return m_Interface; }
    // Where Yes stands on a yes-or-no box once it has grown in: the box sets out its buttons
    // only when it opens.
    glm::vec2 YesOfAQuestion() {
        ZQMsgBox::Show("", "?", ZQMsgBoxType::YES_NO);
        m_Game.Frames(kSettleFrames);
        return PlaceOf(*m_Interface.MessageBox->ButtonYes);
    }
    AgeVerificationMenu& Gate() const { return *m_Interface.Menus->m_ageVerificationMenu; }
    MenuMain2& Title() const { return *m_Interface.Menus->m_MenuMain2; }

private:
    rig::GameRig m_Game;
    scenes::Interface m_Interface;
};

int StoredInt(const std::filesystem::path& home, std::string_view key) {
    const platform::PreferenceStore store{home / "scamperly" / "preferences.db"};
    return store.GetInt(key, -1);
}

// A whole number that the game keeps in its tamper-proof form: under a scrambled key, with a
// scrambled copy beside it; -1 when the two do not agree.
int StoredSecureInt(const std::filesystem::path& home, std::string_view key) {
    const platform::PreferenceStore store{home / "scamperly" / "preferences.db"};
    const int value = store.GetInt(ZQUtility::ScrambleStringFlip(key), -1);
    const bool checked =
        store.GetString(key) == ZQUtility::ScrambleStringFlip(std::to_string(value));
    return checked ? value : -1;
}

// Waits until the game's store on the disk holds the value, reading it as a second program
// would while the game runs.
bool WaitForStored(const std::filesystem::path& home, std::string_view key, int value) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds{30};
    while (StoredInt(home, key) != value) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds{50});
    }
    return true;
}

class DesktopGameTest : public testing::Test {
protected:
    void SetUp() override {
        if (!m_Display.Started())
            GTEST_SKIP() << "no X server for the game: " << m_Display.Failure();
    }

    // Gives the oldest age there is, by mouse, and goes on.
    void PassTheGate(DesktopGame& game) const {
        // The back key does not get past the gate: it has no way out but an age.
        game.PressKey("Escape");
        // From the middle of the slider to past its right end: the oldest age it gives.
        const ui::Slider& slider = *m_Layout.Gate().ageSlider;
        const glm::vec2 end = m_Layout.PlaceOf(slider, {1, 0.5f}) + glm::vec2{40, 0};
        bool aged = false;
        // The gate takes touches from its first drawn frame, which the log does not mark.
        for (int attempt = 0; attempt < 5 && !aged; ++attempt) {
            game.Drag(m_Layout.PlaceOf(slider), end);
            aged = game.WaitForLog(fmt::format("Age gate: {}", AgeVerificationMenu::kMaxAge), 5);
        }
        ASSERT_TRUE(aged) << game.Log();
        game.Click(m_Layout.PlaceOf(*m_Layout.Gate().continueBtn));
    }

    // A fresh start up to the title: the window, the game scene, the gate passed and the age
    // taken. Callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void StartPastTheGate(DesktopGame& game) const {
        ASSERT_TRUE(game.Started());
        ASSERT_EQ(game.WaitForWindow(), kScreen) << game.Log();
        ASSERT_TRUE(game.WaitForLog("csVelloway: starting")) << "no game scene:\n" << game.Log();
        ASSERT_NO_FATAL_FAILURE(PassTheGate(game));
        // With no services on this machine the region stays unknown: no consent question.
        ASSERT_TRUE(game.WaitForLog("| OVER 12")) << game.Log();
    }

    rig::VirtualDisplay m_Display{kScreen};
    rig::TempFolder m_Home;
    Layout m_Layout;
};

// A fresh install, played with the mouse and the keyboard: the boot scene hands over to the game
// scene, which asks the player's age first. The age given is in the data folder once the game has
// been closed, and the next start, on the same folder, asks no more and uses it at once.
TEST_F(DesktopGameTest, TheAgeGivenAtTheFirstLaunchIsKeptForTheNext) {
    {
        DesktopGame game{m_Display, m_Home.Path()};
        ASSERT_NO_FATAL_FAILURE(StartPastTheGate(game));
        EXPECT_EQ(game.Close(), 0) << game.Log();
    }
    EXPECT_EQ(StoredInt(m_Home.Path(), ConsentKeys::kPlayerAge), AgeVerificationMenu::kMaxAge);
    EXPECT_EQ(StoredInt(m_Home.Path(), ConsentKeys::kAgeSet), 1);

    DesktopGame again{m_Display, m_Home.Path()};
    ASSERT_TRUE(again.Started());
    EXPECT_TRUE(again.WaitForLog(fmt::format("age {}", AgeVerificationMenu::kMaxAge)))
        << "the adverts are asked for with the stored age:\n"
        << again.Log();
    EXPECT_EQ(again.Close(), 0) << again.Log();
}

// The key or the finger that answers a tutorial prompt, named by the prompt's tile; empty for a
// prompt that asks for nothing. Swipes alternate between the arrow keys and real drags, so both
// ways in are played.
struct Answer {
    std::string_view Prompt;
    std::string_view Key;
    glm::vec2 Drag{0};
};

constexpr std::array kAnswers{
    Answer{"Swipe Left", "", {-200, 0}},   Answer{"Swipe Right", "", {200, 0}},
    Answer{"Swipe Left 2", "", {-200, 0}}, Answer{"Jumping", "Up"},
    Answer{"Jumping 2", "", {0, -250}},    Answer{"Sliding", "Down"},
    Answer{"Sliding 2", "", {0, 250}},     Answer{"Invincibility", "double tap"},
};

const Answer* AnswerTo(std::string_view line) {
    if (!line.starts_with(kAsks)) return nullptr;
    const std::string_view prompt = line.substr(kAsks.size());
    // "Swipe Left 2" is answered as "Swipe Left" is: the first row that fits will do.
    const auto answer = std::find_if(kAnswers.begin(), kAnswers.end(),
                                     [&](const Answer& a) { return prompt.starts_with(a.Prompt); });
    return answer == kAnswers.end() ? nullptr : &*answer;
}

// Plays the tutorial by the prompts that the log shows, as a player answers what the display
// asks; returns the prompts asked, and whether the tutorial came to its end.
bool FollowThePrompts(DesktopGame& game, std::optional<std::string> prompt,
                      std::vector<std::string>& asked) {
    const glm::vec2 middle = glm::vec2{kScreen} * 0.5f;
    while (prompt && *prompt != kComplete) {
        asked.push_back(*prompt);
        const Answer* answer = AnswerTo(*prompt);
        // As a player does, a jump, a slide or a tap is given again while the tutorial still
        // waits for it: one given while the pet is still in the air may not count. A lane
        // change is not: a second would take the pet out of the lane the tutorial lays out.
        const bool again = answer && answer->Drag.x == 0;
        std::optional<std::string> next;
        for (double waited = 0; !next && waited < kPromptPatience; waited += kAnswerAgain) {
            if (!answer || (waited > 0 && !again)) {
            } else if (answer->Key == "double tap") {
                game.DoubleClick(middle);
            } else if (!answer->Key.empty()) {
                game.PressKey(answer->Key);
            } else {
                game.Drag(middle, middle + answer->Drag);
            }
            next = game.WaitForLogLine(kTutorialSays, kAnswerAgain);
        }
        prompt = next;
    }
    return prompt.has_value();
}

// Does what a player does until the game shows what was asked for: a tap that lands while a
// screen still slides or grows in is given again.
template <class Act>
bool Until(DesktopGame& game, std::string_view report, Act act) {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        act();
        if (game.WaitForReport(report, kAnswerAgain)) return true;
    }
    return false;
}

// A fresh install played through its first launch as a player does: past the age gate, Play at
// its place on the title, the tutorial by the swipes and taps its prompts ask for, read off the
// log as they appear; on until the pet falls, the offer of a revive turned down, the new best
// and the results, home to the title, and the quit prompt answered Yes. The data folder then
// holds the one run counted, its coins, its best and the finished tutorial.
TEST_F(DesktopGameTest, TheFirstLaunchPlaysThroughTheTutorialAndKeepsIt) {
    {
        DesktopGame game{m_Display, m_Home.Path()};
        ASSERT_NO_FATAL_FAILURE(StartPastTheGate(game));

        // The title slides in after the gate; a tap before it rests may miss.
        std::optional<std::string> prompt;
        for (int attempt = 0; attempt < kAttempts && !prompt; ++attempt) {
            game.Click(m_Layout.PlaceOf(*m_Layout.Title().TapToPlay));
            prompt = game.WaitForLogLine(kTutorialSays, 10);
        }
        ASSERT_TRUE(prompt) << "no tutorial after Play:\n" << game.Log();
        std::vector<std::string> asked;
        ASSERT_TRUE(FollowThePrompts(game, prompt, asked))
            << "the tutorial stopped after " << fmt::format("{}", fmt::join(asked, ", ")) << ":\n"
            << game.Log();
        EXPECT_GE(asked.size(), 8u) << fmt::format("{}", fmt::join(asked, ", "));

        // Left alone, the pet runs into something before long; the first revive ever is free
        // and waits for an answer, and the back key turns it down.
        ASSERT_TRUE(game.WaitForReport(R"("class":"MenuResurrection")")) << game.Log();
        ASSERT_TRUE(Until(game, R"("event":"new_highscore")", [&] { game.PressKey("Escape"); }))
            << game.Log();
        // The first run is always the best yet: a tap anywhere goes on to the results.
        const glm::vec2 middle = glm::vec2{kScreen} * 0.5f;
        ASSERT_TRUE(Until(game, R"("class":"MenuDeath")", [&] { game.Click(middle); }))
            << game.Log();
        // The first run's results bring an advert, which the player closes by its cross.
        ASSERT_TRUE(game.WaitForLog("Adverts: showing the interstitial")) << game.Log();
        const glm::vec2 cross = platform::LocalAdverts::CloseButton(kScreen);
        game.Click({cross.x, float(kScreen.y) - cross.y});
        ASSERT_TRUE(game.WaitForLog("Adverts: the interstitial closed")) << game.Log();
        // The advert's close brings the banner, and the results' buttons rise above it by its
        // height; a tap that misses is given again where the button stands without it.
        const MenuDeath& results = *m_Layout.Ui().Menus->m_MenuDeath;
        const glm::vec2 home = m_Layout.PlaceOf(*results.HomeButton);
        const float lift =
            float(platform::LocalAdverts::BannerHeight(kScreen.x)) + csVelloway::bannerPadding;
        int tap = 0;
        ASSERT_TRUE(Until(game, R"("class":"MenuMain2")", [&] {
            game.Click(home - glm::vec2{0, tap++ % 2 == 0 ? lift : 0});
        })) << game.Log();

        game.PressKey("Escape");
        ASSERT_TRUE(game.WaitForLog("ZQMsgBox: ARE YOU SURE?")) << game.Log();
        // The box grows in; a tap while Yes is still on its way to its place is given again.
        const glm::vec2 yes = m_Layout.YesOfAQuestion();
        int exitCode = -1;
        for (int attempt = 0; attempt < kAttempts && exitCode < 0; ++attempt) {
            game.Click(yes);
            exitCode = game.WaitForExit(kAnswerAgain);
        }
        EXPECT_EQ(exitCode, 0) << game.Log();
    }
    EXPECT_EQ(StoredSecureInt(m_Home.Path(), "TotalRuns"), 1);
    const int coins = StoredInt(m_Home.Path(), "Coins");
    EXPECT_GT(coins, 0) << "the tutorial lays coins in the pet's way";
    EXPECT_EQ(StoredInt(m_Home.Path(), "TotalCoins"), coins);
    EXPECT_GT(StoredInt(m_Home.Path(), "BestScore"), 0);
    EXPECT_EQ(StoredInt(m_Home.Path(), ZQUtility::ScrambleStringFlip("CompTut")), 1)
        << "the tutorial is behind the player";
}

// Minimising the window puts the game's store on the disk at once: the system may end a game
// in the background without a word, and the player's choices must outlive that.
TEST_F(DesktopGameTest, AMinimisedGameHasSavedWhenTheSystemEndsIt) {
    {
        DesktopGame game{m_Display, m_Home.Path()};
        ASSERT_NO_FATAL_FAILURE(StartPastTheGate(game));
        game.HideWindow();
        EXPECT_TRUE(WaitForStored(m_Home.Path(), ConsentKeys::kAgeSet, 1)) << game.Log();
        game.ShowWindow();
        game.Kill();
    }
    EXPECT_EQ(StoredInt(m_Home.Path(), ConsentKeys::kPlayerAge), AgeVerificationMenu::kMaxAge);
}

}  // namespace
}  // namespace app_test
