#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace rig {

// Runs `body` in a fresh process, as a fresh start of the game: the game's statics live for the
// process, so a restart on the same data folder is a new process. GoogleTest failures inside the
// child, an exception or a crash make it fail; the result is true when the body passed.
//
// The fresh process is this test program started again (never a fork, which can catch another
// thread's lock held for good) and made to run only the current test. That test runs from its
// start, skipping the bodies of earlier calls, whose work is already on the disk, up to this
// call, whose body it runs before it exits. So what a test does outside its bodies must give the
// same result when done twice: it builds its servers and rigs again, and the temporary folders
// it makes are the very folders the first process made, in the same order.
bool InFreshProcess(const std::function<void()>& body);

namespace fresh {

// For TempFolder: inside a fresh process, the path of the next folder that the first process
// made, or nothing once those are used up.
std::optional<std::filesystem::path> InheritedFolder();
// For TempFolder: a folder this process made for the current test, for its fresh processes.
void NoteFolder(const std::filesystem::path& folder);
// Inside a fresh process: lets a support object end what it started (a program) when the
// process leaves, since a fresh process exits without unwinding the test. The number given back
// cancels it, for an object that ends before that; outside a fresh process nothing is kept.
int AtExit(std::function<void()> finish);
void CancelAtExit(int finisher);

}  // namespace fresh
}  // namespace rig
