#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace tools::soak {

// FNV-1a: the same text gives the same digest in every process, so a killed game and the tool
// that reopens its save can compare what they saw.
inline std::uint64_t Digest(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ std::uint8_t(c)) * 1099511628211ull;
    return hash;
}

inline std::string DigestText(std::uint64_t digest) { return fmt::format("{:016x}", digest); }

}  // namespace tools::soak
