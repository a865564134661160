#pragma once

// Game-wide constants of the track and the run.
class GameConstants final {
public:
    GameConstants() = delete;

    // Gems exist in this game: a fatal hit offers a revive for them.
    static constexpr bool UsingGems() { return true; }
};
