/*
 * Loads reminder texts from a JSON resource, sets local notifications when the game is paused and
 * cancels them when it starts or resumes. Start-up fills a dictionary of texts by type and a list
 * of types in order of appearance; each pause walks that list, works out a fire time, draws a text
 * and sends it. The ids that come back go into a stored list, from which the next start or resume
 * cancels. Opened notifications are matched by channel name, so the enum, the channel names and
 * the table of openings have to agree.
 */
#include "services/notifications/NotificationsManager.h"

#include <array>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "platform/NativePlatform.h"
#include "platform/Notifications.h"
#include "save/ZQPlayerPrefs.h"
#include "services/notifications/ColorExtension.h"
#include "services/notifications/IListExtension.h"
#include "services/notifications/JsonHelper.h"

// A key missing from an entry takes the default given here. A missing "Items", malformed text or a
// value of the wrong kind throws inside the library and ends up in the catch below.
template <>
std::vector<ZQPlugins::NotificationsManager::NotificationJson>
JsonHelper::FromJson<ZQPlugins::NotificationsManager::NotificationJson>(std::string_view json) {
    using Item = ZQPlugins::NotificationsManager::NotificationJson;
    std::vector<Item> items;
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        for (const nlohmann::json& entry : document.at("Items"))
            items.push_back({.header = entry.value("header", ""),
                             .message = entry.value("message", ""),
                             .type = entry.value("type", 0)});
    } catch (const nlohmann::json::exception& e) {
        // Rethrown as a standard exception, so callers need not know the JSON library.
        throw std::runtime_error{e.what()};
    }
    return items;
}

