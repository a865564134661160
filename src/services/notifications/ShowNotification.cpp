/*
 * Sets three one-shot reminders and a repeating one through the native bridge, all counted from
 * the moment of the call.
 */
#include "services/notifications/ShowNotification.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "services/NativeManager.h"

namespace {

// Paired by index with the messages, so it must not grow longer than that array.
constexpr std::array kOneShotHours{24, 72, 168};
// The one-shot reminders take ids 1 to 3, so this is the next one free.
constexpr int kRepeatingId = 4;
constexpr int kRepeatingFromHours = 240;
constexpr int kRepeatEveryHours = 240;

}  // namespace

void ShowNotification::SetUpNotifications() {
    auto& bridge = PluginInterface::NativeInstance();
    const auto now = engine::Time::Calendar();
    for (std::size_t i = 0; i < kOneShotHours.size(); ++i)
        bridge.SetNotification(int(i) + 1, now + std::chrono::hours{kOneShotHours[i]}, title,
                               messages[i]);
    // The message is drawn once, here, and passed along with the repeating reminder.
    bridge.SetNotificationRepeating(kRepeatingId, now + std::chrono::hours{kRepeatingFromHours},
                                    kRepeatEveryHours, title,
                                    engine::Random::Pick(std::span<const std::string>{messages}));
}
