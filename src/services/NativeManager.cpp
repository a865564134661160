/*
 * Keeps the rated flag and passes store requests on to the native plugin when there is one; the
 * base bridge ignores them.
 */
#include "services/NativeManager.h"

#include "platform/Log.h"
#include "platform/NativePlatform.h"
#include "platform/PreferenceStore.h"

using Bridge = PluginInterface::NativeManager;
using AndroidBridge = PluginInterface::NativeManagerAndroid;

Bridge::NativeManager() : hasRated(platform::PreferenceStore::Shared().GetInt(kHasRated) == 1) {}

void Bridge::SetNotification(int, platform::Clock::CalendarTime, const std::string&,
                             const std::string&) {}
void Bridge::OpenStoreToApp(const std::string&) {}
void Bridge::OpenStoreToRate() {}
void Bridge::SetNotificationRepeating(int, platform::Clock::CalendarTime, int, const std::string&,
                                      const std::string&) {}

void AndroidBridge::Awake() {
    Log::Info("ZQ game services awake");
    // The pointer is null until this runs, and stays so if the platform has no plugin, hence the
    // tests before each use.
    nativeManager = platform::NativePlatform::Current().Plugin();
}

void AndroidBridge::OpenStoreToApp(const std::string& appLink) {
    if (nativeManager) nativeManager->OpenStoreToApp(appLink);
}

void AndroidBridge::OpenStoreToRate() {
    Log::Info("RATED");
    if (nativeManager) nativeManager->OpenStoreToRate();
    // Set even without a plugin, and in memory only; nothing is stored here.
    hasRated = true;
}

double AndroidBridge::GetTime(platform::Clock::CalendarTime when) {
    const auto universal = platform::Clock::Current().UniversalOf(when);
    // Fractions of a second survive in the double. At one hour ahead of universal time, 01:00 on
    // 1970-01-01 gives 0.
    return std::chrono::duration<double>(universal.time_since_epoch()).count();
}
