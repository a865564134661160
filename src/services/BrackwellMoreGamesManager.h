#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "menus/IMenu.h"
#include "services/houseads/ZQHouseAd.h"

namespace engine::ui {
class Button;
class ScrollArea;
}  // namespace engine::ui

// One entry of the more-games feed, as the feed writes it.
struct KXHouseAd {
    bool hd = false;
    bool active = false;
    bool defaultad = false;
    int updatetime = 0;
    float x = 0;
    float y = 0;
    std::string slotid;
    std::string adurl;
    std::string imgurl;
};

class MGJsonHelper final {
public:
    MGJsonHelper() = delete;
    // The entries under "slots"; an entry whose members have the wrong types is left out. Throws
    // std::runtime_error for text that is no object with a "slots" array.
    template <class T>
    static std::vector<T> FromJson(std::string_view json);
};

template <>
std::vector<KXHouseAd> MGJsonHelper::FromJson<KXHouseAd>(std::string_view json);

// The list of the publisher's other games, pushed by the main menu: a two-column grid of tiles,
// each opening its game's store page. The list comes from a JSON feed, fetched once and kept in
// HouseAds/ with the tiles' pictures; every later start reads it from there. It is its own feed
// manager: the loop that fetches it starts when the scene wakes the screen.
//
// A reply or a cache that does not read as the feed counts as none: it is neither kept nor
// counted as downloaded, so the next start asks again.
class BrackwellMoreGamesManager final : public IMenu {
public:
    static constexpr std::string_view kFeedPath = "/ad/71.json";
    static constexpr std::string_view kCacheFile = "HouseAds/moreGames.json";
    // Picture failures reported in the log once in this many, whatever the adverts.
    static constexpr int kFailuresPerReport = 11;

    void Show() override;
    void BackButtonOnClick();
    void ScrollUp();
    void ScrollDown();

    void GetMoreGames(bool force);
    void AdvertImageDownloaded(const std::string& slotId) { advertImageDownloaded.Invoke(slotId); }

    // Adverts whose package is this are left out: the game's own id, unless the scene sets one.
    std::string packageName;
    // Scene-set: the first tile's template and every other tile's, their parent, the buttons
    // and the scroll area.
    engine::Template houseAdTemplate;
    engine::Template houseAdTemplateNew;
    engine::Handle<engine::GameObject> adParent;
    engine::Handle<engine::ui::Button> Back;
    engine::Handle<engine::ui::Button> UpArrow;
    engine::Handle<engine::ui::Button> DownArrow;
    engine::Handle<engine::ui::ScrollArea> scroll;

    // The adverts shown, in feed order.
    std::vector<std::shared_ptr<ZQHouseAd>> adverts;
    std::vector<KXHouseAd> m_AdList;
    std::vector<KXHouseAd> tempAdList;
    int numberOfGames = 0;
    engine::Handle<engine::GameObject> houseAd;  // the tile made last
    float adPosX = 0;
    float adPosY = 0;
    float lastY = 5;

    bool downloadedJson = false;
    bool cacheExists = false;
    std::string adString;
    bool isDownloadingNew = false;
    bool isDownloadingImg = false;
    int imgDownloadAttempts = 0;
    bool settingUp = false;  // a download has been started; the feed is asked for once
    bool gotImages = false;  // every advert of the list has its picture

    engine::Event<std::string> advertImageDownloaded;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LoadFromCache();
    void SetUp();
    void ShowArrows();
    std::shared_ptr<engine::Texture> GetLocalImage(const std::string& path) const;
    std::string FeedAddress() const;
    engine::Routine PeriodicallyTryGettingJSON();
    engine::Routine DownloadFromServer();
    engine::Routine DownloadJSON(std::string fileName);
    engine::Routine DownloadImageForAdvert(std::shared_ptr<ZQHouseAd> advert);
    engine::Routine DownloadImageToAd(std::shared_ptr<ZQHouseAd> advert, std::string savePath);
    void StartPictures();

    bool m_SetUp = false;
    std::size_t m_LastPictureTried = std::size_t(-1);
};

// One tile of the more-games grid: shows its advert's picture and opens its store page.
class BrackwellMoreGamesRenderer final : public engine::Component {
public:
    void SetAdvert(std::shared_ptr<ZQHouseAd> ad);
    void Click();

    std::string slotName;
    std::shared_ptr<ZQHouseAd> advert;

protected:
    void Start() override;
    void OnEnable() override;
};
