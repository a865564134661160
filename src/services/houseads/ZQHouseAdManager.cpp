/*
 * Keeps one list of adverts, filled from the cached feed and then from the server, and answers
 * lookups from it. GetXMLFromServer reads the cache first, so adverts can be there before a
 * download or without one. A successful download replaces the feed text and the cache file, and is
 * then merged into the list. Update fetches missing pictures from that list one at a time. Lookups
 * group the list into kept slots, which are dropped at the end of a download run and built again
 * on demand.
 */
#include "services/houseads/ZQHouseAdManager.h"

#include <algorithm>
#include <charconv>

#include <pugixml.hpp>

#include "core/ZQDebug.h"
#include "engine/Systems.h"
#include "engine/core/Time.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/WebClient.h"
#include "save/CalendarText.h"

using Manager = PluginInterface::ZQHouseAdManager;

namespace {

constexpr const char* kCountryHeader = "IP_COUNTRY";
constexpr const char* kFeedSuffix = "/true";
// A moment for the rest of the start to settle before the feed goes out.
constexpr double kDownloadDelay = 2;

// A whole number or a number with a point; empty text reads as 0, anything else not at all.
template <class T>
std::optional<T> Number(const pugi::xml_attribute& attribute) {
    const std::string_view text = attribute.value();
    if (text.empty()) return T{0};
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12" reads as 12, while "12a" is refused, and so is "0.5"
    // for an int. A value too large for the type is refused too.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// One "ad" element, or nothing when it lacks "updatetime", "x" or "y", or they are not numbers.
std::shared_ptr<ZQHouseAd> ReadAdvert(const pugi::xml_node& node) {
    const pugi::xml_attribute update = node.attribute("updatetime");
    const pugi::xml_attribute x = node.attribute("x");
    const pugi::xml_attribute y = node.attribute("y");
    // On an attribute, empty() means that it is absent. One that is present with empty text passes
    // here and reads as 0.
    if (update.empty() || x.empty() || y.empty()) return nullptr;
    const std::optional<int> updateTime = Number<int>(update);
    const std::optional<float> across = Number<float>(x);
    const std::optional<float> up = Number<float>(y);
    if (!updateTime || !across || !up) return nullptr;
    auto ad = std::make_shared<ZQHouseAd>();
    ad->updateTime = *updateTime;
    ad->x = *across;
    ad->y = *up;
    ad->slotId = node.attribute("slotid").value();
    ad->adURL = node.attribute("adurl").value();
    ad->imageURL = node.attribute("imgurl").value();
    ad->HD = std::string_view{node.attribute("hd").value()} == "true";
    ad->active = std::string_view{node.attribute("active").value()} == "1";
    // Asked once, when the advert is read; the lookups use this stored answer.
    ad->gameInstalled = KXCheckInstalledPackages::CheckInstalledPackage(ad->adURL);
    return ad;
}

platform::PreferenceStore& Prefs() { return platform::PreferenceStore::Shared(); }

}  // namespace

std::string HouseAdUrls::GetUrlForCurrentPlatform() {
    return PluginInterface::GetKey("HouseAds/AndroidLink");
}

void Manager::GetXMLFromServer(bool force) {
    LoadXmlFromCache();
    // Forcing skips both the age and the address test; the routine itself copes with an empty
    // address.
    if (force || (RequiresXmlUpdate() && !HouseAdUrls::GetUrlForCurrentPlatform().empty()))
        StartRoutine(DownloadXmlFromServer());
}

bool Manager::RequiresXmlUpdate() const {
    const std::string stored = Prefs().GetString(kTimeOfLastUpdate);
    if (stored.empty()) return true;
    const auto last = CalendarText::Parse(stored);
    if (!last) return true;
    // With a download stored at 10:00, this is false at 10:59 and true from 11:00 on.
    return engine::Time::Calendar() - *last >= std::chrono::minutes{MINUTES_BEFORE_XML_REFRESH};
}

// Finds "ad" elements at any depth. A readable document without adverts gives an empty list, which
// is different from no result: callers treat only the latter as a bad feed.
std::optional<Manager::AdList> Manager::ReadFeed(std::string_view xml) {
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size())) return std::nullopt;
    AdList ads;
    for (const pugi::xpath_node& found : document.select_nodes("//ad")) {
        if (auto ad = ReadAdvert(found.node()))
            ads.push_back(std::move(ad));
        else
            Log::Warning("ZQHouseAdManager: an advert of slot '{}' is incomplete and is left out",
                         found.node().attribute("slotid").value());
    }
    return ads;
}

