#include "support/FreshProcess.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace rig {
namespace {

// Set only in a fresh process: which call of the test it runs, counting from 0, and the folders
// the first process made, one a line.
constexpr const char* kCallVariable = "SCAMPERLY_FRESH_CALL";
constexpr const char* kFoldersVariable = "SCAMPERLY_FRESH_FOLDERS";

// A fresh process ends with one of these; anything else (the test ending without reaching the
// call, a crash) is a failure too.
constexpr int kBodyPassed = 40;
constexpr int kBodyFailed = 41;

struct Fresh {
    std::optional<int> Call;  // set in a fresh process
    std::vector<std::filesystem::path> Inherited;
    std::size_t NextInherited = 0;
    std::map<int, std::function<void()>> Finishers;  // in the order made
    int NextFinisher = 1;
    bool RunningBody = false;

    // Counts for one test at a time, so a whole test program run in one process works too.
    std::string Test;
    int Calls = 0;
    std::vector<std::filesystem::path> Made;

    Fresh() {
        if (const char* call = std::getenv(kCallVariable)) Call = std::atoi(call);
        if (const char* folders = std::getenv(kFoldersVariable)) {
            std::istringstream lines{folders};
            for (std::string line; std::getline(lines, line);)
                if (!line.empty()) Inherited.emplace_back(line);
        }
    }

    void Follow() {
        const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
        const std::string name =
            test ? std::string{test->test_suite_name()} + "." + test->name() : std::string{};
        if (name == Test) return;
        Test = name;
        Calls = 0;
        Made.clear();
    }
};

Fresh& State() {
    static Fresh state;
    return state;
}

// The current test as a filter that matches it alone: ':' and '-' would split the filter, so
// they match as any character.
std::string FilterForCurrentTest() {
    std::string filter = State().Test;
    for (char& c : filter)
        if (c == ':' || c == '-' || c == '*' || c == '?') c = '?';
    return "--gtest_filter=" + filter;
}

[[noreturn]] void RunBodyAndExit(const std::function<void()>& body) {
    Fresh& state = State();
    state.RunningBody = true;
    int code = kBodyPassed;
    testing::TestPartResultArray results;
    {
        const testing::ScopedFakeTestPartResultReporter reporter{
            testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results};
        try {
            body();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "fresh process failed: %s\n", e.what());
            code = kBodyFailed;
        } catch (...) {
            std::fprintf(stderr, "fresh process failed: an exception that is no std::exception\n");
            code = kBodyFailed;
        }
    }
    for (int i = 0; i < results.size(); ++i) {
        const testing::TestPartResult& result = results.GetTestPartResult(i);
        if (!result.failed()) continue;
        code = kBodyFailed;
        std::fprintf(stderr, "%s:%d: Failure in a fresh process\n%s\n",
                     result.file_name() ? result.file_name() : "?", result.line_number(),
                     result.message());
    }
    for (auto finish = state.Finishers.rbegin(); finish != state.Finishers.rend(); ++finish)
        finish->second();
    std::fflush(nullptr);
    // Without unwinding: the test's own objects belong to the first process.
    _exit(code);
}

int Spawn(int call) {
    Fresh& state = State();
    std::string program(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", program.data(), program.size() - 1);
    if (length <= 0) return -1;
    program.resize(std::size_t(length));

    std::vector<std::string> arguments{program, FilterForCurrentTest(),
                                       "--gtest_also_run_disabled_tests"};
    // A shard of the test program's tests might not hold this test.
    constexpr std::string_view kDropped[] = {kCallVariable, kFoldersVariable, "GTEST_SHARD_INDEX",
                                             "GTEST_TOTAL_SHARDS"};
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view text = *variable;
        const std::string_view name = text.substr(0, text.find('='));
        if (std::ranges::find(kDropped, name) == std::end(kDropped)) variables.emplace_back(text);
    }
    variables.push_back(std::string{kCallVariable} + "=" + std::to_string(call));
    std::string folders = std::string{kFoldersVariable} + "=";
    for (const auto& folder : state.Made) folders += folder.string() + "\n";
    variables.push_back(folders);

    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(variables);
    std::fflush(nullptr);
    pid_t id = 0;
    if (posix_spawn(&id, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    int status = 0;
    while (waitpid(id, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

}  // namespace

bool InFreshProcess(const std::function<void()>& body) {
    Fresh& state = State();
    if (state.RunningBody) {
        ADD_FAILURE() << "InFreshProcess inside the body of another: start them one after another";
        return false;
    }
    state.Follow();
    const int call = state.Calls++;
    if (state.Call) {
        // In a fresh process: earlier calls have been run, and later ones are not reached.
        if (call < *state.Call) return true;
        RunBodyAndExit(body);
    }
    const int code = Spawn(call);
    if (code == kBodyPassed) return true;
    if (code != kBodyFailed)
        std::fprintf(stderr, "the fresh process of call %d ended with %d before its body ended\n",
                     call, code);
    return false;
}

namespace fresh {

std::optional<std::filesystem::path> InheritedFolder() {
    Fresh& state = State();
    if (!state.Call || state.NextInherited >= state.Inherited.size()) return std::nullopt;
    return state.Inherited[state.NextInherited++];
}

void NoteFolder(const std::filesystem::path& folder) {
    Fresh& state = State();
    if (state.Call) return;
    state.Follow();
    state.Made.push_back(folder);
}

int AtExit(std::function<void()> finish) {
    Fresh& state = State();
    if (!state.Call) return 0;
    const int id = state.NextFinisher++;
    state.Finishers.emplace(id, std::move(finish));
    return id;
}

void CancelAtExit(int finisher) { State().Finishers.erase(finisher); }

}  // namespace fresh
}  // namespace rig
