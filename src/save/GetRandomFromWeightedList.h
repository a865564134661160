#pragma once

#include <cassert>
#include <concepts>
#include <span>

#include "engine/core/Random.h"

// Anything a weighted draw can pick. Weights are relative; they need not sum to 100.
class WeightedInterface {
public:
    virtual float Chance() const = 0;

protected:
    ~WeightedInterface() = default;
};

// One weighted random draw over a list of items. An item's weight must not change during a draw.
class GetRandomFromWeightedList final {
public:
    GetRandomFromWeightedList() = delete;

    template <std::derived_from<WeightedInterface> T>
    static const T& GetRandomItem(std::span<const T> list) {
        return ItemAt(list, engine::Random::Range(0.0f, GetTotalWeight(list)));
    }

    // The item that a draw of `r`, from 0 to the total weight, lands on: walking from the first
    // item, the one whose weight still exceeds what is left of r. A draw of exactly the total,
    // or a remainder left by rounding, falls back to the first item.
    template <std::derived_from<WeightedInterface> T>
    static const T& ItemAt(std::span<const T> list, float r) {
        assert(!list.empty() && "GetRandomFromWeightedList: a draw needs at least one item");
        for (const T& item : list) {
            if (r < item.Chance()) return item;
            r -= item.Chance();
        }
        return list.front();
    }

    template <std::derived_from<WeightedInterface> T>
    static float GetTotalWeight(std::span<const T> list) {
        float total = 0;
        for (const T& item : list) total += item.Chance();
        return total;
    }
};