namespace ZQPlugins {
namespace {

using Manager = NotificationsManager;
using Type = Manager::NotificationType;
using CalendarTime = platform::Clock::CalendarTime;

constexpr const char* kTexts = "Notifications/Notifications";
constexpr std::array kTypes{Type::Daily, Type::ThreeDaily, Type::Monthly, Type::Weekly};
// Devices this old cannot draw emoji in a notification.
constexpr int kLastSdkWithoutEmoji = 22;
// The game's blue, with the big-text style and the game's icons.
constexpr std::string_view kColour = "4A8AFF";
constexpr const char* kSmallIcon = "icon_0";
constexpr const char* kLargeIcon = "notif_icon_lrg";

// One row of the timetable: the reminder fires at today's midnight plus DaysOn plus AtTime.
struct Schedule {
    Type Kind;
    std::chrono::days DaysOn;
    std::chrono::minutes AtTime;
};

// The daily reminder comes just after midnight, so it is only ever set in the five minutes
// before; the others come at ten in the morning, some days on.
constexpr std::array kSchedule{
    Schedule{Type::Daily, std::chrono::days{0}, std::chrono::minutes{5}},
    Schedule{Type::ThreeDaily, std::chrono::days{3}, std::chrono::hours{10}},
    Schedule{Type::Weekly, std::chrono::days{7}, std::chrono::hours{10}},
    Schedule{Type::Monthly, std::chrono::days{30}, std::chrono::hours{10}},
};

struct Opening {
    std::string_view Channel;
    std::string_view Text;
};

// The channel strings must match TypeName letter for letter, as an opened notification is looked
// up here by its channel. A new type needs a row here, one in kSchedule, one in kTypes and a case
// in TypeName.
constexpr std::array kOpenings{
    Opening{"Daily", "Lets_run!"},
    Opening{"ThreeDaily", "Come_and_play!"},
    Opening{"Monthly", "Your_friends_are_waiting!"},
    Opening{"Weekly", "Pony_is_bored!"},
};

// Built on first use rather than at program start; the same holds for Mute below.
ZQUtils::ZQPlayerPrefs::ZQPrefListClean<int>& Ids() {
    static ZQUtils::ZQPlayerPrefs::ZQPrefListClean<int> ids{"ZQNotificationIDs", false};
    return ids;
}

ZQUtils::ZQPlayerPrefs::ZQPrefBool& Mute() {
    static ZQUtils::ZQPlayerPrefs::ZQPrefBool mute{"ZQNotificationMute", false};
    return mute;
}

// Packs the channels as RRGGBBAA, red in the top byte: "4A8AFF" with its alpha of 1 becomes
// 0x4A8AFFFF. Rounding rather than truncating brings 74/255 back to 74 even if the float product
// lands just under it. Channels must lie between 0 and 1, or a byte would spill into its
// neighbour.
std::uint32_t Packed(engine::Vec4 colour) {
    const auto byte = [](float channel) { return std::uint32_t(std::lround(channel * 255)); };
    return byte(colour.r) << 24 | byte(colour.g) << 16 | byte(colour.b) << 8 | byte(colour.a);
}

platform::NotificationService& Service() { return platform::NotificationService::Current(); }

}  // namespace

std::string_view Manager::TypeName(NotificationType type) {
    switch (type) {
        case Type::Daily:
            return "Daily";
        case Type::ThreeDaily:
            return "ThreeDaily";
        case Type::Monthly:
            return "Monthly";
        case Type::Weekly:
            return "Weekly";
    }
    // Reached only by a number cast to the enum that matches none of its values.
    return "";
}

std::shared_ptr<ZQUtils::EventList<int>> Manager::NotificationIDS() { return Ids().Value(); }
bool Manager::NotificationsMute() { return Mute().Value(); }
void Manager::SetNotificationsMute(bool muted) { Mute().SetValue(muted); }

// Flooring to whole days gives today's midnight. Asked at 14:00 on the 1st, type 1 answers 10:00
// on the 4th, while type 0 answers 00:05 on the 1st, already past; the caller has to check for
// that. A type without a row in the timetable gives nullopt.
std::optional<CalendarTime> Manager::GetNotificationTime(int type) {
    const auto today = std::chrono::floor<std::chrono::days>(engine::Time::Calendar());
    for (const Schedule& entry : kSchedule)
        if (int(entry.Kind) == type) return today + entry.DaysOn + entry.AtTime;
    return std::nullopt;
}

// The order matters: allowEmojis has to be settled before LoadTexts, which strips the texts as it
// stores them and does not look at them again. The opening notification is reported before the
// cancelling, as on a resume.
void Manager::Constructor() {
    engine::GameObject::DontDestroyOnLoad(Owner());
    SendFromNotification();
    CancelAllNotifications();
    const platform::NativePlatform& device = platform::NativePlatform::Current();
    if (device.SdkLevel() <= kLastSdkWithoutEmoji) {
        Log::Info("ALLOW EMOJIS SET TO FALSE: {}", device.Description());
        allowEmojis = false;
    }
    SetUpChannels();
    LoadTexts();
}

void Manager::SetUpChannels() {
    Service().SetReceiver(NotificationReceivedCallback);
    for (const Type type : kTypes) {
        const std::string name{TypeName(type)};
        // A channel the service already has is left as it is, so later runs do not register it
        // again.
        if (Service().HasChannel(name)) continue;
        Service().RegisterChannel({.Id = name,
                                   .Name = name,
                                   .Description = name,
                                   .Importance = platform::NotificationImportance::High});
    }
}

// With no resource, or one that does not parse, the dictionary and the type order stay empty and
// later pauses schedule nothing.
void Manager::LoadTexts() {
    const auto asset = engine::Resources::Load<engine::TextAsset>(kTexts);
    if (!asset) return;
    Log::Info("NotificationManager:/ notification json:\n{}", asset->Text);
    std::vector<NotificationJson> items;
    // Parsed into a local list first, so a failure halfway leaves the manager's own members
    // untouched.
    try {
        items = JsonHelper::FromJson<NotificationJson>(asset->Text);
    } catch (const std::exception& e) {
        Log::Warning("NotificationManager:/ the notification texts do not read: {}", e.what());
        return;
    }
    Log::Info("NotificationManager:/ notifications count: {}", items.size());
    for (NotificationJson& item : items) {
        if (!allowEmojis) {
            item.header = StripEmoji(item.header);
            item.message = StripEmoji(item.message);
        }
        // try_emplace adds an empty list for a type seen for the first time and otherwise finds
        // the one there. Types 1, 0, 1 in the resource give the order 1, 0, with two texts under
        // type 1.
        auto [texts, isNew] = notificationDictionary.try_emplace(item.type);
        if (isNew) typeOrder.push_back(item.type);
        texts->second.push_back(std::move(item));
    }
}

// Pausing and resuming mirror each other: what is scheduled on the way out is cancelled on the way
// back, so reminders do not pile up over several pauses.
void Manager::OnApplicationPause(bool paused) {
    if (paused) {
        SetNotifications();
        return;
    }
    SendFromNotification();
    CancelAllNotifications();
}

// Goes by typeOrder, whose types have at least one text each, which meets GetRandom's need for a
// list that is not empty. When muted it returns before touching the stored ids.
void Manager::SetNotifications() {
    if (NotificationsMute()) return;
    const CalendarTime now = engine::Time::Calendar();
    for (const int type : typeOrder) {
        const std::optional<CalendarTime> fire = GetNotificationTime(type);
        // Skips types outside the timetable and times already gone. At 00:03 the daily reminder
        // for 00:05 is set; at 00:06 it is not.
        if (!fire || *fire < now) continue;
        const std::vector<NotificationJson>& texts = notificationDictionary[type];
        const NotificationJson& text = IListExtension::GetRandom(std::span{texts});
        const platform::LocalNotification notification{
            .Title = text.header,
            .Text = text.message,
            .FireTime = *fire,
            .Color = Packed(ColorExtension::Hex(kColour)),
            .BigText = true,
            .SmallIcon = kSmallIcon,
            .LargeIcon = kLargeIcon};
        // The cast holds because GetNotificationTime has already turned away numbers outside the
        // enum.
        const std::string_view channel = TypeName(NotificationType(type));
        const int id = Service().Send(notification, channel);
        NotificationIDS()->Add(id);
        Log::Info("NotificationManager:/ Notification Set @Channel:{} w/ id:{}", channel, id);
    }
    // Saved once, after the loop, so that a later run of the game can still find these ids and
    // cancel them.
    Ids().SaveData();
}

// Cancels the remembered ids one by one, then empties and saves the list so that they are not
// cancelled again next time. The service-wide calls after it also cover notifications whose ids
// are not in the list.
void Manager::CancelAllNotifications() {
    Log::Info("NotificationManager:/ Cancelling notifications");
    const auto ids = NotificationIDS();
    for (const int id : *ids) {
        Log::Info("NotificationManager:/ Cancelling notification: \"{}\"", id);
        Service().Cancel(id);
    }
    ids->clear();
    Ids().SaveData();
    Service().CancelAllDisplayed();
    Service().CancelAllScheduled();
    Service().CancelAll();
}

// The overloads all end in the one that takes a channel name; this one does nothing when no
// notification opened the game.
void Manager::SendFromNotification() {
    if (const auto opened = Service().OpenedBy()) SendFromNotification(opened->Channel);
}

// A channel without a row in kOpenings logs no event.
void Manager::SendFromNotification(std::string_view channelName) {
    for (const Opening& opening : kOpenings)
        if (opening.Channel == channelName)
            platform::Analytics::LogEvent("notification_opened", "notification_text", opening.Text);
}

void Manager::SendFromNotification(NotificationType type) { SendFromNotification(TypeName(type)); }

// Only writes to the log and touches no state of the manager, because it may be called off the
// main thread.
void Manager::NotificationReceivedCallback(const platform::ScheduledNotification& data) {
    Log::Info(
        "NotificationManager:/ Notification Received Callback: \nid={}\nnotification={}\n"
        "channel={}",
        data.Id, data.Notification.Title, data.Channel);
}

// Cuts the text at blanks and keeps each word up to its first character outside '!' to '~'. "Run ★
// now" becomes "Run", an empty word and "now", so two blanks remain between them; "Go★now" is cut
// to "Go".
std::string Manager::StripEmoji(std::string_view text) {
    // Bytes of a multi-byte UTF-8 character fail this test whether char is signed (negative) or
    // unsigned (above '~').
    const auto printable = [](char c) { return c >= '!' && c <= '~'; };
    std::string stripped;
    for (;;) {
        const std::size_t blank = text.find(' ');
        const std::string_view word = text.substr(0, blank);
        const auto end = std::ranges::find_if_not(word, printable);
        stripped.append(word.begin(), end);
        stripped += ' ';
        if (blank == std::string_view::npos) break;
        text.remove_prefix(blank + 1);
    }
    // Each pass adds a blank after its word, so there is one too many at the end. The loop runs at
    // least once, so even an empty text has a blank to remove here.
    stripped.pop_back();
    return stripped;
}

}  // namespace ZQPlugins
