#pragma once

#include <span>

#include "engine/core/Random.h"

class IListExtension final {
public:
    IListExtension() = delete;

    // One element of a list that is not empty, drawn from the game's one random source.
    template <class T>
    static const T& GetRandom(std::span<const T> list) {
        return engine::Random::Pick(list);
    }
};
