#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tools::soak {

// Whose save the soak starts from.
enum class Profile {
    Fresh,    // a first start: the age gate, the tutorial, an empty purse
    Rich,     // a long-time player: the gate passed, the tutorial done, coins and gems to spend
    Germany,  // a first start in Germany, inside the consent region
};

std::string_view ProfileName(Profile profile);

struct Options {
    std::uint64_t Seed = 1;
    std::int64_t Frames = 100'000;
    Profile Start = Profile::Fresh;
    // The game's data folder, kept afterwards; empty: a temporary one, removed at the end.
    std::filesystem::path Data;
    // Writes "flushing=<digest>" on standard output before each flush of the save, for the
    // check that a killed game keeps every flush.
    bool ReportFlushes = false;
};

// The command line's options, or nothing (with a line on standard error) when it does not read.
std::optional<Options> ParseOptions(std::span<const std::string> arguments);

}  // namespace tools::soak
