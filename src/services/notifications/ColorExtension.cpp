/*
 * Turns a string of hex digits into a colour, with white as the answer to a wrong length.
 */
#include "services/notifications/ColorExtension.h"

#include <charconv>

#include "platform/Log.h"

namespace {

constexpr std::size_t kRgbDigits = 6;
constexpr std::size_t kRgbaDigits = 8;

// Digits that do not parse leave the value at 0; "4A" gives 74, so 74/255 or about 0.29.
float Channel(std::string_view hex, std::size_t index) {
    unsigned value = 0;
    const std::string_view pair = hex.substr(index * 2, 2);
    std::from_chars(pair.data(), pair.data() + pair.size(), value, 16);
    return float(value) / 255.0f;
}

}  // namespace

engine::Vec4 ColorExtension::Hex(std::string_view hex) {
    // Seven digits fail the odd test, so past here the length is 6 or 8 and the pairs read below
    // exist.
    if (hex.size() % 2 != 0 || hex.size() < kRgbDigits || hex.size() > kRgbaDigits) {
        Log::Info("hex length: {}", hex.size());
        Log::Info("hex % 2 == {}", hex.size() % 2);
        return engine::Vec4{1};
    }
    const float alpha = hex.size() == kRgbaDigits ? Channel(hex, 3) : 1.0f;
    return {Channel(hex, 0), Channel(hex, 1), Channel(hex, 2), alpha};
}
