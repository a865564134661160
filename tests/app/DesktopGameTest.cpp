#include <chrono>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/DesktopGame.h"
#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/Slider.h"
#include "menus/NMenuManager.h"
#include "platform/PreferenceStore.h"
#include "scenes/screens/Interface.h"
#include "services/AgeVerificationMenu.h"
#include "services/ConsentKeys.h"
#include "support/GameRig.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace app_test {
namespace {

namespace ui = engine::ui;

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
        m_Game.Frames();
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

    AgeVerificationMenu& Gate() const { return *m_Interface.Menus->m_ageVerificationMenu; }

private:
    rig::GameRig m_Game;
    scenes::Interface m_Interface;
};

int StoredInt(const std::filesystem::path& home, std::string_view key) {
    const platform::PreferenceStore store{home / "scamperly" / "preferences.db"};
    return store.GetInt(key, -1);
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
        ASSERT_TRUE(game.Started());
        ASSERT_EQ(game.WaitForWindow(), kScreen) << game.Log();
        ASSERT_TRUE(game.WaitForLog("csVelloway: starting")) << "no game scene:\n" << game.Log();

        PassTheGate(game);
        // With no services on this machine the region stays unknown: no consent question.
        ASSERT_TRUE(game.WaitForLog("| OVER 12")) << game.Log();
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

// Minimising the window puts the game's store on the disk at once: the system may end a game
// in the background without a word, and the player's choices must outlive that.
TEST_F(DesktopGameTest, AMinimisedGameHasSavedWhenTheSystemEndsIt) {
    {
        DesktopGame game{m_Display, m_Home.Path()};
        ASSERT_TRUE(game.Started());
        ASSERT_EQ(game.WaitForWindow(), kScreen) << game.Log();
        ASSERT_TRUE(game.WaitForLog("csVelloway: starting")) << game.Log();
        PassTheGate(game);
        ASSERT_TRUE(game.WaitForLog("| OVER 12")) << game.Log();
        game.HideWindow();
        EXPECT_TRUE(WaitForStored(m_Home.Path(), ConsentKeys::kAgeSet, 1)) << game.Log();
        game.ShowWindow();
        game.Kill();
    }
    EXPECT_EQ(StoredInt(m_Home.Path(), ConsentKeys::kPlayerAge), AgeVerificationMenu::kMaxAge);
}

}  // namespace
}  // namespace app_test
