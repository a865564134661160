/*
 * Checks how the notifications manager plans, cancels and reports reminders, by driving a whole
 * game whose calendar is set by the test. Most tests set the clock, place the manager, run a few
 * frames and then pause or resume; the outcome is read back from the installed notification
 * service, the preference store, the log or the analytics. Whatever the manager reads at its start
 * (texts, mute flag, opening notification) has to be in place before PlaceManager. Cases that
 * depend on a new start run in a process of their own.
 */
#include <gmock/gmock.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "platform/NativePlatform.h"
#include "platform/Notifications.h"
#include "platform/PreferenceStore.h"
#include "save/CalendarText.h"
#include "services/notifications/ColorExtension.h"
#include "services/notifications/NotificationsManager.h"
#include "support/FreshProcess.h"
#include "support/GameRig.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ZQPlugins::NotificationsManager;
using CalendarTime = platform::Clock::CalendarTime;

// The expected dates below are written out as text, so moving this day means rewriting them: three
// days on is 2026-06-04, seven days on is 2026-06-08.
constexpr auto kDay = std::chrono::sys_days{std::chrono::year{2026} / 6 / 1};

CalendarTime At(std::chrono::days day, int hour, int minute) {
    return kDay + day + std::chrono::hours{hour} + std::chrono::minutes{minute};
}

rig::GameRig::Options StartingAt(CalendarTime time) {
    rig::GameRig::Options options;
    options.Calendar = time;
    return options;
}

std::vector<platform::ScheduledNotification> Scheduled() {
    return platform::NotificationService::Current().Scheduled();
}

// What was scheduled, as "channel at date".
std::vector<std::string> Schedule() {
    std::vector<std::string> lines;
    for (const auto& entry : Scheduled())
        lines.push_back(entry.Channel + " at " + CalendarText::Format(entry.Notification.FireTime));
    return lines;
}

// The frames run before the manager is handed back, so its start-up work is over when a test
// raises a pause or looks at the schedule.
NotificationsManager& PlaceManager(rig::GameRig& game) {
    auto& manager =
        engine::GameObject::Create("Notifications").AddComponent<NotificationsManager>();
    game.Frames();
    return manager;
}

void Pause(bool paused) { engine::World::Instance().RaisePause(paused); }

TEST(Notifications, APauseInTheMorningSchedulesOneOfEachLaterKind) {
    rig::GameRig game{StartingAt(At(std::chrono::days{0}, 9, 0))};
    PlaceManager(game);
    Pause(true);
    EXPECT_THAT(Schedule(),
                ElementsAre("ThreeDaily at 2026-06-04 10:00:00", "Weekly at 2026-06-08 10:00:00",
                            "Monthly at 2026-07-01 10:00:00"));
    // A copy, not a reference: Scheduled() returns a temporary list, which is gone at the end of
    // this statement.
    const auto first = Scheduled().front().Notification;
    EXPECT_EQ(first.Color, 0x4A8AFFFFu);
    EXPECT_TRUE(first.BigText);
    EXPECT_EQ(first.SmallIcon, "icon_0");
    EXPECT_EQ(first.LargeIcon, "notif_icon_lrg");
    EXPECT_FALSE(first.Title.empty());
    // Builds the stored form by hand, in the order of the schedule and without blanks; ids 1, 2
    // and 3 would give "[1,2,3]". The size test holds back the comma while only the bracket is
    // there.
    std::string ids = "[";
    for (const auto& entry : Scheduled())
        ids += (ids.size() > 1 ? "," : "") + std::to_string(entry.Id);
    EXPECT_EQ(platform::PreferenceStore::Shared().GetString("ZQNotificationIDs"), ids + "]");

    // The channels are read from the local service itself, and the cast throws if another kind is
    // installed. All four channels exist although this pause used only three of them.
    auto& local =
        dynamic_cast<platform::LocalNotifications&>(platform::NotificationService::Current());
    ASSERT_EQ(local.Channels().size(), 4u);
    EXPECT_EQ(local.Channels()[0].Id, "Daily");
    EXPECT_EQ(local.Channels()[0].Importance, platform::NotificationImportance::High);
}

TEST(Notifications, JustAfterMidnightTheDailyReminderIsSetForFivePast) {
    rig::GameRig game{StartingAt(At(std::chrono::days{0}, 0, 3))};
    PlaceManager(game);
    Pause(true);
    // At 00:03 the 00:05 reminder is still ahead, so it joins the three later kinds; at 09:00, as
    // in the test above, it is past and left out. The size is asserted first because the next line
    // indexes the list.
    ASSERT_EQ(Schedule().size(), 4u);
    EXPECT_EQ(Schedule()[0], "Daily at 2026-06-01 00:05:00");
}

