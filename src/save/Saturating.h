#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

// Counts and balances stop at the ends of their range instead of wrapping round to the other end:
// a full purse must never turn into a debt.

constexpr std::int32_t ClampToInt32(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

constexpr std::int32_t AddSaturated(std::int32_t a, std::int32_t b) {
    return ClampToInt32(std::int64_t{a} + b);
}

constexpr std::int32_t MultiplySaturated(std::int32_t a, std::int32_t b) {
    return ClampToInt32(std::int64_t{a} * b);
}

// Toward zero, as a stored whole number; NaN stores as 0.
inline std::int32_t TruncateSaturated(float value) {
    if (std::isnan(value)) return 0;
    return ClampToInt32(std::int64_t(std::clamp(value, -2147483648.0f, 2147483648.0f)));
}