// Merges by slot id. A known advert with the same version is kept, along with the picture it has
// already loaded; a different version replaces it with a new object that has no picture yet, so
// Update fetches one. Adverts that the new feed no longer names stay in the list. The list is
// created even if the text does not read, because LoadXmlFromCache dereferences it straight
// afterwards.
void Manager::ParseXmlFile() {
    std::optional<AdList> parsed = ReadFeed(m_XmlSrc);
    if (!m_AdvertList) m_AdvertList.emplace();
    if (!parsed) return;
    for (std::shared_ptr<ZQHouseAd>& ad : *parsed) {
        const auto same = std::ranges::find_if(
            *m_AdvertList, [&](const auto& known) { return known->slotId == ad->slotId; });
        if (same == m_AdvertList->end())
            m_AdvertList->push_back(std::move(ad));
        else if ((*same)->updateTime != ad->updateTime)
            *same = std::move(ad);
    }
}

void Manager::LoadXmlFromCache() {
    if (const std::optional<std::string> cached = platform::DataFolder::ReadFile(kCacheFile)) {
        std::string text = HouseAdCache::AsAscii(*cached);
        // Read once as a trial, so that a damaged cache file cannot displace feed text already
        // held.
        if (ReadFeed(text))
            m_XmlSrc = std::move(text);
        else
            Log::Warning("ZQHouseAdManager: the cached feed does not read and counts as missing");
    }
    if (m_XmlSrc.empty()) {
        Log::Info("ZQHouseAdManager: XML Cache Not Found");
        return;
    }
    ParseXmlFile();
    AdvertDataUpdated();
    for (const std::shared_ptr<ZQHouseAd>& ad : *m_AdvertList) {
        ad->image = GetLocalImage(HouseAdCache::PicturePath(ad->slotId, ad->updateTime));
        // Raised for each advert whether or not a cached picture was found, so listeners must
        // check the image.
        AdvertImageDownloaded(ad->slotId);
    }
}

std::shared_ptr<engine::Texture> Manager::GetLocalImage(const std::string& path) const {
    // A missing file is normal before the first download and is not logged; only a file that
    // exists but does not load is an error.
    if (!platform::DataFolder::Exists(path)) return nullptr;
    auto picture = HouseAdCache::LoadPicture(path);
    if (!picture) Log::Error("ZQHouseAdManager.GetLocalImage() - Error loading image: {}", path);
    return picture;
}

engine::Routine Manager::DownloadXmlFromServer() {
    if (m_IsDownloadingNewXML) co_return;
    // Set before the first wait, so a second call during the delay ends at the test above. It also
    // keeps Update from starting pictures until the merge is done.
    m_IsDownloadingNewXML = true;
    AWAIT(engine::Wait(kDownloadDelay));
    const std::string address = HouseAdUrls::GetUrlForCurrentPlatform();
    if (address.empty())
        // No address is a setting, not a failure: there are simply no house adverts.
        Log::Warning("ZQHouseAdManager: no house-advert address is set: no house adverts");
    else
        Log::Info("ZQHouseAdManager: the feed is at {}", address);
    if (!address.empty()) AWAIT(DownloadXML(address + kFeedSuffix));
    // After a failed download this can still be the cached text; adverts of an unchanged version
    // are then left as they are.
    if (!m_XmlSrc.empty())
        ParseXmlFile();
    else if (!address.empty())
        Log::Error("Advert XML source was empty! From link: {}{}", address, kFeedSuffix);
    // Slots built earlier may hold replaced adverts or lack new ones, so they are dropped after
    // the merge.
    m_AdSlots.emplace();
    m_IsDownloadingNewXML = false;
    // Comes last, so a listener sees the merged list and may start another download. It is raised
    // after a failed download as well.
    OnAdsFetched.Invoke();
}

engine::Routine Manager::DownloadXML(std::string xmlURL) {
    if (xmlURL.empty() || xmlURL == kFeedSuffix) {
        Log::Error("ZQHouseAdManager: Xml download string was empty");
        co_return;
    }
    std::shared_ptr<platform::WebRequest> request = engine::Systems::Web().Get(xmlURL);
    AWAIT(engine::WaitUntil([request] { return request->IsDone(); }));
    if (!request->Succeeded()) {
        Log::Error("Xml Download Error({}): {}", xmlURL, request->Error());
        co_return;
    }
    std::string text = HouseAdCache::AsAscii(request->Text());
    if (!ReadFeed(text)) {
        Log::Error("Xml Download Error({}): the reply is no XML document", xmlURL);
        co_return;
    }
    // Reached only by a reply that reads as XML. Any earlier exit leaves the text, the cache file
    // and the stored time untouched, so the next request still sees the feed as due.
    m_XmlSrc = std::move(text);
    for (const auto& [name, value] : request->Headers())
        if (name == kCountryHeader) m_CountryCode = value;
    downloaded = true;
    Prefs().SetString(kTimeOfLastUpdate, CalendarText::Format(engine::Time::Calendar()));
    Prefs().Flush();
    platform::DataFolder::CreateFolder(HouseAdCache::kFolder);
    platform::DataFolder::WriteFile(kCacheFile, m_XmlSrc);
    AdvertDataUpdated();
}

