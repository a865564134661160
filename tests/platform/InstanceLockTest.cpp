/*
 * Checks that one game at a time can hold a data folder, and that the lock goes when its holder
 * quits or dies. Rivals run in child processes, which report back through their exit code or a
 * channel.
 */
#include <array>
#include <string>

#include <gmock/gmock.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/InstanceLock.h"
#include "support/ChildProcess.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using testing::HasSubstr;

constexpr int kRefused = 0;
constexpr int kTaken = 1;

// Tries the lock from a second process, as a second copy of the game would.
int SecondInstance(const std::filesystem::path& folder) {
    rig::ChildProcess child{[&](rig::Channel&) {
        const InstanceLock lock{folder};
        if (lock.Held()) return kTaken;
        // A refusal for any other reason gives 2, which matches neither constant and so fails the
        // test.
        return lock.Refusal().find("already running") != std::string::npos ? kRefused : 2;
    }};
    return child.Wait();
}

TEST(InstanceLock, ASecondInstanceIsRefusedUntilTheFirstQuits) {
    const rig::TempFolder folder;
    {
        const InstanceLock first{folder.Path()};
        ASSERT_TRUE(first.Held()) << first.Refusal();
        EXPECT_EQ(SecondInstance(folder.Path()), kRefused);
    }
    EXPECT_EQ(SecondInstance(folder.Path()), kTaken);
}

TEST(InstanceLock, AKilledInstanceLeavesNoLockBehind) {
    const rig::TempFolder folder;
    rig::ChildProcess holder{[&](rig::Channel& parent) {
        const InstanceLock lock{folder.Path()};
        parent.Send(lock.Held());
        // Nothing is ever sent, so the child blocks here with the lock in hand.
        parent.Receive();  // until killed
        return 0;
    }};
    // Waits for the child to say that it has the lock; trying earlier could get there first.
    ASSERT_EQ(holder.ToChild().Receive(), 1);
    {
        const InstanceLock refused{folder.Path()};
        EXPECT_FALSE(refused.Held());
        EXPECT_THAT(refused.Refusal(), HasSubstr(folder.Path().string()));
    }
    holder.Kill();
    // A child ended by a signal is reported as that signal's number, negated.
    EXPECT_EQ(holder.Wait(), -SIGKILL);
    EXPECT_TRUE(InstanceLock{folder.Path()}.Held());
}

TEST(InstanceLock, AProgramStartedByTheGameDoesNotKeepTheLock) {
    const rig::TempFolder folder;
    pid_t sleeper = 0;
    {
        const InstanceLock lock{folder.Path()};
        ASSERT_TRUE(lock.Held());
        std::array<std::string, 2> words{"sleep", "30"};
        // The argument list must end in a null pointer, and points into words, which has to stay
        // alive for the call.
        std::array<char*, 3> arguments{words[0].data(), words[1].data(), nullptr};
        ASSERT_EQ(posix_spawnp(&sleeper, "sleep", nullptr, nullptr, arguments.data(), environ), 0);
    }
    // The sleeper is still running, so the lock could only be free if it didn't inherit it.
    EXPECT_TRUE(InstanceLock{folder.Path()}.Held());
    kill(sleeper, SIGKILL);
    // Collects the killed process, so it isn't left as a zombie.
    waitpid(sleeper, nullptr, 0);
}

TEST(InstanceLock, AFolderThatCannotHoldTheLockFileIsExplained) {
    const rig::TempFolder folder;
    const InstanceLock lock{folder / "missing"};
    EXPECT_FALSE(lock.Held());
    EXPECT_THAT(lock.Refusal(), HasSubstr("instance.lock"));
}

}  // namespace
}  // namespace platform
