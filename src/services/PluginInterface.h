#pragma once

// The one way in to the game's services; each is made on first use on an object of its own that
// outlives scene loads.
class PluginInterface final {
public:
    class BrackwellAdManager;

    PluginInterface() = delete;

    static BrackwellAdManager& AdsInstance();
};
