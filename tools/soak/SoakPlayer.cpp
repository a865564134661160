#include "soak/SoakPlayer.h"

#include <array>
#include <chrono>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Interactive.h"
#include "platform/Clock.h"
#include "platform/LocalAdverts.h"
#include "platform/PreferenceStore.h"
#include "tour/TourChecks.h"

namespace tools::soak {
namespace {

namespace ui = engine::ui;
using platform::Key;

constexpr double kSteadyFrame = 1.0 / 60;
// The shortest and longest frames a device may deliver.
constexpr double kShortestFrame = 0.001;
constexpr double kLongestFrame = 1;
// The steady rates of slow and fast devices.
constexpr std::array kSteadyFrames{kSteadyFrame, kSteadyFrame, 1.0 / 30,
                                   1.0 / 20,     1.0 / 120,    1.0 / 144};
// How long the player stays away when the game is minimised: a glance, or the night.
constexpr double kShortestAway = 0.5;
constexpr double kLongestAway = 8 * 3600;
// Window shapes: phones, a tall phone, a tablet, a desktop window dragged about, and a few
// landscape shapes the game does not plan for.
struct Shape {
    int Width;
    int Height;
};
constexpr std::array kShapes{Shape{540, 960},  Shape{540, 960},  Shape{720, 1280},
                             Shape{540, 1200}, Shape{768, 1024}, Shape{320, 480},
                             Shape{1280, 720}, Shape{960, 540},  Shape{200, 200}};
// The date moves as a player who changes the device's clock moves it.
constexpr std::array kDateJumps{-24 * 3600, -3600,         3600,          12 * 3600,
                                24 * 3600,  3 * 24 * 3600, 40 * 24 * 3600};
constexpr std::array kKeys{Key::Escape, Key::Escape, Key::Left, Key::Right,
                           Key::Up,     Key::Down,   Key::P,    Key::Space};
constexpr std::array kAdvertFormats{platform::AdFormat::Banner, platform::AdFormat::Interstitial,
                                    platform::AdFormat::Rewarded};

platform::Input& Device() { return engine::Input::Device(); }

// The device reports positions from the top left, as a real mouse does.
engine::Vec2 DevicePoint(engine::Vec2 screen) {
    return {screen.x, float(engine::Screen::Height()) - screen.y};
}

// Each item that would take a finger at the middle of its part that lies on the screen, with that
// middle in screen pixels. An item that has slid off the window, or that a resize left outside
// it, cannot be touched.
template <class Fn>
void ForEachTappable(Fn&& fn) {
    const ui::Canvas* canvas = engine::FindObjectOfType<ui::Canvas>();
    if (!canvas) return;
    const engine::Vec2 screenLow = canvas->ScreenToCanvas({0, 0});
    const engine::Vec2 screenHigh =
        canvas->ScreenToCanvas({float(engine::Screen::Width()), float(engine::Screen::Height())});
    for (const ui::Interactive* item : engine::FindObjectsOfType<ui::Interactive>()) {
        const auto* element = item->GetComponent<ui::RectTransform>();
        if (!element || !item->IsActiveAndEnabled()) continue;
        const ui::Rect rect = CanvasRect(*canvas, *item, element->LocalRect());
        const engine::Vec2 low = glm::max(rect.Min, screenLow);
        const engine::Vec2 high = glm::min(rect.Max, screenHigh);
        if (low.x >= high.x || low.y >= high.y) continue;
        const engine::Vec2 middle = (low + high) / 2.0f;
        if (canvas->ItemAt(middle) == item) fn(*item, canvas->CanvasToScreen(middle));
    }
}

}  // namespace

std::vector<engine::Vec2> TappablePlaces() {
    std::vector<engine::Vec2> places;
    ForEachTappable([&](const ui::Interactive&, engine::Vec2 place) { places.push_back(place); });
    return places;
}

bool PopUpOpen() {
    bool open = false;
    ForEachTappable([&](const ui::Interactive& item, engine::Vec2) {
        open = open || dynamic_cast<const ui::Blocker*>(&item) != nullptr;
    });
    return open;
}

SoakPlayer::SoakPlayer(std::uint64_t seed, platform::DrivenClock& clock,
                       platform::LocalAdverts& adverts)
    : m_Random(seed), m_Clock(clock), m_Adverts(adverts), m_FrameSeconds(kSteadyFrame) {}

SoakPlayer::Frame SoakPlayer::Next() {
    while (m_Steps.empty()) Plan();
    const Step step = std::move(m_Steps.front());
    m_Steps.pop_front();
    if (!step()) return {.Seconds = 0, .Turns = false};
    return {.Seconds = FrameSeconds(), .Turns = true};
}

double SoakPlayer::FrameSeconds() {
    if (m_Pace == Pace::Steady) return m_FrameSeconds;
    // Log-uniform, so a short frame is as likely as a long one.
    const double low = std::log(kShortestFrame);
    const double high = std::log(kLongestFrame);
    return std::exp(std::uniform_real_distribution<double>{low, high}(m_Random));
}

void SoakPlayer::Plan() {
    struct Choice {
        int Weight;
        void (SoakPlayer::*Act)();
    };
    static constexpr std::array kChoices{
        Choice{30, &SoakPlayer::TapSomething}, Choice{8, &SoakPlayer::TapAnywhere},
        Choice{20, &SoakPlayer::Swipe},        Choice{10, &SoakPlayer::PressRandomKey},
        Choice{1, &SoakPlayer::LoseFocus},     Choice{1, &SoakPlayer::Minimise},
        Choice{1, &SoakPlayer::Resize},        Choice{1, &SoakPlayer::JumpDate},
        Choice{1, &SoakPlayer::BreakAdverts},  Choice{2, &SoakPlayer::ChangePace},
    };
    constexpr int kIdleWeight = 25;
    int total = kIdleWeight;
    for (const Choice& choice : kChoices) total += choice.Weight;
    int pick = Between(0, total - 1);
    for (const Choice& choice : kChoices) {
        if (pick < choice.Weight) return (this->*choice.Act)();
        pick -= choice.Weight;
    }
    Idle(Between(1, 90));
}

void SoakPlayer::Tap(engine::Vec2 screen) {
    m_Steps.push_back([screen] {
        Device().OnMouseMove(DevicePoint(screen));
        Device().OnMouseButton(platform::MouseButton::Left, true);
        return true;
    });
    // Now and then a finger rests on the glass before it lifts.
    if (Chance() < 0.1) Idle(Between(1, 40));
    m_Steps.push_back([] {
        Device().OnMouseButton(platform::MouseButton::Left, false);
        return true;
    });
}

void SoakPlayer::PressKey(Key key) {
    m_Steps.push_back([key] {
        Device().OnKey(key, true);
        return true;
    });
    m_Steps.push_back([key] {
        Device().OnKey(key, false);
        return true;
    });
}

void SoakPlayer::TapSomething() {
    const std::vector<engine::Vec2> places = TappablePlaces();
    if (places.empty()) return TapAnywhere();
    Tap(places[std::size_t(Between(0, int(places.size()) - 1))]);
}

engine::Vec2 SoakPlayer::AnyPlace() {
    return {float(Between(0, engine::Screen::Width() - 1)),
            float(Between(0, engine::Screen::Height() - 1))};
}

void SoakPlayer::TapAnywhere() { Tap(AnyPlace()); }

void SoakPlayer::Swipe() {
    constexpr std::array<engine::Vec2, 4> kDirections{engine::Vec2{1, 0}, engine::Vec2{-1, 0},
                                                      engine::Vec2{0, 1}, engine::Vec2{0, -1}};
    const engine::Vec2 from = AnyPlace();
    const engine::Vec2 to =
        from + kDirections[std::size_t(Between(0, 3))] * float(Between(60, 400));
    const int frames = Between(2, 8);
    m_Steps.push_back([from] {
        Device().OnMouseMove(DevicePoint(from));
        Device().OnMouseButton(platform::MouseButton::Left, true);
        return true;
    });
    for (int i = 1; i <= frames; ++i)
        m_Steps.push_back([from, to, share = float(i) / float(frames)] {
            Device().OnMouseMove(DevicePoint(glm::mix(from, to, share)));
            return true;
        });
    m_Steps.push_back([] {
        Device().OnMouseButton(platform::MouseButton::Left, false);
        return true;
    });
}

void SoakPlayer::PlayRun() {
    const double pick = Chance();
    if (pick < 0.6)
        Swipe();
    else if (pick < 0.8)
        PressKey(Key::Space);
    else
        TapAnywhere();
}

void SoakPlayer::PressRandomKey() { PressKey(kKeys[std::size_t(Between(0, kKeys.size() - 1))]); }

void SoakPlayer::Idle(int frames) {
    for (int i = 0; i < frames; ++i) m_Steps.push_back([] { return true; });
}

// Another window takes the keyboard for a while, as the app's loop reports it.
void SoakPlayer::LoseFocus() {
    m_Steps.push_back([] {
        Device().OnFocusLost();
        engine::World::Instance().RaiseFocus(false);
        return true;
    });
    Idle(Between(1, 120));
    m_Steps.push_back([] {
        engine::World::Instance().RaiseFocus(true);
        return true;
    });
}

// Minimised and brought back, as the app's loop handles it: the store is flushed on the way out,
// no frame is drawn while away, and the time away is no game time.
void SoakPlayer::Minimise() {
    const double away = std::exp(std::uniform_real_distribution<double>{
        std::log(kShortestAway), std::log(kLongestAway)}(m_Random));
    m_Steps.push_back([this, away] {
        engine::World& world = engine::World::Instance();
        Device().OnFocusLost();
        world.RaiseFocus(false);
        world.RaisePause(true);
        platform::PreferenceStore::Shared().Flush();
        m_Clock.Advance(away);
        return false;
    });
    m_Steps.push_back([] {
        engine::World& world = engine::World::Instance();
        world.RaisePause(false);
        world.RaiseFocus(true);
        return true;
    });
}

void SoakPlayer::Resize() {
    const Shape shape = kShapes[std::size_t(Between(0, kShapes.size() - 1))];
    m_Steps.push_back([shape] {
        const auto orientation = shape.Width > shape.Height ? platform::ScreenOrientation::Landscape
                                                            : platform::ScreenOrientation::Portrait;
        engine::Screen::Set({shape.Width, shape.Height, 0, orientation, "Soak"});
        Device().SetScreenSize({shape.Width, shape.Height});
        return true;
    });
}

void SoakPlayer::JumpDate() {
    const int seconds = kDateJumps[std::size_t(Between(0, kDateJumps.size() - 1))];
    m_Steps.push_back([this, seconds] {
        m_Clock.SetNow(m_Clock.Now() + std::chrono::seconds{seconds});
        return true;
    });
}

// One format's loads or shows start or stop failing; now and then the network mends entirely.
void SoakPlayer::BreakAdverts() {
    const bool mend = Chance() < 0.3;
    const auto format = kAdvertFormats[std::size_t(Between(0, kAdvertFormats.size() - 1))];
    const bool loads = Chance() < 0.5;
    const bool fail = Chance() < 0.5;
    m_Steps.push_back([this, mend, format, loads, fail] {
        if (mend) {
            for (const auto each : kAdvertFormats) {
                m_Adverts.SetLoadsFail(each, false);
                m_Adverts.SetShowsFail(each, false);
            }
        } else if (loads) {
            m_Adverts.SetLoadsFail(format, fail);
        } else {
            m_Adverts.SetShowsFail(format, fail);
        }
        return true;
    });
}

void SoakPlayer::ChangePace() {
    m_Pace = Chance() < 0.15 ? Pace::Jittery : Pace::Steady;
    m_FrameSeconds = kSteadyFrames[std::size_t(Between(0, kSteadyFrames.size() - 1))];
    // A single long hitch, as when the system swaps.
    if (Chance() < 0.3) {
        m_Steps.push_back([] { return true; });
        m_FrameSeconds = kLongestFrame;
        m_Pace = Pace::Steady;
        m_Steps.push_back([this] {
            m_FrameSeconds = kSteadyFrame;
            return true;
        });
    }
}

}  // namespace tools::soak
