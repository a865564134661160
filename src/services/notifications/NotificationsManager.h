#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/ZQUtils/EventList.h"
#include "platform/Clock.h"

namespace platform {
struct ScheduledNotification;
}

namespace ZQPlugins {

// Reminders to come back, scheduled while the game is in the background: up to one of each kind,
// with texts drawn from the resource "Notifications/Notifications". When the game returns every
// notification of the game is cancelled, and one that opened the game is reported to analytics.
// It is placed in the first scene and lives on from there.
class NotificationsManager final : public Singleton<NotificationsManager> {
public:
    // Also the channels' ids, by name.
    enum class NotificationType { Daily = 0, ThreeDaily = 1, Monthly = 2, Weekly = 3 };

    // One text of the resource.
    struct NotificationJson {
        std::string header;
        std::string message;
        int type = 0;
    };

    static std::string_view TypeName(NotificationType type);

    // The ids scheduled at the last pause, stored under "ZQNotificationIDs".
    static std::shared_ptr<ZQUtils::EventList<int>> NotificationIDS();
    // Nothing is scheduled while set; stored under "ZQNotificationMute".
    static bool NotificationsMute();
    static void SetNotificationsMute(bool muted);

    // When a reminder of the type fires, on the player's wall clock: five past midnight today for
    // the daily one, ten in the morning three, seven or thirty days on for the others.
    static std::optional<platform::Clock::CalendarTime> GetNotificationTime(int type);

    // Reports the notification that opened the game, if one did.
    void SendFromNotification();
    void SendFromNotification(std::string_view channelName);
    void SendFromNotification(NotificationType type);
    // Told of a notification that arrives while the game runs; may come on any thread.
    static void NotificationReceivedCallback(const platform::ScheduledNotification& data);
    void BeginAuthorizationRequest() {}

    // Keeps only what printable ASCII starts each word: old devices cannot draw emoji.
    static std::string StripEmoji(std::string_view text);

    // The texts by type, and the order in which the types first appear in the resource.
    std::map<int, std::vector<NotificationJson>> notificationDictionary;
    std::vector<int> typeOrder;
    bool allowEmojis = true;

protected:
    void Constructor() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetNotifications();
    void CancelAllNotifications();
    void SetUpChannels();
    void LoadTexts();
};

}  // namespace ZQPlugins