void Manager::Update() {
    if (m_IsDownloadingNewXML || m_IsDownloadingImage || !m_AdvertList) return;
    // The search starts after the advert tried last, so a picture that keeps failing is tried
    // again in its turn and never holds up the pictures after it.
    const std::size_t count = m_AdvertList->size();
    for (std::size_t step = 1; step <= count; ++step) {
        // With three adverts and 1 tried last, the order is 2, 0, 1. The starting value wraps
        // round to 0 at the first step.
        const std::size_t index = (m_LastPictureTried + step) % count;
        const std::shared_ptr<ZQHouseAd>& ad = (*m_AdvertList)[index];
        if (!ad->active || ad->image || !HouseAdCache::IsWebAddress(ad->imageURL)) continue;
        m_LastPictureTried = index;
        StartRoutine(DownloadImageForAdvert(ad));
        return;
    }
}

engine::Routine Manager::DownloadImageForAdvert(std::shared_ptr<ZQHouseAd> advert) {
    // Tested again here, so a routine started while another is busy ends without touching the
    // flag.
    if (m_IsDownloadingImage || !advert->active || advert->image) co_return;
    m_IsDownloadingImage = true;
    const std::string path = HouseAdCache::PicturePath(advert->slotId, advert->updateTime);
    if (auto cached = GetLocalImage(path)) {
        advert->image = std::move(cached);
        m_IsDownloadingImage = false;
        co_return;
    }
    AWAIT(DownloadImageToAdvert(advert, path));
    m_IsDownloadingImage = false;
}

engine::Routine Manager::DownloadImageToAdvert(std::shared_ptr<ZQHouseAd> advert,
                                               std::string savePath) {
    std::shared_ptr<engine::Texture> picture;
    std::string error;
    AWAIT(HouseAdCache::DownloadPicture(advert->imageURL, picture, error));
    if (!picture) {
        Log::Error("Image Download error: {}", error);
        co_return;
    }
    // The picture is in place before the event is raised, so listeners can show it at once. After
    // a failure the image stays null, and Update comes back to this advert in its turn.
    advert->image = picture;
    HouseAdCache::SavePicture(savePath, *picture);
    AdvertImageDownloaded(advert->slotId);
}

// Kept slots are found by exact name, while adverts match when their slot id contains it. The
// first lookup with no slot list yet only creates the list and returns an empty slot that is not
// kept; a later lookup of that name builds it.
std::shared_ptr<ZQHouseAdSlot> Manager::GetAdsWithSlotID(std::string_view slot) {
    auto fresh = std::make_shared<ZQHouseAdSlot>(std::string{slot});
    if (!m_AdSlots) {
        m_AdSlots.emplace();
        return fresh;
    }
    for (const auto& kept : *m_AdSlots)
        if (kept->Name == slot) return kept;
    if (!m_AdvertList) {
        m_AdSlots->push_back(fresh);
        return fresh;
    }
    const auto matches = [&](const std::shared_ptr<ZQHouseAd>& ad) {
        return ad->slotId.find(slot) != std::string::npos;
    };
    tempAds.clear();
    for (const auto& ad : *m_AdvertList)
        if (matches(ad) && !ad->gameInstalled) tempAds.push_back(ad);
    // Adverts for installed games are used only when every match is installed. If A is installed
    // and B and C are not, the slot gets B and C, which the reversal below hands out as C, then B.
    const bool notInstalled = !tempAds.empty();
    for (const auto& ad : notInstalled ? tempAds : *m_AdvertList) {
        if (!matches(ad)) continue;
        ZQDebug::Log(
            std::string{notInstalled ? "HOUSEADS - TempAds: = " : "HOUSEADS - AllAds: = "} +
            ad->adURL);
        fresh->AddAdvert(ad);
    }
    fresh->Reverse();
    m_AdSlots->push_back(fresh);
    return fresh;
}

std::shared_ptr<ZQHouseAd> Manager::GetAdFromSlot(std::string_view slot, AdvertType adType) {
    return GetAdsWithSlotID(slot)->GetNextAdvert(adType);
}

std::shared_ptr<ZQHouseAd> Manager::GetAdvertAtSlot(std::string_view slot, bool allowNullImage) {
    if (m_AdvertList) {
        for (const auto& ad : *m_AdvertList) {
            if (ad->slotId.find(slot) == std::string::npos) continue;
            // The first match decides: if its picture is missing, later matches are not tried. The
            // rotation is not moved.
            if (ad->image || allowNullImage) return ad;
            Log::Info(
                "ZQHouseAdManager: ZQHouseAd slot found for id '{}' but no image has "
                "downloaded yet.",
                slot);
            return nullptr;
        }
    }
    Log::Info("ZQHouseManager: Failed to find a matching ZQHouseAd slot for Id '{}'.", slot);
    return nullptr;
}
