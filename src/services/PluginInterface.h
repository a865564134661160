#pragma once

// The static access point of the platform services. Each service is a scene component that the
// hub makes on first use on an object of its own, kept across scene loads, so every scene and
// every menu reaches the same one.
class PluginInterface final {
public:
    PluginInterface() = delete;

    class BrackwellAdManager;

    // The advert manager, made on first use; never absent after that (a manager destroyed at
    // shutdown counts as absent, and the next call makes a fresh one).
    static BrackwellAdManager& AdsInstance();
};
