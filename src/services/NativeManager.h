#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/Clock.h"
#include "services/PluginInterface.h"

namespace platform {
class NativePlugin;
}

// The game's bridge to the maker's native plugin. It remembers whether the player has rated the
// game, which decides whether the rating prompt is offered. Reached through
// PluginInterface::NativeInstance(), which makes the platform's own kind.
class PluginInterface::NativeManager : public engine::Component {
public:
    NativeManager();

    // In the base, all four do nothing.
    virtual void SetNotification(int id, platform::Clock::CalendarTime when,
                                 const std::string& title, const std::string& contents);
    virtual void OpenStoreToApp(const std::string& app);
    virtual void OpenStoreToRate();
    virtual void SetNotificationRepeating(int id, platform::Clock::CalendarTime when,
                                          int hoursRepeat, const std::string& title,
                                          const std::string& content);

    // Stored under "hasRated" by the rating prompt; only ever becomes true.
    bool hasRated = false;
    static constexpr std::string_view kHasRated = "hasRated";
};

// The bridge of a phone build: the plugin is looked up when the bridge wakes. Its notification
// operations do nothing; nothing in the game calls its store operations.
class PluginInterface::NativeManagerAndroid final : public PluginInterface::NativeManager {
public:
    void SetNotification(int, platform::Clock::CalendarTime, const std::string&,
                         const std::string&) override {}
    void OpenStoreToApp(const std::string& appLink) override;
    void OpenStoreToRate() override;
    void SetNotificationRepeating(int, platform::Clock::CalendarTime, int, const std::string&,
                                  const std::string&) override {}

    // Seconds from 1970-01-01 00:00 universal time to a time on the player's wall clock.
    static double GetTime(platform::Clock::CalendarTime when);

    platform::NativePlugin* nativeManager = nullptr;

protected:
    void Awake() override;
};
