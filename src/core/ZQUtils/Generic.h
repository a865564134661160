#pragma once

#include <algorithm>
#include <vector>

namespace ZQUtils {

// Lists of enum values. An enum that wants listing names its values beside itself, where
// argument lookup finds them:
//
//     enum class Channel { News = 0, Rewards = 1 };
//     constexpr std::array<Channel, 2> AllValues(Channel) { return {Channel::News, ...}; }
class Generic final {
public:
    Generic() = delete;

    // Every value of T, in ascending order of value.
    template <class T>
    static std::vector<T> GetEnumValues() {
        const auto all = AllValues(T{});
        std::vector<T> values{all.begin(), all.end()};
        std::sort(values.begin(), values.end());
        return values;
    }
};

}  // namespace ZQUtils
