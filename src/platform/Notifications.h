#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"

namespace platform {

enum class NotificationImportance { Low, Default, High };

// A channel of the game's notifications, as the player sees it in the device's settings.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    NotificationImportance Importance = NotificationImportance::Default;
};

// One reminder for later. The fire time is on the player's wall clock, as Clock::LocalNow tells
// it; the colour is 0xRRGGBBAA.
struct LocalNotification {
    std::string Title;
    std::string Text;
    Clock::CalendarTime FireTime{};
    std::uint32_t Color = 0xFFFFFFFF;
    bool BigText = false;  // the long text shows whole when the notification is pulled open
    std::string SmallIcon;
    std::string LargeIcon;
};

struct ScheduledNotification {
    int Id = 0;
    std::string Channel;
    LocalNotification Notification;
};

// The device's local notifications: reminders the game schedules while it is in the background,
// on channels it registers once. A phone build wraps the system's service; this machine has
// LocalNotifications. Main thread only, except that the received callback may come on any thread.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual bool HasChannel(std::string_view id) const = 0;
    // Registers a new channel; an existing channel of that id is left as it is.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // Schedules the notification on the channel; returns its id.
    virtual int Send(const LocalNotification& notification, std::string_view channel) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllDisplayed() = 0;
    virtual void CancelAllScheduled() = 0;
    // Every notification of the game, displayed or scheduled.
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    // The notification the player opened the game through, if this start came from one.
    virtual std::optional<ScheduledNotification> OpenedBy() const = 0;

    // Told about every notification that arrives while the game runs; the call may come on any
    // thread. One receiver at a time; an empty function removes it.
    using Receiver = std::function<void(const ScheduledNotification&)>;
    virtual void SetReceiver(Receiver receiver) = 0;

    // The service in use: this machine's own until a test installs another, which the test keeps
    // and uninstalls (nullptr) before it goes.
    static NotificationService& Current();
    static void Install(NotificationService* service);
};

// The notification service of a machine without one: channels and the schedule are kept in the
// data folder, in Notifications/Schedule.json, so they outlast the game as a phone's would. Nothing
// is ever shown on this machine.
class LocalNotifications final : public NotificationService {
public:
    static constexpr std::string_view kFile = "Notifications/Schedule.json";

    bool HasChannel(std::string_view id) const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const LocalNotification& notification, std::string_view channel) override;
    void Cancel(int id) override;
    void CancelAllDisplayed() override {}
    void CancelAllScheduled() override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;
    std::optional<ScheduledNotification> OpenedBy() const override { return m_OpenedBy; }
    void SetReceiver(Receiver receiver) override { m_Receiver = std::move(receiver); }

    std::vector<NotificationChannel> Channels() const;
    // For tests and the tour: this start came through that notification.
    void SetOpenedBy(std::optional<ScheduledNotification> notification) {
        m_OpenedBy = std::move(notification);
    }
    // Hands a notification to the receiver as the system would, from a thread of its own.
    void Deliver(const ScheduledNotification& notification) const;

private:
    struct Book {
        std::vector<NotificationChannel> Channels;
        std::vector<ScheduledNotification> Scheduled;
        int NextId = 1;
    };
    // Read from the data folder at each use, so that a restart sees what the last run left.
    Book Read() const;
    void Write(const Book& book) const;

    std::optional<ScheduledNotification> m_OpenedBy;
    Receiver m_Receiver;
};

}  // namespace platform
