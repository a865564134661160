/*
 * Acts out banner, interstitial and rewarded adverts with pictures shipped beside the program.
 * Calls on an advert change its Slot and schedule its events, which one worker thread delivers
 * after a delay, in order of their due time. The State is shared by this object, its adverts and
 * the worker, so it lives until the last of them lets go. While a full-screen advert covers the
 * game, WhileCovering has to be called to grant the reward and close it, and Layers gives the
 * rectangles to draw, back to front.
 */
#include "platform/LocalAdverts.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <glm/common.hpp>

#include "platform/Clock.h"
#include "platform/Image.h"
#include "platform/Program.h"

namespace platform {
namespace {

using SteadyClock = std::chrono::steady_clock;

// An anchored adaptive banner in portrait keeps the classic 320 by 50 shape at the screen's width.
constexpr float kBannerAspect = 50.0f / 320.0f;
// The close button's side, as a share of the screen's shorter side, and its margin from the
// corner.
constexpr float kCloseShare = 0.11f;
constexpr float kCloseMargin = 0.3f;  // of the button's side
// A finger misses a small corner button easily; taps this much beyond its edge still close.
constexpr float kCloseSlop = 0.5f;        // of the button's side
constexpr float kProgressShare = 0.012f;  // the video's progress bar, of the screen's height
constexpr int kMaxCreatives = 9;          // Banner1 ... Banner9, and so on
constexpr const char* kReward = "Reward";
constexpr double kRewardAmount = 1;

constexpr glm::vec4 kBackdrop{0.99f, 0.93f, 0.80f, 1};      // behind a creative that does not fill
constexpr glm::vec4 kProgressColor{1.0f, 0.56f, 0.23f, 1};  // the video's bar

std::string_view CreativeStem(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "Banner";
        case AdFormat::Interstitial:
            return "Interstitial";
        case AdFormat::Rewarded:
            return "Video";
    }
    // Reached only by a value outside the enumeration.
    return "Banner";
}

std::shared_ptr<const Image> LoadShipped(const std::string& name) {
    for (const std::filesystem::path& folder : Program::ShippedDataFolders()) {
        const std::filesystem::path file = folder / "Adverts" / (name + ".png");
        if (!std::filesystem::exists(file)) continue;
        // A file that does not load is passed over, and the next folder gets its chance.
        if (auto image = Image::Load(file)) return std::make_shared<const Image>(std::move(*image));
    }
    return nullptr;
}

// The shipped pictures, read on first use: the creatives of each format in turn, the close
// button, the countdown's digits and the reward's ribbon.
class Creatives {
public:
    // The serial picks the picture, so an advert shows the same one each time it is drawn. With
    // three pictures, serial 7 gives index 1, the second.
    std::shared_ptr<const Image> Creative(AdFormat format, int serial) {
        std::vector<std::shared_ptr<const Image>>& list = m_Creatives[format];
        if (list.empty()) {
            for (int i = 1; i <= kMaxCreatives; ++i) {
                auto image = LoadShipped(fmt::format("{}{}", CreativeStem(format), i));
                // The numbering must have no gaps: with Banner1, Banner2 and Banner4 on disk, the
                // fourth is never read.
                if (!image) break;
                list.push_back(std::move(image));
            }
            // A null entry stands for no pictures at all. It keeps the remainder below from
            // dividing by zero and the disk from being searched again on every call.
            if (list.empty()) list.push_back(nullptr);
        }
        return list[std::size_t(serial) % list.size()];
    }

