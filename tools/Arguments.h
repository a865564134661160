#pragma once

#include <charconv>
#include <string_view>

namespace tools {

// Whether the whole text is a number of that type, read into `number`.
template <class Number>
bool ReadNumber(std::string_view text, Number& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace tools
