#pragma once

#include <string>
#include <string_view>

// The static access point of the platform services, and of the game's settings. Each service is a
// scene component that the hub makes on first use on an object of its own, kept across scene
// loads, so every scene and every menu reaches the same one. A service destroyed at shutdown
// counts as absent, and the next call makes a fresh one.
class PluginInterface final {
public:
    PluginInterface() = delete;

    class BrackwellAdManager;
    class NativeManager;
    class NativeManagerAndroid;
    class ZQHouseAdManager;

    // The value at a slash-separated path of the settings resource "Keys" ("HouseAds/AndroidLink"),
    // as text; empty when the resource is missing or unreadable, or the path leads nowhere. Empty
    // means the setting is unset. The resource is read at the first lookup and kept.
    static std::string GetKey(std::string_view path);
    // Reads the settings resource again. Nothing of it reaches the log: it holds the services'
    // addresses and ids.
    static void LoadKeys();
    // For the test rig: the settings are read again at the next lookup, as at a start.
    static void ForgetKeys();
    // The game's own application id on the store.
    static std::string GetPackageName();
    // Where an app's store page opens: the store's web page when the settings name the store's
    // site ("Links/Store"), as a desktop's browser can show it; the phone's store app otherwise.
    // The package id is escaped, so it cannot change the link.
    static std::string StorePage(std::string_view packageId);
    // The game's page on a social network ("facebook", "twitter") under the site that
    // "Links/Social" names; empty while that is unset.
    static std::string SocialPage(std::string_view network);

    static BrackwellAdManager& AdsInstance();
    // The house-advert feed and its cache.
    static ZQHouseAdManager& HouseAdInstance();
    // The native bridge, made as the platform's own kind.
    static NativeManager& NativeInstance();
};
