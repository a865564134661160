/*
 * Scrolls a content element by a single position, its distance from the starting offset, which
 * Show turns into an offset and a page event. Dragging moves the content at once, while Update
 * only measures the finger's speed. On release, Settle picks a page to snap to, pulls an overrun
 * back to the end, or leaves the speed for Update to run down. In Update a press comes before a
 * snap, and a snap before a fling.
 */
#include "engine/ui/items/ScrollArea.h"

#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Past an end, a flung list slows this many times faster, and turns back after this far.
constexpr float kOverrunBraking = 8;
constexpr float kMaxOverrun = 1;
// How much of the newest frame's finger speed the smoothed speed takes.
constexpr float kSpeedSmoothing = 0.5f;
// Slower than this, in units per second, a finger was holding still when it lifted.
constexpr float kMinFlingSpeed = 1;

}  // namespace

void ScrollArea::Awake() {
    if (auto* element = GetComponent<RectTransform>()) element->SetClipsChildren(true);
}

void ScrollArea::SetContent(RectTransform* content) {
    m_Content = content;
    // The offset the content has now becomes position 0.
    if (content) m_ContentStart = content->Offset();
    m_Position = m_LastFramePosition = 0;
    m_Speed = 0;
    m_Snap.reset();
}

float ScrollArea::MaxPosition() const {
    const auto* own = GetComponent<RectTransform>();
    const RectTransform* content = m_Content.Get();
    if (!own || !content) return 0;
    // Content 30 long in an area 10 long scrolls up to 20; content shorter than the area gives 0.
    return std::max(0.0f, Length(content->RectSize()) - Length(own->RectSize()));
}

int ScrollArea::PageCount() const {
    if (m_PageSize <= 0) return 1;
    // Rounds to the nearest page: a range of 20 with pages of 10 gives 3, and still does if it
    // comes out as 19.99.
    return int(std::floor(MaxPosition() / m_PageSize + 0.5f)) + 1;
}

int ScrollArea::Page() const {
    if (m_PageSize <= 0) return 0;
    return std::clamp(int(std::lround(m_Position / m_PageSize)), 0, PageCount() - 1);
}

void ScrollArea::ScrollTo(float position, bool animated) {
    position = std::clamp(position, 0.0f, MaxPosition());
    m_Speed = 0;
    if (animated) {
        SnapTo(position);
    } else {
        // A snap left running would pull the content away again at the next Update.
        m_Snap.reset();
        Show(position);
    }
}

void ScrollArea::ScrollToPage(int page, bool animated) {
    ScrollTo(float(std::clamp(page, 0, PageCount() - 1)) * m_PageSize, animated);
}

bool ScrollArea::TakesOverDrag(Vec2 moved) const {
    const float along = std::abs(Along(moved));
    // A drag that is exactly diagonal stays with the item inside.
    return along >= kDragStart && along > std::abs(Across(moved));
}

void ScrollArea::OnPress(const Pointer&) {
    m_Speed = m_DragSpeed = 0;
    m_Snap.reset();
    // Drags are measured from here, so content caught in mid-glide stays under the finger instead
    // of jumping.
    m_PressPosition = m_LastFramePosition = m_Position;
}

void ScrollArea::OnDrag(const Pointer& pointer) {
    const float wanted = m_PressPosition + Along(pointer.Position - pointer.Start);
    const float max = MaxPosition();
    // Past an end the content gives only half as much as the finger moves.
    if (wanted < 0)
        Show(wanted / 2);
    else if (wanted > max)
        Show(max + (wanted - max) / 2);
    else
        Show(wanted);
}

void ScrollArea::OnRelease(const Pointer&, bool) {
    m_Speed = std::abs(m_DragSpeed) < kMinFlingSpeed ? 0 : m_DragSpeed;
    Settle();
}

void ScrollArea::Settle() {
    const float max = MaxPosition();
    if (m_PageSize > 0) {
        const auto nearest = [&](float position) {
            return int(std::lround(position / m_PageSize));
        };
        const int resting = nearest(m_Position);
        const int flung = nearest(m_Position + m_Speed * kFlickLookahead);
        // A flick turns at most one page: resting on 2 with the lookahead at 5 goes to 3. The
        // outer clamp then keeps it among the pages that exist.
        const int page =
            std::clamp(std::clamp(flung, resting - 1, resting + 1), 0, PageCount() - 1);
        m_Speed = 0;
        SnapTo(float(page) * m_PageSize);
    } else if (m_Position < 0 || m_Position > max) {
        m_Speed = 0;
        SnapTo(std::clamp(m_Position, 0.0f, max));
    }
}

void ScrollArea::SnapTo(float position) { m_Snap = Snap{m_Position, position}; }

void ScrollArea::Update() {
    // Menus scroll while the game's clock is stopped.
    const float dt = Time::UnscaledDeltaTime();
    // The finger's speed is divided by this step, so it must not be zero.
    if (dt <= 0) return;
    if (IsPressed()) {
        const float frameSpeed = (m_Position - m_LastFramePosition) / dt;
        // Halves the gap each frame: a steady 10 reads as 5, 7.5, then 8.75. A finger that stops
        // before lifting lets the speed die away in the same manner, so no fling follows.
        m_DragSpeed += (frameSpeed - m_DragSpeed) * kSpeedSmoothing;
        m_LastFramePosition = m_Position;
    } else if (m_Snap) {
        m_Snap->Elapsed += dt;
        const float f = std::min(1.0f, m_Snap->Elapsed / kSnapTime);
        // Quick away, soft landing.
        const float eased = std::sin(f * std::numbers::pi_v<float> / 2);
        // Copied, then cleared before Show, because Show may raise OnPageChanged: a listener that
        // starts a new snap on the last step keeps it.
        const Snap snap = *m_Snap;
        if (f >= 1) m_Snap.reset();
        Show(f >= 1 ? snap.To : snap.From + (snap.To - snap.From) * eased);
    } else if (m_Speed != 0) {
        const float max = MaxPosition();
        const float position = m_Position + m_Speed * dt;
        const bool overrun = position < 0 || position > max;
        m_Speed = MoveTowards(m_Speed, 0, kDeceleration * dt * (overrun ? kOverrunBraking : 1));
        Show(position);
        // Positive only past an end. With a maximum of 20, position 20.5 is 0.5 beyond and keeps
        // slowing, while 21 turns back to 20 at once.
        const float beyond = std::max(-position, position - max);
        if (overrun && (m_Speed == 0 || beyond >= kMaxOverrun)) {
            m_Speed = 0;
            SnapTo(std::clamp(position, 0.0f, max));
        }
    }
}

void ScrollArea::Show(float position) {
    m_Position = position;
    if (RectTransform* content = m_Content.Get()) {
        // A growing position moves vertical content up and horizontal content left, which brings
        // in what lies below or to the right.
        const Vec2 direction = m_Axis == Axis::Vertical ? Vec2{0, 1} : Vec2{-1, 0};
        content->SetOffset(m_ContentStart + direction * position);
    }
    const int page = Page();
    if (page == m_Page) return;
    // Stored before the event, so a listener that scrolls again doesn't have the same page
    // announced twice.
    m_Page = page;
    OnPageChanged.Invoke(page);
}

}  // namespace engine::ui
