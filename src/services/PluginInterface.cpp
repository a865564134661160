/*
 * Looks up settings by slash-separated path and hands out the long-lived services. The settings
 * document is read on the first lookup and then kept; a missing setting comes back as an empty
 * string, which the link builders take as not configured. Each service is made on its first
 * request and reached through a file-level handle afterwards.
 */
#include "services/PluginInterface.h"

#include <optional>

#include <fmt/core.h>

#include "core/JsonNode.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "platform/Reachability.h"
#include "platform/WebClient.h"
#include "services/BrackwellAdManager.h"
#include "services/NativeManager.h"
#include "services/houseads/ZQHouseAdManager.h"

namespace {

constexpr const char* kKeysResource = "Keys";
constexpr char kPathSeparator = '/';
constexpr std::string_view kStoreApp = "market://details?id=";
constexpr std::string_view kStoreWebPage = "/store/apps/details?id=";

// The settings document: nothing until the first lookup, a null node when it would not read.
std::optional<JsonNode> g_Keys;

engine::Handle<PluginInterface::BrackwellAdManager> g_AdInstance;
engine::Handle<PluginInterface::NativeManager> g_NativeInstance;
engine::Handle<PluginInterface::ZQHouseAdManager> g_HouseAdInstance;

// A service component on a new object of its own that outlives scene loads.
template <class T>
T& MakeService(std::string name) {
    engine::GameObject& holder = engine::GameObject::Create(std::move(name));
    engine::GameObject::DontDestroyOnLoad(holder);
    return holder.AddComponent<T>();
}

}  // namespace

void PluginInterface::LoadKeys() {
    // Must be set before anything else: the GetKey call below would otherwise find no document and
    // call LoadKeys again without end. The null node also stays when the resource is missing or
    // does not parse, so the load is not retried on every lookup.
    g_Keys = JsonNode{};
    const auto asset = engine::Resources::Load<engine::TextAsset>(kKeysResource);
    if (asset)
        if (std::optional<JsonNode> document = JsonNode::Parse(asset->Text))
            g_Keys = std::move(*document);
    // Services on this machine answer without any network, so the device counts as online for
    // them; the consent region's host stands for them all.
    platform::SetServiceHost(platform::WebHost(GetKey("Consent/RegionHost")));
}

// The next GetKey reads the document anew and sets the service host again; services already made
// are kept.
void PluginInterface::ForgetKeys() { g_Keys.reset(); }

std::string PluginInterface::GetKey(std::string_view path) {
    if (!g_Keys) LoadKeys();
    JsonNode node = *g_Keys;
    while (!node.IsNull()) {
        const auto separator = path.find(kPathSeparator);
        // For "Links/Store" this steps into "Links", cuts the path to "Store", steps into that and
        // stops. A null node on the way ends the walk early.
        node = node[path.substr(0, separator)];
        if (separator == std::string_view::npos) break;
        path.remove_prefix(separator + 1);
    }
    return node.IsNull() ? std::string{} : node.Text();
}

std::string PluginInterface::GetPackageName() { return GetKey("BaseLibrary/AndroidPackage"); }

std::string PluginInterface::StorePage(std::string_view packageId) {
    const std::string store = GetKey("Links/Store");
    const std::string id = platform::QueryEscape(packageId);
    // Without a configured store site the link uses the device's own store scheme instead of a web
    // page.
    if (store.empty()) return fmt::format("{}{}", kStoreApp, id);
    return fmt::format("{}{}{}", store, kStoreWebPage, id);
}

std::string PluginInterface::SocialPage(std::string_view network) {
    const std::string site = GetKey("Links/Social");
    if (site.empty()) return {};
    return fmt::format("{}/{}", site, network);
}

PluginInterface::BrackwellAdManager& PluginInterface::AdsInstance() {
    if (!g_AdInstance) g_AdInstance = &MakeService<BrackwellAdManager>("BrackwellAdManager");
    return *g_AdInstance;
}

PluginInterface::NativeManager& PluginInterface::NativeInstance() {
    // The handle has the base type, so callers reach the Android bridge through the base's virtual
    // operations.
    if (!g_NativeInstance) g_NativeInstance = &MakeService<NativeManagerAndroid>("ZQNativeManager");
    return *g_NativeInstance;
}

PluginInterface::ZQHouseAdManager& PluginInterface::HouseAdInstance() {
    if (!g_HouseAdInstance) g_HouseAdInstance = &MakeService<ZQHouseAdManager>("ZQHouseAdManager");
    return *g_HouseAdInstance;
}
