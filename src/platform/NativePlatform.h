#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {

// The maker's native plugin: the store's rating and app pages, opened from native code.
class NativePlugin {
public:
    virtual ~NativePlugin() = default;
    virtual void OpenStoreToRate() = 0;
    virtual void OpenStoreToApp(std::string_view appLink) = 0;
};

// What the game asks of the operating system beside its window: its version, the installed apps,
// and the maker's plugin. A phone build asks the system; this machine answers for itself.
class NativePlatform {
public:
    virtual ~NativePlatform() = default;

    // The system's API level (an Android SDK level) and its own description of itself.
    virtual int SdkLevel() const = 0;
    virtual std::string Description() const = 0;
    // Whether an app of this package id is installed and can be started. Throws when the
    // system cannot be asked.
    virtual bool HasLaunchIntent(std::string_view packageId) const = 0;
    // The maker's plugin, looked up with the game's own activity; nullptr when it is missing.
    virtual NativePlugin* Plugin() = 0;

    // The platform in use: this machine's own until a test installs another, which the test
    // keeps and uninstalls (nullptr) before it goes.
    static NativePlatform& Current();
    static void Install(NativePlatform* platform);
};

// This machine as a phone would describe itself: a recent API level, no other games installed
// unless a test installs them, and a plugin whose store pages are opened as links.
class LocalPlatform final : public NativePlatform {
public:
    // A current phone's API level.
    static constexpr int kSdkLevel = 34;

    LocalPlatform();
    ~LocalPlatform() override;

    int SdkLevel() const override { return m_SdkLevel; }
    std::string Description() const override;
    bool HasLaunchIntent(std::string_view packageId) const override;
    NativePlugin* Plugin() override { return m_Plugin.get(); }

    // For tests and the tour.
    void SetSdkLevel(int level) { m_SdkLevel = level; }
    void SetInstalled(std::set<std::string, std::less<>> packages) {
        m_Installed = std::move(packages);
    }
    void SetQueryFails(bool fails) { m_QueryFails = fails; }

private:
    int m_SdkLevel = kSdkLevel;
    std::set<std::string, std::less<>> m_Installed;
    bool m_QueryFails = false;
    std::unique_ptr<NativePlugin> m_Plugin;
};

}  // namespace platform