    std::shared_ptr<const Image> Named(const std::string& name) {
        auto it = m_Named.find(name);
        // A missing picture is remembered as null too, so it is looked for only once.
        if (it == m_Named.end()) it = m_Named.emplace(name, LoadShipped(name)).first;
        return it->second;
    }

private:
    std::map<AdFormat, std::vector<std::shared_ptr<const Image>>> m_Creatives;
    std::map<std::string, std::shared_ptr<const Image>> m_Named;
};

// The largest rectangle of the picture's shape that fits the area, centred in it.
AdvertLayer Fitted(std::shared_ptr<const Image> picture, glm::vec2 origin, glm::vec2 size) {
    // Without a usable picture the whole area becomes a plain rectangle, so the advert still shows
    // as something.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0)
        return {.Picture = nullptr, .Origin = origin, .Size = size, .Tint = kBackdrop};
    const glm::vec2 shape{float(picture->Width()), float(picture->Height())};
    // The tighter direction decides: a 100 by 200 picture in a 300 by 400 area is scaled by 2, not
    // 3, to 200 by 400, and moves 50 to the right to be centred.
    const float scale = std::min(size.x / shape.x, size.y / shape.y);
    const glm::vec2 fitted = shape * scale;
    return {
        .Picture = std::move(picture), .Origin = origin + (size - fitted) / 2.0f, .Size = fitted};
}

// The mean colour of a run of pixels along one edge of the picture: a row from the top, or a
// column from the left.
glm::vec4 EdgeColour(const Image& picture, bool row, int index) {
    const int count = row ? picture.Width() : picture.Height();
    glm::vec4 sum{0};
    const auto pixels = picture.Pixels();
    for (int i = 0; i < count; ++i) {
        const int x = row ? i : index;
        const int y = row ? index : i;
        // Pixels lie row after row from the top, with the channels of each side by side: x 3 in
        // row 2 of a picture 10 wide is pixel 23.
        const std::size_t at = (std::size_t(y) * std::size_t(picture.Width()) + std::size_t(x)) *
                               std::size_t(Image::kChannels);
        for (int channel = 0; channel < Image::kChannels; ++channel)
            sum[channel] += float(pixels[at + std::size_t(channel)]);
    }
    // Averages over the run and brings channel values of 0 to 255 into 0 to 1.
    glm::vec4 mean = sum / (float(count) * 255.0f);
    // The band is opaque even where the picture's edge is not.
    mean.a = 1;
    return mean;
}

// A full-screen creative on a screen of another shape leaves two bands beside it; each takes the
// colour of the creative's nearest edge, so the picture seems to run on to the screen's edges.
void AddEdgeBands(const AdvertLayer& creative, glm::vec2 whole, std::vector<AdvertLayer>& layers) {
    // Fitted drops pictures without width or height, so the edge rows and columns read below
    // exist.
    if (!creative.Picture) return;
    const Image& picture = *creative.Picture;
    const glm::vec2 below = creative.Origin;  // the picture's lower left corner, from the bottom
    const glm::vec2 above = whole - creative.Origin - creative.Size;
    // A fitted picture touches two opposite sides, so normally one pair of bands is needed. A 1080
    // by 1920 picture on a 1080 by 2400 screen leaves 240 pixels below and above; gaps under one
    // pixel are left out.
    if (below.y >= 1 || above.y >= 1) {
        // Screen y runs up while picture rows run down, so the lower band takes the picture's last
        // row and the upper band row 0.
        layers.push_back({.Origin = {0, 0},
                          .Size = {whole.x, below.y},
                          .Tint = EdgeColour(picture, true, picture.Height() - 1)});
        layers.push_back({.Origin = {0, whole.y - above.y},
                          .Size = {whole.x, above.y},
                          .Tint = EdgeColour(picture, true, 0)});
    }
    if (below.x >= 1 || above.x >= 1) {
        layers.push_back(
            {.Origin = {0, 0}, .Size = {below.x, whole.y}, .Tint = EdgeColour(picture, false, 0)});
        layers.push_back({.Origin = {whole.x - above.x, 0},
                          .Size = {above.x, whole.y},
                          .Tint = EdgeColour(picture, false, picture.Width() - 1)});
    }
}

// Of the screen's shorter side: a landscape window's button is as big as the same window turned
// portrait would show it, not a giant in its corner.
float CloseSide(glm::ivec2 screen) {
    // 1080 by 1920 and 1920 by 1080 both give 118.8, rounded to 119 pixels.
    return std::round(float(std::min(screen.x, screen.y)) * kCloseShare);
}

}  // namespace

// What the reporting thread and an advert share. The thread calls the events under the lock, so a
// destroyed advert's events can never run after its destructor has emptied them.
struct LocalAdverts::Slot {
    std::mutex Mutex;
    AdEvents Events;
    AdUnit Unit;
    int Serial = 0;  // which creative it shows
    // Atomic because the worker sets it while the main thread reads it without the slot's lock.
    std::atomic<bool> Loaded = false;
    // Main thread only.
    bool Visible = false;
    AdPlacement Placement = AdPlacement::Bottom;
    int Height = 0;  // banners, in pixels
};