TEST(Notifications, ComingBackCancelsEveryReminderAndEmptiesTheStoredIds) {
    rig::GameRig game{StartingAt(At(std::chrono::days{0}, 9, 0))};
    PlaceManager(game);
    Pause(true);
    ASSERT_FALSE(Scheduled().empty());
    Pause(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    EXPECT_EQ(platform::PreferenceStore::Shared().GetString("ZQNotificationIDs"), "[]");
    EXPECT_TRUE(game.Logged("NotificationManager:/ Cancelling notification: \"1\""));
}

TEST(Notifications, RemindersLeftByAKilledGameAreCancelledAtTheNextStart) {
    rig::GameRig game{StartingAt(At(std::chrono::days{0}, 9, 0))};
    // The child plays the game that was killed: it schedules and ends without ever resuming. The
    // parent has placed no manager yet, so its own PlaceManager below acts as the next start.
    ASSERT_TRUE(rig::InFreshProcess([&game] {
        PlaceManager(game);
        Pause(true);
        // The next start knows the old reminders by their stored ids, so these have to be written
        // out before the child ends and its memory is lost.
        platform::PreferenceStore::Shared().Flush();
    }));
    ASSERT_EQ(Scheduled().size(), 3u) << "the schedule outlives the game";
    PlaceManager(game);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

// The stored flag is read once in a start of the game, so the muted game starts afresh.
TEST(Notifications, AMutedGameSchedulesNothing) {
    EXPECT_TRUE(rig::InFreshProcess([] {
        rig::GameRig game{StartingAt(At(std::chrono::days{0}, 9, 0))};
        platform::PreferenceStore::Shared().SetInt("ZQNotificationMute", 1);
        PlaceManager(game);
        Pause(true);
        EXPECT_THAT(Scheduled(), IsEmpty());
    }));
}

TEST(Notifications, OldDevicesGetTheirTextsWithoutEmoji) {
    struct Case {
        const char* text;
        const char* stripped;
    };
    // What is joined to the end of an emoji goes with it up to the next blank, and what stands
    // before it stays: "😀start" leaves nothing, while "Pony🐴 gallops" keeps "Pony". Blanks are not
    // merged, so "Run 😀 now" keeps two in a row.
    const Case cases[] = {
        {"Run 😀 now", "Run  now"},
        {"Pony🐴 gallops", "Pony gallops"},
        {"😀start", ""},
        {"plain text", "plain text"},
    };
    for (const Case& c : cases) EXPECT_EQ(NotificationsManager::StripEmoji(c.text), c.stripped);

    // The two levels on either side of the limit: 22 still has its emoji stripped, 23 shows them.
    for (const int level : {22, 23}) {
        ASSERT_TRUE(rig::InFreshProcess([level] {
            rig::GameRig game;
            platform::LocalPlatform device;
            device.SetSdkLevel(level);
            platform::NativePlatform::Install(&device);
            // The texts have to be written before the manager is placed, as it loads them while
            // starting. The item's type, 1, is the key it is looked up by below.
            game.WriteResource(
                "Notifications/Notifications.json",
                R"({"Items": [{"header": "Saddle 🐴 up", "message": "Go🏃", "type": 1}]})");
            const auto& manager = PlaceManager(game);
            const auto& text = manager.notificationDictionary.at(1).front();
            EXPECT_EQ(text.header, level == 22 ? "Saddle  up" : "Saddle 🐴 up");
            EXPECT_EQ(text.message, level == 22 ? "Go" : "Go🏃");
            platform::NativePlatform::Install(nullptr);
        }));
    }
}

TEST(Notifications, TheNotificationThatOpenedTheGameIsReportedByItsChannel) {
    struct Case {
        const char* channel;
        const char* text;
    };
    const Case cases[] = {{"Daily", "Lets_run!"},
                          {"ThreeDaily", "Come_and_play!"},
                          {"Monthly", "Your_friends_are_waiting!"},
                          {"Weekly", "Pony_is_bored!"},
                          {"Other", nullptr}};
    for (const Case& c : cases) {
        ASSERT_TRUE(rig::InFreshProcess([&c] {
            rig::GameRig game;
            platform::LocalNotifications service;
            // Set and installed ahead of the manager, which reports the opening notification
            // during its start-up frames.
            service.SetOpenedBy(platform::ScheduledNotification{.Id = 3, .Channel = c.channel});
            platform::NotificationService::Install(&service);
            PlaceManager(game);
            if (c.text) {
                EXPECT_THAT(game.Analytics(),
                            ElementsAre(platform::AnalyticsEvent{"notification_opened",
                                                                 {{"notification_text", c.text}}}));
            } else {
                EXPECT_THAT(game.Analytics(), IsEmpty());
            }
            // The service is declared after the game and so destroyed before it; taking it out
            // first keeps the game's teardown from reaching a dead object.
            platform::NotificationService::Install(nullptr);
        }));
    }
}

TEST(Notifications, ANotificationArrivingWhileTheGameRunsIsOnlyLogged) {
    rig::GameRig game;
    PlaceManager(game);
    auto& local =
        dynamic_cast<platform::LocalNotifications&>(platform::NotificationService::Current());
    local.Deliver({.Id = 7, .Channel = "Weekly", .Notification = {.Title = "Hello"}});
    EXPECT_TRUE(
        game.Logged("Notification Received Callback: \nid=7\nnotification=Hello\n"
                    "channel=Weekly"));
}

TEST(Notifications, HexColoursReadInPairsAndAnyOtherLengthIsWhite) {
    // Six digits give an alpha of 1, and a fourth pair sets it: 80 is 128 / 255, about 0.5. The
    // comparison is exact, so the expected values are made by the same division by 255.
    EXPECT_EQ(ColorExtension::Hex("4A8AFF"), engine::Vec4(0x4A / 255.0f, 0x8A / 255.0f, 1, 1));
    EXPECT_EQ(ColorExtension::Hex("4A8AFF80"),
              engine::Vec4(0x4A / 255.0f, 0x8A / 255.0f, 1, 0x80 / 255.0f));
    for (const char* odd : {"4A8AFF8", "4A8A", "4A8AFF8000"})
        EXPECT_EQ(ColorExtension::Hex(odd), engine::Vec4(1)) << odd;
}

}  // namespace
