#include "engine/core/Random.h"

#include <cmath>

namespace engine {
namespace {

// A fixed start keeps even an unseeded game repeatable; the app seeds it from the clock.
constexpr std::uint64_t kDefaultSeed = 20261229;

}  // namespace

std::mt19937_64& Random::Engine() {
    static std::mt19937_64 engine{kDefaultSeed};
    return engine;
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>{min, maxExclusive - 1}(Engine());
}

float Random::Range(float min, float max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<float>{min, std::nextafter(max, max + 1.0f)}(Engine());
}

float Random::Value() { return Range(0.0f, 1.0f); }

}  // namespace engine
