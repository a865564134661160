// scamperly-dev: the development commands. Each prints key=value lines and exits non-zero when it
// fails. Run without arguments for the list.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "Commands.h"

namespace {

struct Command {
    std::string_view Name;
    std::string_view Summary;
    int (*Run)(std::span<const std::string> arguments);
};

// Usage lists the commands in this order and main runs the first whose name matches, so names must
// be distinct. A new command needs a function of this signature in Commands.h and an entry here.
constexpr std::array kCommands{
    Command{"bench",
            "measures the game drawn offscreen, collision rays and a headless run at top speed",
            tools::Bench},
    Command{"film",
            "films a run the autopilot plays on the shipped levels, a picture a second and at "
            "each moment that matters DIR [--seed N] [--seconds N] [--tutorial]",
            tools::Film},
    Command{"gallery",
            "writes the gallery: the engine scene and the contact sheets [DIR [SHEET...]]",
            tools::Gallery},
    Command{"tour",
            "photographs every screen and pop-up at five screen shapes and through changes of "
            "the window's shape, and checks what they show [DIR [STOP...]]",
            tools::Tour},
    Command{"portraits", "renders the store's pictures of the pets and their items [ASSETS]",
            tools::Portraits},
    Command{"levels", "proves every segment of the level can be got through, headless",
            tools::Levels},
    Command{"soak",
            "plays the whole game at random over flaky services and watches for faults "
            "[--seed N] [--frames N] [--profile fresh|rich|de]",
            tools::Soak},
    Command{"killsave",
            "kills the game at random moments of play and shopping and checks that its save "
            "holds every flush [--kills N] [--seed N]",
            tools::KillSave},
    Command{"listen",
            "plays minutes of the game through a sound card's path into a wave file and fails "
            "where the music should play and a second is silent [--title S] [--run S] [--wave F]",
            tools::Listen},
};

// Goes to stderr, which keeps it apart from the key=value lines on stdout, and returns 2, where
// Bench returns 1 when its display run fails.
int Usage() {
    fmt::print(stderr, "usage: scamperly-dev COMMAND [ARGUMENTS]\n");
    // Names are padded to ten columns, which fits the longest, portraits, at nine; a longer one
    // would push its summary out of line.
    for (const Command& command : kCommands)
        fmt::print(stderr, "  {:<10} {}\n", command.Name, command.Summary);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    // Needs the check above: with argc 1, argv + 2 would lie past argv + argc. With a bare command
    // name the two are equal and the list is empty. Run gets a view of this vector, which lives
    // until it returns.
    const std::vector<std::string> arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands)
        if (command.Name == argv[1]) return command.Run(arguments);
    fmt::print(stderr, "scamperly-dev: no command \"{}\"\n", argv[1]);
    return Usage();
}
