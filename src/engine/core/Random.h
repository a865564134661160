#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace engine {

// The one source of random draws in the game. Tests seed it, so a run replays exactly.
class Random final {
public:
    static void Seed(std::uint64_t seed);
    // Where the draws have got to, and a return there: a tool can step aside and still replay
    // what would have come next.
    static std::mt19937_64 State() { return Engine(); }
    static void Restore(const std::mt19937_64& state) { Engine() = state; }

    // A whole number from min up to, but not including, maxExclusive; min when the range is empty.
    static int Range(int min, int maxExclusive);
    // A number from min to max, both included.
    static float Range(float min, float max);
    // A number from 0 to 1, both included.
    static float Value();

    template <class T>
    static const T& Pick(std::span<const T> items) {
        return items[std::size_t(Range(0, int(items.size())))];
    }

private:
    static std::mt19937_64& Engine();
};

}  // namespace engine
