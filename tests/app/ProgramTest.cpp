/*
 * Runs the built scamperly program as a child process and checks two starts that must be refused:
 * one with no display to open, and one on a data folder whose lock is already held. Run returns
 * the exit code and leaves the program's standard error in a file under m_Home, and Said reads
 * that file back, so it has to be called after Run.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/InstanceLock.h"
#include "platform/Program.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace {

// The game as a player starts it, on a data folder of the test's own.
class Program : public testing::Test {
protected:
    void SetUp() override {
        setenv("XDG_DATA_HOME", m_Home.Path().c_str(), 1);
        // The child inherits this environment, so with both variables gone it finds neither X nor
        // Wayland, even when the tests run on a desktop.
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }

    int Run() {
        const auto game = platform::Program::ExecutableFolder() / "scamperly";
        return rig::RunProgram({game.string()}, m_Home / "stderr");
    }

    std::string Said() const {
        std::ifstream in{m_Home / "stderr"};
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    rig::TempFolder m_Home;
};

TEST_F(Program, WithoutADisplayItSaysSoInOneLineAndFails) {
    EXPECT_EQ(Run(), 1);
    const std::string said = Said();
    EXPECT_NE(said.find("display"), std::string::npos) << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(Program, ASecondCopyOnTheSameFolderIsRefused) {
    std::filesystem::create_directories(m_Home / "scamperly");
    const platform::InstanceLock first{m_Home / "scamperly"};
    ASSERT_TRUE(first.Held());
    EXPECT_EQ(Run(), 1);
    // The exit code is 1 here as it is without a display, so only the message tells the two
    // refusals apart.
    EXPECT_NE(Said().find("already running"), std::string::npos) << Said();
}

}  // namespace