// Mutex guards the members from Jobs to BannerHeight. It is not recursive, so nothing that locks
// it, such as Schedule or Fails, may be called while it is held.
struct LocalAdverts::State {
    mutable std::mutex Mutex;
    std::condition_variable Wake;
    // Keyed by due time; jobs with equal times keep the order in which they were added. Shortening
    // the delay can let a later report overtake: one made at 0 ms with a delay of 500 is due after
    // one made at 200 ms with a delay of 100.
    std::multimap<SteadyClock::time_point, std::function<void()>> Jobs;
    bool Stopping = false;
    // True while a job already taken from Jobs is still running, so that Idle does not answer too
    // early.
    bool Reporting = false;
    std::chrono::milliseconds Delay = kDefaultDelay;
    std::set<AdFormat> FailLoads;
    std::set<AdFormat> FailShows;
    std::vector<Request> Requests;
    int NextSerial = 0;
    // When set, replaces the height worked out from a banner's width.
    std::optional<int> BannerHeight;

    // Main thread only.
    std::vector<std::weak_ptr<Slot>> Banners;
    struct Cover {
        std::shared_ptr<Slot> Advert;
        double Started = 0;
        // Set when the reward is reported, so that it is reported once per showing.
        bool Rewarded = false;
    };
    std::optional<Cover> Covering;
    Creatives Pictures;

    void Schedule(std::function<void()> job) {
        {
            const std::scoped_lock lock{Mutex};
            // The delay is fixed here; changing it later does not move jobs already queued.
            Jobs.emplace(SteadyClock::now() + Delay, std::move(job));
        }
        Wake.notify_one();
    }

    template <class Call>
    void Report(const std::shared_ptr<Slot>& slot, Call call) {
        // The job holds the slot, which therefore outlives its advert if need be. The event runs
        // under the slot's lock, which the advert's destructor also takes, so an event must not
        // destroy its own advert.
        Schedule([slot, call = std::move(call)] {
            const std::scoped_lock lock{slot->Mutex};
            call(*slot);
        });
    }

    bool Fails(const std::set<AdFormat>& set, AdFormat format) const {
        const std::scoped_lock lock{Mutex};
        return set.contains(format);
    }

    void Run() {
        std::unique_lock lock{Mutex};
        // Every wait ends in a fresh look at Stopping and the first job, which covers false
        // wake-ups, a stop and a new job due earlier than the one waited for.
        while (!Stopping) {
            if (Jobs.empty()) {
                Wake.wait(lock);
                continue;
            }
            // A copy, not a reference: the lock is released during the wait, and the destructor
            // may clear Jobs meanwhile.
            const auto due = Jobs.begin()->first;
            if (due > SteadyClock::now()) {
                Wake.wait_until(lock, due);
                continue;
            }
            std::function<void()> job = std::move(Jobs.begin()->second);
            Jobs.erase(Jobs.begin());
            Reporting = true;
            // The job runs unlocked because its event may call back into here: loading the next
            // advert from Closed locks this mutex again.
            lock.unlock();
            job();
            lock.lock();
            Reporting = false;
        }
    }

    void EndCover() {
        // Needs a cover to be there. The slot is taken out before the cover is destroyed, and the
        // screen is free at once, while Closed arrives only after the delay.
        std::shared_ptr<Slot> advert = std::move(Covering->Advert);
        Covering.reset();
        Report(advert, [](Slot& slot) {
            if (slot.Events.Closed) slot.Events.Closed();
        });
    }
};

class LocalAdverts::LocalAdvert final : public Advert {
public:
    LocalAdvert(std::shared_ptr<State> state, std::shared_ptr<Slot> slot)
        : m_State(std::move(state)), m_Slot(std::move(slot)) {}

    ~LocalAdvert() override {
        {
            // Waits for an event that is running right now. Reports still queued find empty events
            // afterwards and call nothing.
            const std::scoped_lock lock{m_Slot->Mutex};
            m_Slot->Events = {};
        }
        m_Slot->Visible = false;
        // An advert destroyed while it covers the screen uncovers it, with no Closed event.
        if (m_State->Covering && m_State->Covering->Advert == m_Slot) m_State->Covering.reset();
    }

