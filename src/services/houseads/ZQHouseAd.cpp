/*
 * Holds what the advert feed and the displays share: opening store pages, checking for installed
 * games, and handling pictures. A downloaded picture is saved under the name PicturePath gives and
 * is found again by that name through LoadPicture. A picture that cannot be had is reported as
 * null.
 */
#include "services/houseads/ZQHouseAd.h"

#include <fmt/core.h>

#include "engine/Systems.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Sprite.h"
#include "platform/DataFolder.h"
#include "platform/Links.h"
#include "platform/NativePlatform.h"
#include "platform/WebClient.h"
#include "services/PluginInterface.h"

namespace {

// Smaller pictures are taken for broken files.
constexpr int kSmallestPicture = 20;
constexpr char kDelete = 0x7f;

}  // namespace

void ZQHouseAd::AdvertPressed() const { ZQHouseAdInterface::OpenHouseAdUrl(adURL, slotId); }

void ZQHouseAdInterface::OpenHouseAdUrl(std::string_view urlLink, std::string_view) {
    platform::Links::Open(PluginInterface::StorePage(urlLink));
}

// An exception from the platform call is taken as not installed, so the advert for that game stays
// eligible.
bool KXCheckInstalledPackages::CheckInstalledPackage(std::string_view bundleID) {
    try {
        return platform::NativePlatform::Current().HasLaunchIntent(bundleID);
    } catch (const std::exception&) {
        return false;
    }
}

namespace HouseAdCache {

std::string PicturePath(std::string_view slotId, int updateTime) {
    std::string name{kFolder};
    for (const char c : slotId) {
        // Slot id "A/B" with version 7 gives "HouseAds/A%2FB7.png". Escaping '%' as well keeps a
        // slot id that already contains "%2F" apart from one with a real slash. The cast matters
        // where char is signed: bytes above 0x7f would be negative and pass for control
        // characters.
        const bool unsafe = c == '/' || c == '\\' || c == '%' ||
                            static_cast<unsigned char>(c) < 0x20 || c == kDelete;
        name += unsafe ? fmt::format("%{:02X}", static_cast<unsigned char>(c)) : std::string(1, c);
    }
    return fmt::format("{}{}.png", name, updateTime);
}

std::shared_ptr<engine::Texture> LoadPicture(std::string_view path) {
    const std::optional<std::string> bytes = platform::DataFolder::ReadFile(path);
    if (!bytes) return nullptr;
    auto picture = engine::ImageFile::Decode(std::as_bytes(std::span{*bytes}));
    // The limit itself is refused: 20 by 20 fails, 21 by 21 passes.
    if (!picture || picture->Width() <= kSmallestPicture || picture->Height() <= kSmallestPicture)
        return nullptr;
    return picture;
}

void SavePicture(std::string_view path, const engine::Texture& picture) {
    platform::DataFolder::CreateFolder(kFolder);
    const std::vector<std::byte> png = engine::ImageFile::EncodePng(picture);
    platform::DataFolder::WriteFile(
        path, std::string_view{reinterpret_cast<const char*>(png.data()), png.size()});
}

bool IsWebAddress(std::string_view url) { return !platform::WebHost(url).empty(); }

// The routine writes through its two references after waiting, so the caller must keep both
// variables alive until it ends. On failure the picture is left unset and the error says why.
engine::Routine DownloadPicture(std::string url, std::shared_ptr<engine::Texture>& picture,
                                std::string& error) {
    std::shared_ptr<platform::WebRequest> request = engine::Systems::Web().Get(std::move(url));
    AWAIT(engine::WaitUntil([request] { return request->IsDone(); }));
    if (!request->Succeeded()) {
        // Named with its address, as the other faults are, so the log says which picture.
        error = fmt::format("{}: {}", request->Url(), request->Error());
        co_return;
    }
    picture = engine::ImageFile::Decode(request->Bytes());
    if (!picture) error = fmt::format("{} is no picture", request->Url());
}

std::string AsAscii(std::string_view bytes) {
    std::string text{bytes};
    for (char& c : text)
        if (static_cast<unsigned char>(c) > 0x7f) c = '?';
    return text;
}

}  // namespace HouseAdCache

// A sprite takes precedence; the mesh renderer is used only when there is none, and with neither
// nothing happens.
void ShowHouseAdPicture(engine::GameObject& quad, std::shared_ptr<engine::Texture> picture) {
    if (auto* sprite = quad.GetComponentInChildren<engine::ui::Sprite>(true)) {
        sprite->SetPicture(std::move(picture));
        return;
    }
    if (auto* renderer = quad.GetComponentInChildren<engine::MeshRenderer>(true))
        renderer->UniqueMaterial().SetMainTexture(std::move(picture));
}
