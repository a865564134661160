/*
 * Turns the soak's command line into Options in one pass, using a single name table to read
 * profiles and to name them, and prints the usage and returns nothing at the first argument it
 * cannot take.
 */
#include "soak/SoakOptions.h"

#include <array>

#include <fmt/core.h>

#include "Arguments.h"

namespace tools::soak {
namespace {

struct ProfileEntry {
    std::string_view Name;
    Profile Value;
};

// A profile without an entry here cannot be chosen, and ProfileName gives "?" for it.
constexpr std::array kProfiles{
    ProfileEntry{"fresh", Profile::Fresh},
    ProfileEntry{"rich", Profile::Rich},
    ProfileEntry{"de", Profile::Germany},
};

// On an unknown name, profile keeps its old value.
bool ReadProfile(std::string_view text, Profile& profile) {
    for (const ProfileEntry& entry : kProfiles)
        if (entry.Name == text) {
            profile = entry.Value;
            return true;
        }
    return false;
}

}  // namespace

std::string_view ProfileName(Profile profile) {
    for (const ProfileEntry& entry : kProfiles)
        if (entry.Value == profile) return entry.Name;
    return "?";
}

std::optional<Options> ParseOptions(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // A value option that comes last falls through to the refusal below, so arguments[++i]
        // never reads past the end. The value itself is not checked for dashes: "--data --flushes"
        // names a folder "--flushes".
        const bool hasValue = i + 1 < arguments.size();
        bool read = true;
        if (argument == "--flushes")
            options.ReportFlushes = true;
        else if (argument == "--seed" && hasValue)
            read = ReadNumber(arguments[++i], options.Seed);
        else if (argument == "--frames" && hasValue)
            read = ReadNumber(arguments[++i], options.Frames) && options.Frames > 0;
        else if (argument == "--profile" && hasValue)
            read = ReadProfile(arguments[++i], options.Start);
        else if (argument == "--data" && hasValue)
            options.Data = arguments[++i];
        else
            read = false;
        if (!read) {
            fmt::print(stderr,
                       "usage: scamperly-dev soak [--seed N] [--frames N] "
                       "[--profile fresh|rich|de] [--data DIR] [--flushes]\n");
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace tools::soak