    void Load(const AdRequest& request) override {
        const AdFormat format = m_Slot->Unit.Format;
        {
            const std::scoped_lock lock{m_State->Mutex};
            // Recorded before the outcome is chosen, so loads that are made to fail are listed
            // too.
            m_State->Requests.push_back({format, m_Slot->Unit.Id, request});
        }
        // Whether the load fails is settled now, not when the report is delivered.
        if (m_State->Fails(m_State->FailLoads, format)) {
            m_State->Report(m_Slot, [](Slot& slot) {
                slot.Loaded = false;
                if (slot.Events.FailedToLoad) slot.Events.FailedToLoad("No fill");
            });
            return;
        }
        m_State->Report(m_Slot, [](Slot& slot) {
            // Set just before the event, so IsLoaded is already true inside it.
            slot.Loaded = true;
            if (slot.Events.Loaded) slot.Events.Loaded();
        });
    }

    bool IsLoaded() const override { return m_Slot->Loaded; }

    void Show() override {
        if (m_Slot->Unit.Format == AdFormat::Banner) {
            // Showing a banner that has not loaded does nothing and reports nothing; it has to be
            // shown again once loaded.
            if (m_Slot->Loaded) m_Slot->Visible = true;
            return;
        }
        // Only one full-screen advert can cover the game at a time. A refused advert that had
        // loaded stays loaded and can be tried again.
        if (!m_Slot->Loaded || m_State->Covering ||
            m_State->Fails(m_State->FailShows, m_Slot->Unit.Format)) {
            const std::string why =
                m_Slot->Loaded ? "The advert could not be shown" : "The advert has not loaded";
            m_State->Report(m_Slot, [why](Slot& slot) {
                if (slot.Events.FailedToShow) slot.Events.FailedToShow(why);
            });
            return;
        }
        // A full-screen advert is spent once shown; the next needs a load of its own.
        m_Slot->Loaded = false;
        // The cover stands from this moment, while Opened is reported after the delay. The video's
        // time counts from here.
        m_State->Covering = State::Cover{m_Slot, Clock::Current().Seconds()};
        m_State->Report(m_Slot, [](Slot& slot) {
            if (slot.Events.Opened) slot.Events.Opened();
        });
    }

    // Matters for banners only; a full-screen advert leaves through WhileCovering or its
    // destructor.
    void Hide() override { m_Slot->Visible = false; }
    void SetPlacement(AdPlacement placement) override { m_Slot->Placement = placement; }

    void SetBannerWidth(int pixels) override {
        if (m_Slot->Unit.Format != AdFormat::Banner) return;
        const std::scoped_lock lock{m_State->Mutex};
        m_Slot->Unit.BannerWidth = pixels;
        m_Slot->Height = m_State->BannerHeight.value_or(BannerHeight(pixels));
    }

    glm::ivec2 SizeInPixels() const override {
        const AdUnit& unit = m_Slot->Unit;
        if (unit.Format != AdFormat::Banner) return {0, 0};
        return {unit.BannerWidth, m_Slot->Height};
    }

private:
    std::shared_ptr<State> m_State;
    std::shared_ptr<Slot> m_Slot;
};

LocalAdverts::LocalAdverts() : m_State(std::make_shared<State>()) {}

LocalAdverts::~LocalAdverts() {
    {
        const std::scoped_lock lock{m_State->Mutex};
        // Set under the lock, so the worker cannot check it, miss the change and then sleep
        // through the wake-up.
        m_State->Stopping = true;
        // Reports still waiting are dropped; one already running is waited for by the join below.
        m_State->Jobs.clear();
    }
    m_State->Wake.notify_one();
    // The thread is started with the first report; adverts still alive keep the state.
    if (m_Worker.joinable()) m_Worker.join();
}

void LocalAdverts::StartWorker() {
    // The thread holds its own share of the state. A joinable worker means it has been started, so
    // further calls do nothing.
    if (!m_Worker.joinable()) m_Worker = std::thread{[state = m_State] { state->Run(); }};
}

