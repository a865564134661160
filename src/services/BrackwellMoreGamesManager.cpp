/*
 * Reads the feed of other games, lays its entries out as tiles and collects their pictures, all
 * driven by one loop that Awake starts. Until the list is in, a pass goes through GetMoreGames,
 * which tries the cached copy and then the network; after that, passes go through StartPictures.
 * Both sources leave their text in adString, and SetUp turns it into adverts and tiles a single
 * time. The routines overlap in time and coordinate through flags such as downloadedJson,
 * cacheExists, settingUp and isDownloadingImg, so the order in which these are set matters.
 */
#include "services/BrackwellMoreGamesManager.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/InternetConnectionHandler.h"
#include "engine/Systems.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Button.h"
#include "engine/ui/items/ScrollArea.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/DataFolder.h"
#include "platform/Log.h"
#include "platform/WebClient.h"
#include "services/PluginInterface.h"

namespace {

using Json = nlohmann::json;

// Seconds between passes of the loop, and before the one download of the feed.
constexpr double kPass = 1;
constexpr double kDownloadDelay = 2;
// The grid: two columns, a row every six units going down from the first.
constexpr float kRowStep = 6;
constexpr float kLeftColumn = -3;
constexpr float kRightColumn = 3;
// The arrows move the content two units, only between these heights of it.
constexpr float kArrowStep = 2;
constexpr float kScrollUpFrom = 17;
constexpr float kScrollDownTo = 2;

// False only for a value of the wrong type. A member that is absent or null counts as read and
// leaves `into` at its default, so a feed entry may omit whatever it does not need.
template <class T>
bool Read(const Json& entry, const char* name, T& into) {
    const auto member = entry.find(name);
    if (member == entry.end() || member->is_null()) return true;
    // Tested before the integral case because bool is an integral type too: there, true would fail
    // is_number_integer and the entry would be lost.
    if constexpr (std::is_same_v<T, bool>) {
        if (!member->is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!member->is_string()) return false;
    } else if constexpr (std::is_integral_v<T>) {
        if (!member->is_number_integer()) return false;
    } else {
        // Whole numbers pass here as well, so an x of 3 reads as 3.0, while 2.5 for the integer
        // updatetime rejects its entry.
        if (!member->is_number()) return false;
    }
    into = member->get<T>();
    return true;
}

bool Online() { return InternetConnectionHandler::HasInternet(); }

// Does a full parse and drops the result, so a text accepted here is one that SetUp can read. An
// empty "slots" array passes; a bad entry does not fail the text, but its warning is logged on
// every parse.
bool ReadsAsFeed(std::string_view text) {
    try {
        MGJsonHelper::FromJson<KXHouseAd>(text);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace

template <>
std::vector<KXHouseAd> MGJsonHelper::FromJson<KXHouseAd>(std::string_view json) {
    Json document;
    // The library's exceptions do not derive from std::runtime_error, which is all the callers
    // catch, so they are translated here.
    try {
        document = Json::parse(json);
    } catch (const Json::exception& e) {
        throw std::runtime_error{e.what()};
    }
    const auto slots = document.is_object() ? document.find("slots") : document.end();
    // The array test must come last: it dereferences the iterator, which is valid only once the
    // first two tests have passed.
    if (!document.is_object() || slots == document.end() || !slots->is_array())
        throw std::runtime_error{"the feed has no \"slots\" list"};
    std::vector<KXHouseAd> ads;
    for (const Json& entry : *slots) {
        KXHouseAd ad;
        // The chain stops at the first member that does not fit, leaving the record half filled;
        // it is then dropped whole.
        const bool whole =
            entry.is_object() && Read(entry, "hd", ad.hd) && Read(entry, "active", ad.active) &&
            Read(entry, "defaultad", ad.defaultad) && Read(entry, "updatetime", ad.updatetime) &&
            Read(entry, "x", ad.x) && Read(entry, "y", ad.y) && Read(entry, "slotid", ad.slotid) &&
            Read(entry, "adurl", ad.adurl) && Read(entry, "imgurl", ad.imgurl);
        if (whole)
            ads.push_back(std::move(ad));
        else
            Log::Warning("KXMGManager: an entry of the games list does not read and is left out");
    }
    return ads;
}

// ---- the screen

void BrackwellMoreGamesManager::Awake() {
    if (packageName.empty()) packageName = PluginInterface::GetPackageName();
    StartRoutine(PeriodicallyTryGettingJSON());
}

void BrackwellMoreGamesManager::Start() {
    if (Back) Back->OnClick.Subscribe(*this, [this] { BackButtonOnClick(); });
    if (UpArrow) UpArrow->OnClick.Subscribe(*this, [this] { ScrollUp(); });
    if (DownArrow) DownArrow->OnClick.Subscribe(*this, [this] { ScrollDown(); });
}

void BrackwellMoreGamesManager::Update() {
    // all_of is true for an empty range. Without this return gotImages would be set before any
    // list arrived, and the loop would then never ask for the feed.
    if (adverts.empty()) return;
    gotImages = std::ranges::all_of(adverts, [](const auto& ad) { return ad->image != nullptr; });
}

void BrackwellMoreGamesManager::Show() {
    IMenu::Show();
    platform::Analytics::LogScreen("MoreGames", "MenuMoreGames");
    ShowArrows();
}

// Arrows that could move nothing would only look broken: they show while the list is longer
// than its window.
void BrackwellMoreGamesManager::ShowArrows() {
    // A screen without a scroll area counts as short, so its arrows are hidden.
    const bool longer = scroll && scroll->MaxPosition() > 0;
    for (engine::ui::Button* arrow : {UpArrow.Get(), DownArrow.Get()})
        if (arrow && arrow->Owner().ActiveSelf() != longer) arrow->Owner().SetActive(longer);
}

void BrackwellMoreGamesManager::BackButtonOnClick() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->PopMenu();
}

void BrackwellMoreGamesManager::ScrollUp() {
    if (!adParent) return;
    engine::Transform& content = adParent->GetTransform();
    if (content.LocalPosition().y >= kScrollUpFrom)
        content.SetPosition(content.Position() - engine::Vec3{0, kArrowStep, 0});
}

void BrackwellMoreGamesManager::ScrollDown() {
    if (!adParent) return;
    engine::Transform& content = adParent->GetTransform();
    if (content.LocalPosition().y <= kScrollDownTo)
        content.SetPosition(content.Position() + engine::Vec3{0, kArrowStep, 0});
}

// ---- the feed

std::string BrackwellMoreGamesManager::FeedAddress() const {
    const std::string host = PluginInterface::GetKey("MoreGames/Host");
    return host.empty() ? std::string{} : host + std::string{kFeedPath};
}

// Ends for good once every picture is in. Until settingUp is raised, each pass calls GetMoreGames
// again, so the cache file may be looked for several times while the first download still sits out
// its delay.
engine::Routine BrackwellMoreGamesManager::PeriodicallyTryGettingJSON() {
    Log::Info("KXMGManager: gotAds = {}", downloadedJson);
    Log::Info("KXMGManager: gotImages = {}", gotImages);
    for (;;) {
        if (downloadedJson) {
            if (gotImages) co_return;
            StartPictures();
        } else if (!gotImages && Online() && !settingUp) {
            GetMoreGames(true);
        }
        AWAIT(engine::Wait(kPass));
    }
}

// One pass: the adverts still without a picture, each in its turn, from the one after the advert
// tried last, so a picture that keeps failing never holds up the others. The first that needs a
// download marks it at once, so a pass starts one download at most.
void BrackwellMoreGamesManager::StartPictures() {
    // The list can count as downloaded a moment before SetUp has filled the adverts; with a count
    // of 0 the loop body never runs, so the remainder below never divides by zero.
    const std::size_t count = adverts.size();
    for (std::size_t step = 1; step <= count; ++step) {
        // m_LastPictureTried starts as the largest size_t, so adding the first step of 1 wraps
        // round to 0 and the first advert leads. With three adverts and number 2 tried last, (2 +
        // 1) % 3 leads back to 0.
        const std::size_t index = (m_LastPictureTried + step) % count;
        const std::shared_ptr<ZQHouseAd>& ad = adverts[index];
        if (ad->image || isDownloadingImg) continue;
        m_LastPictureTried = index;
        StartRoutine(DownloadImageForAdvert(ad));
    }
}

void BrackwellMoreGamesManager::GetMoreGames(bool force) {
    // The cache has to be tried first: it sets cacheExists, on which DownloadFromServer returns
    // without touching the network.
    LoadFromCache();
    if (force) StartRoutine(DownloadFromServer());
}

void BrackwellMoreGamesManager::LoadFromCache() {
    if (const std::optional<std::string> cached = platform::DataFolder::ReadFile(kCacheFile)) {
        if (ReadsAsFeed(*cached))
            adString = *cached;
        else
            Log::Warning("KXMGManager: the cached games list does not read and counts as missing");
    }
    // Tests the text held rather than the file read, so a list already in memory from an earlier
    // download also counts.
    if (adString.empty()) {
        Log::Info("KXMGManager: JSON Cache Not Found");
        return;
    }
    downloadedJson = true;
    cacheExists = true;
    SetUp();
    for (const std::shared_ptr<ZQHouseAd>& ad : adverts) {
        // Null when the picture is not on disk; the loop's later passes then fetch it. The event
        // below goes out for every advert either way.
        ad->image = GetLocalImage(HouseAdCache::PicturePath(ad->slotId, ad->updateTime));
        AdvertImageDownloaded(ad->slotId);
    }
}

engine::Routine BrackwellMoreGamesManager::DownloadFromServer() {
    if (cacheExists || isDownloadingNew) co_return;
    // Raised before the first wait, so the call from the next pass, one second into the two-second
    // delay, returns at once. Both exits below must lower it again.
    isDownloadingNew = true;
    AWAIT(engine::Wait(kDownloadDelay));
    const std::string address = FeedAddress();
    // No address is a setting, not a failure: the list simply stays away. Said once a start,
    // though the list is asked for again and again.
    if (address.empty()) {
        static bool told = false;
        if (!std::exchange(told, true))
            Log::Warning("KXMGManager: no games list address is set: no more games");
        isDownloadingNew = false;
        co_return;
    }
    // settingUp stays raised even when the download fails, which is what stops the loop from
    // asking again during this run.
    if (!settingUp) {
        settingUp = true;
        AWAIT(DownloadJSON(address));
    }
    if (!adString.empty())
        SetUp();
    else
        Log::Error("KXMGManager: JSON Source was empty! From link: {}", address);
    isDownloadingNew = false;
}

engine::Routine BrackwellMoreGamesManager::DownloadJSON(std::string fileName) {
    if (fileName.empty()) {
        Log::Error("KXMGManager: Json download string was empty");
        co_return;
    }
    // The lambda holds its own share of the request, which keeps it alive for as long as the wait
    // polls it.
    std::shared_ptr<platform::WebRequest> request = engine::Systems::Web().Get(fileName);
    AWAIT(engine::WaitUntil([request] { return request->IsDone(); }));
    // Leaves adString empty; DownloadFromServer reports that as the failure.
    if (!request->Succeeded()) co_return;
    std::string text{request->Text()};
    // Checked before any flag or file is written, so a bad reply, such as an error page, is never
    // cached.
    if (!ReadsAsFeed(text)) {
        Log::Error("KXMGManager: the reply from {} is no games list", fileName);
        co_return;
    }
    downloadedJson = true;
    adString = std::move(text);
    Log::Info("JSON = {}", adString);
    platform::DataFolder::CreateFolder(HouseAdCache::kFolder);
    platform::DataFolder::WriteFile(kCacheFile, adString);
}

void BrackwellMoreGamesManager::SetUp() {
    // A second run would append the same adverts and tiles again, since neither list is cleared.
    if (m_SetUp) return;
    m_SetUp = true;
    Log::Info("AD STRING: - : {}", adString);
    try {
        m_AdList = MGJsonHelper::FromJson<KXHouseAd>(adString);
    } catch (const std::runtime_error& e) {
        Log::Error("KXMGManager: the games list does not read: {}", e.what());
        m_AdList.clear();
    }
    // Counted before the filter below, so it includes the game's own entry when the feed has one.
    numberOfGames = int(m_AdList.size());
    // Filtering into a list of its own lets the layout index count kept entries only, so the
    // game's own entry leaves no gap in the grid.
    for (const KXHouseAd& record : m_AdList)
        if (record.adurl != packageName) tempAdList.push_back(record);
    for (std::size_t i = 0; i < tempAdList.size(); ++i) {
        const KXHouseAd& record = tempAdList[i];
        auto ad = std::make_shared<ZQHouseAd>(ZQHouseAd{.HD = record.hd,
                                                        .active = record.active,
                                                        .defaultAd = record.defaultad,
                                                        .updateTime = record.updatetime,
                                                        .x = record.x,
                                                        .y = record.y,
                                                        .slotId = record.slotid,
                                                        .adURL = record.adurl,
                                                        .imageURL = record.imgurl});
        adverts.push_back(ad);
        const engine::Template& recipe = i == 0 ? houseAdTemplateNew : houseAdTemplate;
        // Without a template the advert has no tile but stays in the list, so its picture is still
        // fetched and waited for.
        if (!recipe) continue;
        engine::Transform* parent = adParent ? &adParent->GetTransform() : nullptr;
        engine::GameObject& tile = recipe.Instantiate(parent);
        houseAd = &tile;
        // Even indices open a row and odd ones fill its right side. lastY starts at 5, so tiles 0
        // and 1 stand at (-3, -1) and (3, -1), and tile 2 at (-3, -7).
        if (i % 2 == 0) {
            lastY -= kRowStep;
            adPosY = lastY;
            adPosX = kLeftColumn;
        } else {
            adPosX = kRightColumn;
        }
        tile.GetTransform().SetLocalPosition({adPosX, adPosY, 0});
        if (auto* renderer = tile.GetComponentInChildren<BrackwellMoreGamesRenderer>(true)) {
            renderer->advert = ad;
            renderer->slotName = ad->slotId;
        }
    }
    // The content reaches from its top to a row's height below the last row of tiles.
    if (adParent)
        if (auto* content = adParent->GetComponent<engine::ui::RectTransform>()) {
            const engine::Vec2 size = content->Size();
            // Only ever grows the content: with three or four tiles lastY is -7, which asks for a
            // height of 6 + 7 = 13.
            content->SetSize({size.x, std::max(size.y, kRowStep - lastY)});
        }
    // Must follow the resize, because the content's height decides whether there is anything to
    // scroll.
    ShowArrows();
}

// Null both for a missing file and for one that does not load; only the second is logged. Either
// way DownloadImageForAdvert goes on to the network.
std::shared_ptr<engine::Texture> BrackwellMoreGamesManager::GetLocalImage(
    const std::string& path) const {
    if (!platform::DataFolder::Exists(path)) return nullptr;
    auto picture = HouseAdCache::LoadPicture(path);
    if (!picture)
        Log::Error("KXMGManager: KXMGManager.GetLocalImage() - Error loading image: {}", path);
    return picture;
}

engine::Routine BrackwellMoreGamesManager::DownloadImageForAdvert(
    std::shared_ptr<ZQHouseAd> advert) {
    // An inactive advert leaves before the flag is raised, so it does not keep the same pass from
    // starting another.
    if (isDownloadingImg || !advert->active || advert->image) co_return;
    isDownloadingImg = true;
    const std::string path = HouseAdCache::PicturePath(advert->slotId, advert->updateTime);
    if (auto cached = GetLocalImage(path)) {
        advert->image = std::move(cached);
    } else if (HouseAdCache::IsWebAddress(advert->imageURL)) {
        Log::Info("KXMGManager: Download Images = {}", advert->adURL);
        AWAIT(DownloadImageToAd(advert, path));
    }
    // Reached after a failed download too, since the co_return in DownloadImageToAd ends only that
    // inner routine. If the flag stayed up, no further picture would start.
    isDownloadingImg = false;
}

engine::Routine BrackwellMoreGamesManager::DownloadImageToAd(std::shared_ptr<ZQHouseAd> advert,
                                                             std::string savePath) {
    std::shared_ptr<engine::Texture> picture;
    std::string error;
    AWAIT(HouseAdCache::DownloadPicture(advert->imageURL, picture, error));
    if (!picture) {
        Log::Info("KXMGManager: imgDownloadAttempts = {}", imgDownloadAttempts);
        // The eleventh failure brings the count to 11, logs the error and starts again from 0.
        // Successes do not reset the count.
        if (++imgDownloadAttempts >= kFailuresPerReport) {
            Log::Error("KXMGManager: Image Download Error: {}", error);
            imgDownloadAttempts = 0;
        }
        co_return;
    }
    // Set before saving, so the picture is available in this run whatever becomes of the file.
    advert->image = picture;
    HouseAdCache::SavePicture(savePath, *picture);
}

// ---- a tile

void BrackwellMoreGamesRenderer::SetAdvert(std::shared_ptr<ZQHouseAd> ad) {
    advert = std::move(ad);
    slotName = advert ? advert->slotId : std::string{};
}

void BrackwellMoreGamesRenderer::Start() {
    if (auto* button = Owner().GetComponentInChildren<engine::ui::Button>(true))
        button->OnClick.Subscribe(*this, [this] { Click(); });
}

void BrackwellMoreGamesRenderer::OnEnable() {
    // A tile enabled before its picture has arrived is left as its template made it.
    if (advert && advert->image) ShowHouseAdPicture(Owner(), advert->image);
}

void BrackwellMoreGamesRenderer::Click() {
    Log::Info("MORE GAMES CLICKED");
    if (!advert) return;
    platform::Analytics::LogEvent("More_Games", "Clicked", advert->slotId);
    advert->AdvertPressed();
}
