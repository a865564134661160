/*
 * Answers the game's questions about the operating system through one current platform: the
 * installed one, or else a LocalPlatform built on first need. That one describes the machine
 * through uname, looks packages up in a set it was given and opens store pages as links.
 */
#include "platform/NativePlatform.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sys/utsname.h>

#include "platform/Links.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Not owned: it must outlive its use here or be replaced by nullptr first.
NativePlatform* g_Installed = nullptr;

constexpr std::string_view kStoreApp = "market://details?id=";

// Store pages through the system's link opener, as the plugin opens them on a phone.
class LinkPlugin final : public NativePlugin {
public:
    void OpenStoreToRate() override { Log::Info("Native plugin: the store's rating page"); }
    void OpenStoreToApp(std::string_view appLink) override {
        Links::Open(fmt::format("{}{}", kStoreApp, appLink));
    }
};

}  // namespace

NativePlatform& NativePlatform::Current() {
    if (g_Installed) return *g_Installed;
    static LocalPlatform local;
    return local;
}

void NativePlatform::Install(NativePlatform* platform) { g_Installed = platform; }

LocalPlatform::LocalPlatform() : m_Plugin(std::make_unique<LinkPlugin>()) {}

LocalPlatform::~LocalPlatform() = default;

std::string LocalPlatform::Description() const {
    utsname name{};
    // A failed uname leaves no fields to show, so the bare system name stands in.
    if (uname(&name) != 0) return "Linux";
    return fmt::format("{} {} ({})", name.sysname, name.release, name.machine);
}

bool LocalPlatform::HasLaunchIntent(std::string_view packageId) const {
    // Thrown before the lookup, so a failing query is never mistaken for "not installed".
    if (m_QueryFails) throw std::runtime_error{"the package manager did not answer"};
    return m_Installed.contains(packageId);
}

}  // namespace platform