void LocalAdverts::Initialize(std::function<void()> done) {
    StartWorker();
    // `done` runs on the worker thread, after the delay, and may be empty.
    m_State->Schedule([done = std::move(done)] {
        if (done) done();
    });
}

std::unique_ptr<Advert> LocalAdverts::Create(const AdUnit& unit, AdEvents events) {
    StartWorker();
    auto slot = std::make_shared<Slot>();
    slot->Events = std::move(events);
    slot->Unit = unit;
    {
        const std::scoped_lock lock{m_State->Mutex};
        // One count serves all formats: a banner, an interstitial and a second banner get 0, 1 and
        // 2, so the second banner shows the third banner picture if there are three.
        slot->Serial = m_State->NextSerial++;
        slot->Height = m_State->BannerHeight.value_or(BannerHeight(unit.BannerWidth));
    }
    if (unit.Format == AdFormat::Banner) {
        // Destroyed banners are cleared out here; until then the readers of the list skip them.
        std::erase_if(m_State->Banners, [](const auto& banner) { return banner.expired(); });
        m_State->Banners.push_back(slot);
    }
    return std::make_unique<LocalAdvert>(m_State, std::move(slot));
}

bool LocalAdverts::Idle() const {
    const std::scoped_lock lock{m_State->Mutex};
    // Both are needed: a running job has already left Jobs.
    return m_State->Jobs.empty() && !m_State->Reporting;
}

bool LocalAdverts::FullScreenShowing() const { return m_State->Covering.has_value(); }

std::optional<AdFormat> LocalAdverts::Covering() const {
    if (!m_State->Covering) return std::nullopt;
    return m_State->Covering->Advert->Unit.Format;
}

double LocalAdverts::CoveringSeconds() const {
    if (!m_State->Covering) return 0;
    return Clock::Current().Seconds() - m_State->Covering->Started;
}

void LocalAdverts::WhileCovering(glm::ivec2 screen, const std::vector<glm::vec2>& taps, bool back) {
    if (!m_State->Covering) return;
    State::Cover& cover = *m_State->Covering;
    // Checked before the close button, so a tap in the very call that completes the video still
    // earns the reward. Closing earlier earns none.
    if (cover.Advert->Unit.Format == AdFormat::Rewarded && !cover.Rewarded &&
        CoveringSeconds() >= kVideoSeconds) {
        cover.Rewarded = true;
        m_State->Report(cover.Advert, [](Slot& slot) {
            if (slot.Events.EarnedReward) slot.Events.EarnedReward(kReward, kRewardAmount);
        });
    }
    const float side = CloseSide(screen);
    const glm::vec2 centre = CloseButton(screen);
    const bool closeTapped = std::ranges::any_of(taps, [&](glm::vec2 tap) {
        const glm::vec2 off = glm::abs(tap - centre);
        // A square around the centre: a button of 119 pixels takes taps up to 119 pixels away in
        // each direction, half of that being slop. Taps are measured from the lower left, as
        // CloseButton is.
        return std::max(off.x, off.y) <= side * (0.5f + kCloseSlop);
    });
    // Must stay last, as EndCover destroys what `cover` refers to.
    if (closeTapped || back) m_State->EndCover();
}

glm::vec2 LocalAdverts::CloseButton(glm::ivec2 screen) {
    const float side = CloseSide(screen);
    // From the screen's edge to the button's centre: a side of 119 gives 95.2, so on 1080 by 1920
    // the centre is at (984.8, 1824.8).
    const float inset = side * (0.5f + kCloseMargin);
    return {float(screen.x) - inset, float(screen.y) - inset};
}

// Tells whether a banner is switched on, even while a full-screen advert keeps Layers from drawing
// it.
bool LocalAdverts::BannerVisible() const {
    return std::ranges::any_of(m_State->Banners, [](const auto& weak) {
        const auto banner = weak.lock();
        return banner && banner->Visible;
    });
}

int LocalAdverts::BannerHeight(int screenWidth) {
    // A width of 1080 gives 168.75, rounded to 169.
    return int(std::lround(float(screenWidth) * kBannerAspect));
}

