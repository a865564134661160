#pragma once

#include <string_view>

#include <fmt/core.h>

namespace tools {

// Every command speaks in `key=value` lines on standard output, one fact a line, so scripts can
// read them; anything for people goes to standard error.
template <class Value>
void Report(std::string_view key, const Value& value) {
    fmt::print("{}={}\n", key, value);
}

}  // namespace tools
