#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"

// Dates as the game stores them: one fixed text, "2026-06-01 12:00:00", written and read the same
// way whatever language the device speaks.
namespace CalendarText {

std::string Format(platform::Clock::CalendarTime time);
// Nothing for any text that is not exactly of that form, or names no real date and time.
std::optional<platform::Clock::CalendarTime> Parse(std::string_view text);

}  // namespace CalendarText
