/*
 * Turns a time into the stored text and back. Format writes whole seconds, and Parse checks the
 * shape, then the digits, then the calendar before it builds a time.
 */
#include "save/CalendarText.h"

#include <fmt/format.h>

namespace CalendarText {
namespace {

using namespace std::chrono;

// A 0 marks the place of a digit; the other characters must match as they stand.
constexpr std::string_view kShape = "0000-00-00 00:00:00";

// The whole number in text[at, at + length), or nothing when it is not all digits.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t length) {
    int value = 0;
    for (const char c : text.substr(at, length)) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

std::string Format(platform::Clock::CalendarTime time) {
    // Rounding down keeps the remaining time of day from being negative, even for times before
    // 1970.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<seconds>(time - day)};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()),
                       unsigned(date.month()), unsigned(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

std::optional<platform::Clock::CalendarTime> Parse(std::string_view text) {
    if (text.size() != kShape.size()) return std::nullopt;
    for (std::size_t i = 0; i < kShape.size(); ++i)
        if (kShape[i] != '0' && text[i] != kShape[i]) return std::nullopt;
    const auto y = Digits(text, 0, 4), mo = Digits(text, 5, 2), d = Digits(text, 8, 2);
    const auto h = Digits(text, 11, 2), mi = Digits(text, 14, 2), s = Digits(text, 17, 2);
    if (!y || !mo || !d || !h || !mi || !s) return std::nullopt;
    const year_month_day date{year{*y}, month{unsigned(*mo)}, day{unsigned(*d)}};
    // Digits in the right places can still name no real time: 2026-02-30 fails ok(), and 24:00:00
    // fails the hour test.
    if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) return std::nullopt;
    return sys_days{date} + hours{*h} + minutes{*mi} + seconds{*s};
}

}  // namespace CalendarText