std::vector<AdvertLayer> LocalAdverts::Layers(glm::ivec2 screen) {
    State& state = *m_State;
    std::vector<AdvertLayer> layers;
    if (!state.Covering) {
        for (const auto& weak : state.Banners) {
            const auto banner = weak.lock();
            if (!banner || !banner->Visible) continue;
            // A banner narrower than the screen (a tablet, a landscape window) stands in the
            // middle, over the game's design area.
            const int width = banner->Unit.BannerWidth > 0
                                  ? std::min(screen.x, banner->Unit.BannerWidth)
                                  : screen.x;
            const glm::vec2 size{float(width), float(banner->Height)};
            const glm::vec2 origin{
                (float(screen.x) - size.x) / 2,
                banner->Placement == AdPlacement::Top ? float(screen.y) - size.y : 0};
            // Lies under the picture and fills what it leaves free when the banner's height does
            // not match its shape.
            layers.push_back(
                {.Picture = nullptr, .Origin = origin, .Size = size, .Tint = kBackdrop});
            layers.push_back(
                Fitted(state.Pictures.Creative(AdFormat::Banner, banner->Serial), origin, size));
        }
        return layers;
    }
    const State::Cover& cover = *state.Covering;
    const glm::vec2 whole{float(screen.x), float(screen.y)};
    const AdFormat format = cover.Advert->Unit.Format;
    layers.push_back({.Picture = nullptr, .Origin = {0, 0}, .Size = whole, .Tint = kBackdrop});
    AdvertLayer creative =
        Fitted(state.Pictures.Creative(format, cover.Advert->Serial), {0, 0}, whole);
    // Has to come before the move below, since it reads the creative's picture.
    AddEdgeBands(creative, whole, layers);
    layers.push_back(std::move(creative));
    const float side = CloseSide(screen);
    // From the button's centre to its lower left corner, as layers are placed.
    const glm::vec2 close = CloseButton(screen) - side / 2;
    if (format == AdFormat::Rewarded) {
        // Capped, so the bar stops at the full width and the countdown at 0 however long the
        // advert stays open.
        const double shown = std::min(CoveringSeconds(), kVideoSeconds);
        const float barHeight = std::max(2.0f, whole.y * kProgressShare);
        layers.push_back({.Picture = nullptr,
                          .Origin = {0, 0},
                          .Size = {whole.x * float(shown / kVideoSeconds), barHeight},
                          .Tint = kProgressColor});
        // Rounded up, so 4.2 seconds left show Countdown5.
        const std::string badge =
            cover.Rewarded ? "RewardEarned"
                           : fmt::format("Countdown{}", int(std::ceil(kVideoSeconds - shown)));
        // The badge's box is three button sides wide and starts 3.2 sides to the left, which
        // leaves a gap of 0.2 before the close button.
        layers.push_back(Fitted(state.Pictures.Named(badge), close - glm::vec2{side * 3.2f, 0},
                                {side * 3, side}));
    }
    // Last, so nothing covers it. If its picture is missing, Fitted still gives a plain square
    // there.
    layers.push_back(Fitted(state.Pictures.Named("Close"), close, {side, side}));
    return layers;
}

std::vector<LocalAdverts::Request> LocalAdverts::Requests() const {
    // The list is copied under the lock, so the caller's copy does not change with later loads.
    const std::scoped_lock lock{m_State->Mutex};
    return m_State->Requests;
}

void LocalAdverts::SetBannerHeight(std::optional<int> pixels) {
    const std::scoped_lock lock{m_State->Mutex};
    // Banners that exist keep their height until their width is set again.
    m_State->BannerHeight = pixels;
}

void LocalAdverts::SetDelay(std::chrono::milliseconds delay) {
    const std::scoped_lock lock{m_State->Mutex};
    m_State->Delay = delay;
}

void LocalAdverts::SetLoadsFail(AdFormat format, bool fail) {
    // Affects loads asked for from now on; reports already queued keep their outcome.
    const std::scoped_lock lock{m_State->Mutex};
    if (fail)
        m_State->FailLoads.insert(format);
    else
        m_State->FailLoads.erase(format);
}

void LocalAdverts::SetShowsFail(AdFormat format, bool fail) {
    // Has no effect on banners, whose Show returns before this set is looked at.
    const std::scoped_lock lock{m_State->Mutex};
    if (fail)
        m_State->FailShows.insert(format);
    else
        m_State->FailShows.erase(format);
}

}  // namespace platform
