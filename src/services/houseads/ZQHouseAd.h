#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Texture;
}

// How a house advert is shown: a small tile, or over the whole screen. Inactive renderers show
// nothing.
enum class AdvertType { Small = 0, FullScreen = 1, Inactive = 2 };

// One of the publisher's cross-promotion adverts: the advertised game's store package id and its
// picture. Shared by the house-advert feed, its display and the more-games list; the picture
// arrives later, from the cache folder or a download.
struct ZQHouseAd {
    bool HD = false;      // kept, not used for display
    bool active = false;  // only active adverts get their picture fetched
    bool defaultAd = false;
    bool gameInstalled = false;  // the advertised game is on this device
    int updateTime = 0;          // the advert's version; part of its picture's file name
    float x = 0;
    float y = 0;
    std::string slotId;    // slot lookups match by substring of it
    std::string adURL;     // the advertised game's store package id
    std::string imageURL;  // where its picture is
    std::shared_ptr<engine::Texture> image;

    // Opens the advertised game's store page.
    void AdvertPressed() const;
};

class ZQHouseAdInterface final {
public:
    ZQHouseAdInterface() = delete;

    // Opens the store page of the package id (escaped, so it cannot change the link).
    static void OpenHouseAdUrl(std::string_view urlLink, std::string_view fromSlotId);
};

class KXCheckInstalledPackages final {
public:
    KXCheckInstalledPackages() = delete;

    // Whether a game of this package id is installed; false too when the system cannot say.
    static bool CheckInstalledPackage(std::string_view bundleID);
};

// The files the cross-promotion keeps under HouseAds/ in the data folder: the two feeds and the
// pictures, each named after its advert's slot id and version.
namespace HouseAdCache {

inline constexpr std::string_view kFolder = "HouseAds/";

// "HouseAds/<slotId><updateTime>.png". A slot id comes from the network: characters that could
// make it a path of its own ('/', '\', control characters) are written as %XX, as is '%', so the
// name always stays one file inside the folder.
std::string PicturePath(std::string_view slotId, int updateTime);
// The cached picture when it is a picture larger than 20 pixels each way, else nullptr.
std::shared_ptr<engine::Texture> LoadPicture(std::string_view path);
// Writes the picture as PNG, replacing the file as a whole.
void SavePicture(std::string_view path, const engine::Texture& picture);
// Pictures are only ever fetched over the web.
bool IsWebAddress(std::string_view url);
// The text as the feeds are read: 7-bit ASCII, every other byte a '?'.
std::string AsAscii(std::string_view bytes);

}  // namespace HouseAdCache
