/*
 * Keeps notification channels and the schedule in one JSON file. Each change reads the whole file
 * into a Book, alters it and writes it all back, so nothing of the schedule is held between calls.
 * Only the receiver and the notification that opened the game live in memory. Reading and writing
 * back are separate steps without a lock, so two changes at once could lose one of them.
 */
#include "platform/Notifications.h"

#include <algorithm>
#include <thread>

#include <nlohmann/json.hpp>

#include "platform/DataFolder.h"
#include "platform/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

NotificationService* g_Installed = nullptr;

// The file holds whole seconds since the clock's epoch; any fraction is cut off, so a time read
// back can be slightly earlier than the one sent.
std::int64_t ToSeconds(Clock::CalendarTime time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

Clock::CalendarTime FromSeconds(std::int64_t seconds) {
    return Clock::CalendarTime{std::chrono::seconds{seconds}};
}

// The keys must match those in FromJson, since a renamed key would read back as its default
// without an error.
Json ToJson(const ScheduledNotification& entry) {
    const LocalNotification& n = entry.Notification;
    return {{"id", entry.Id},       {"channel", entry.Channel},      {"title", n.Title},
            {"text", n.Text},       {"fire", ToSeconds(n.FireTime)}, {"color", n.Color},
            {"bigText", n.BigText}, {"smallIcon", n.SmallIcon},      {"largeIcon", n.LargeIcon}};
}

// A missing key takes its default, so an entry with only an id still loads, with fire time 0 and
// colour 0xFFFFFFFF. A value of the wrong type throws instead, and Read catches that.
ScheduledNotification FromJson(const Json& json) {
    return {.Id = json.value("id", 0),
            .Channel = json.value("channel", ""),
            .Notification = {.Title = json.value("title", ""),
                             .Text = json.value("text", ""),
                             .FireTime = FromSeconds(json.value("fire", std::int64_t{0})),
                             .Color = json.value("color", std::uint32_t{0xFFFFFFFF}),
                             .BigText = json.value("bigText", false),
                             .SmallIcon = json.value("smallIcon", ""),
                             .LargeIcon = json.value("largeIcon", "")}};
}

}  // namespace

NotificationService& NotificationService::Current() {
    if (g_Installed) return *g_Installed;
    static LocalNotifications local;
    return local;
}

void NotificationService::Install(NotificationService* service) { g_Installed = service; }

// A missing file gives an empty book whose next id is 1. One bad value anywhere drops the whole
// book, including the entries already read, so callers never see half a schedule.
LocalNotifications::Book LocalNotifications::Read() const {
    Book book;
    const std::optional<std::string> text = DataFolder::ReadFile(kFile);
    if (!text) return book;
    try {
        const Json json = Json::parse(*text);
        for (const Json& channel : json.value("channels", Json::array()))
            book.Channels.push_back(
                {.Id = channel.value("id", ""),
                 .Name = channel.value("name", ""),
                 .Description = channel.value("description", ""),
                 .Importance = NotificationImportance(channel.value("importance", 1))});
        for (const Json& entry : json.value("scheduled", Json::array()))
            book.Scheduled.push_back(FromJson(entry));
        // Ids start at 1 at the least: a stored 0 or a negative number becomes 1.
        book.NextId = std::max(1, json.value("nextId", 1));
    } catch (const Json::exception& e) {
        Log::Warning("Notifications: {} does not read, so it starts empty: {}", kFile, e.what());
        return {};
    }
    return book;
}

void LocalNotifications::Write(const Book& book) const {
    Json channels = Json::array();
    for (const NotificationChannel& channel : book.Channels)
        channels.push_back({{"id", channel.Id},
                            {"name", channel.Name},
                            {"description", channel.Description},
                            {"importance", int(channel.Importance)}});
    Json scheduled = Json::array();
    for (const ScheduledNotification& entry : book.Scheduled) scheduled.push_back(ToJson(entry));
    const Json json{{"channels", channels}, {"scheduled", scheduled}, {"nextId", book.NextId}};
    // CreateFolder needs the path without the file name: "Notifications/Schedule.json" is cut at
    // its last slash to "Notifications".
    const std::string folder{kFile.substr(0, kFile.rfind('/'))};
    DataFolder::CreateFolder(folder);
    DataFolder::WriteFile(kFile, json.dump(2));
}

bool LocalNotifications::HasChannel(std::string_view id) const {
    const Book book = Read();
    return std::ranges::any_of(book.Channels,
                               [&](const auto& channel) { return channel.Id == id; });
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Returning early also spares the file a rewrite, so registering the same channels at every
    // start is cheap.
    if (HasChannel(channel.Id)) return;
    Book book = Read();
    book.Channels.push_back(channel);
    Write(book);
}

int LocalNotifications::Send(const LocalNotification& notification, std::string_view channel) {
    Book book = Read();
    // The advanced counter is saved with the entry, so a cancelled id is not handed out again
    // while the file lasts. With NextId 4, this entry gets 4 and the file keeps 5, even if 4 is
    // cancelled later.
    const int id = book.NextId++;
    book.Scheduled.push_back({id, std::string{channel}, notification});
    Write(book);
    return id;
}

void LocalNotifications::Cancel(int id) {
    Book book = Read();
    // An unknown id removes nothing; the book is then written back with the same content.
    std::erase_if(book.Scheduled, [id](const auto& entry) { return entry.Id == id; });
    Write(book);
}

void LocalNotifications::CancelAllScheduled() {
    Book book = Read();
    book.Scheduled.clear();
    Write(book);
}

// Nothing is ever displayed here, so the schedule is all there is to cancel.
void LocalNotifications::CancelAll() { CancelAllScheduled(); }

std::vector<ScheduledNotification> LocalNotifications::Scheduled() const {
    return Read().Scheduled;
}

std::vector<NotificationChannel> LocalNotifications::Channels() const { return Read().Channels; }

void LocalNotifications::Deliver(const ScheduledNotification& notification) const {
    if (!m_Receiver) return;
    // The thread works on its own copies of the receiver and the notification. The join makes this
    // call return only after the receiver has finished, so the receiver must not wait for the
    // calling thread.
    std::thread{[receiver = m_Receiver, notification] { receiver(notification); }}.join();
}

}  // namespace platform
