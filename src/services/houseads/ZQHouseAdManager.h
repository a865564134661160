#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "services/PluginInterface.h"
#include "services/houseads/ZQHouseAd.h"
#include "services/houseads/ZQHouseAdSlot.h"

namespace platform {
class WebRequest;
}

// The address of the house-advert feed: the setting "HouseAds/AndroidLink".
class HouseAdUrls final {
public:
    HouseAdUrls() = delete;
    static std::string GetUrlForCurrentPlatform();
};

// The publisher's cross-promotion: an XML feed of adverts for its other games, kept with their
// pictures in HouseAds/ in the data folder, grouped into slots and handed out one at a time in a
// fixed rotation. One lives for the process, made by PluginInterface::HouseAdInstance(). Its work
// is routines on its own object; one feed download and one picture download run at a time.
//
// A feed reply or cache that does not read as XML counts as no feed at all: it replaces nothing
// and is not a successful download.
class PluginInterface::ZQHouseAdManager final : public engine::Component {
public:
    static constexpr int MINUTES_BEFORE_XML_REFRESH = 60;
    static constexpr std::string_view kTimeOfLastUpdate = "TimeOfLastAdvertUpdate";
    using AdList = std::vector<std::shared_ptr<ZQHouseAd>>;

    // Reads the cache, then downloads the feed when forced, or when it is an hour old and an
    // address is set.
    void GetXMLFromServer(bool force);
    // No successful download is stored, or the last is an hour old.
    bool RequiresXmlUpdate() const;

    // The slot's next advert: the one lookup the display uses.
    std::shared_ptr<ZQHouseAd> GetAdFromSlot(std::string_view slot, AdvertType adType);
    // The adverts whose slot ids contain the name, games not installed here first.
    std::shared_ptr<ZQHouseAdSlot> GetAdsWithSlotID(std::string_view slot);
    // The first advert whose slot id contains the name; without allowNullImage, only once its
    // picture has arrived.
    std::shared_ptr<ZQHouseAd> GetAdvertAtSlot(std::string_view slot, bool allowNullImage = false);

    void AdvertDataUpdated() { advertDataUpdated.Invoke(); }
    void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded.Invoke(slotId); }

    // A feed download has succeeded since the game started.
    bool downloaded = false;
    // The two-letter country the feed server placed the player in; "XX" until it says.
    std::string m_CountryCode = "XX";

    engine::Event<> advertDataUpdated;
    engine::Event<std::string> advertImageDownloaded;
    engine::Event<> OnAdsFetched;

    // Every advert read since the game started (none before the first read), and the feed text.
    const AdList* Adverts() const { return m_AdvertList ? &*m_AdvertList : nullptr; }
    const std::string& FeedText() const { return m_XmlSrc; }

    static constexpr std::string_view kCacheFile = "HouseAds/advertCache.xml";

    // The adverts of the feed text; nothing when it is no XML document.
    static std::optional<AdList> ReadFeed(std::string_view xml);

protected:
    void Update() override;

private:
    void LoadXmlFromCache();
    void ParseXmlFile();
    std::shared_ptr<engine::Texture> GetLocalImage(const std::string& path) const;
    engine::Routine DownloadXmlFromServer();
    engine::Routine DownloadXML(std::string xmlURL);
    engine::Routine DownloadImageForAdvert(std::shared_ptr<ZQHouseAd> advert);
    engine::Routine DownloadImageToAdvert(std::shared_ptr<ZQHouseAd> advert, std::string savePath);

    std::optional<AdList> m_AdvertList;
    std::string m_XmlSrc;
    bool m_IsDownloadingNewXML = false;
    bool m_IsDownloadingImage = false;
    std::optional<std::vector<std::shared_ptr<ZQHouseAdSlot>>> m_AdSlots;
    AdList tempAds;
    std::size_t m_LastPictureTried = std::size_t(-1);  // so the first search starts at the top
};
