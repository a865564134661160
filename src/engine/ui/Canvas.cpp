/*
 * Runs an interface tree: it gives it a camera of its own, fits it to the screen, orders its
 * graphics by depth and passes touches and hovering to its items. Update takes in the screen size
 * first, then the touches, then the mouse; LateUpdate sorts after that. Layout and input share one
 * space, with its origin in the middle of the screen. The lists of graphics and items are cached,
 * and version counters tell when they or the order have to be worked out again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/items/Interactive.h"

namespace engine::ui {
namespace {

// Depth along the camera's view, in the canvas's space: smaller is nearer.
float DepthIn(const Mat4& toCanvas, const Component& component) {
    // The 1 in w lets the canvas's own position count. The camera sits at negative z looking along
    // positive z, so an element at z -5 is in front of one at z 3.
    return (toCanvas * Vec4{component.GetTransform().Position(), 1}).z;
}

}  // namespace

void Canvas::Awake() {
    Owner().SetLayer(kLayer);
    GameObject& holder = GameObject::Create("InterfaceCamera", &GetTransform());
    holder.SetLayer(kLayer);
    holder.GetTransform().SetLocalPosition({0, 0, -kCameraDistance});
    Camera& camera = holder.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(OrthographicHalfHeight());
    // The canvas plane lies halfway through this range, so elements can stand nearly
    // kCameraDistance in front of it or behind it and still be drawn.
    camera.SetClipPlanes(0.1f, 2 * kCameraDistance);
    camera.SetClearFlags(CameraClear::DepthOnly);
    camera.SetDepth(kCameraDepth);
    camera.SetCullingMask(1u << kLayer);
    // The models shown among the sprites keep the colours they have in the world up close.
    camera.SetHazes(false);
    m_Camera = camera;
}

// Following is switched off first, or the next Update would put the Screen's size back.
void Canvas::SetScreenSize(glm::ivec2 pixels) {
    m_FollowsScreen = false;
    Resize(pixels);
}

void Canvas::Resize(glm::ivec2 pixels) {
    // VisibleSize divides by the height and by the aspect, so a window shrunk to nothing counts as
    // one pixel.
    pixels = glm::max(pixels, glm::ivec2{1});
    if (pixels == m_ScreenSize) return;
    m_ScreenSize = pixels;
    // Before Awake there is no camera yet; Awake takes the half height from the stored size
    // itself.
    if (Camera* camera = m_Camera.Get()) camera->SetOrthographicSize(OrthographicHalfHeight());
    if (HasAwoken()) Relayout();
}

// The whole design area stays visible and the screen's spare room widens one axis. Were the design
// 1000 by 2000, a square screen would show 2000 by 2000.
Vec2 Canvas::VisibleSize() const {
    const float aspect = float(m_ScreenSize.x) / float(m_ScreenSize.y);
    if (aspect < kDesignWidth / kDesignHeight) return {kDesignWidth, kDesignWidth / aspect};
    return {kDesignHeight * aspect, kDesignHeight};
}

// On a screen of 800 by 600, pixel (400, 300) becomes (0, 0) and pixel (600, 150) becomes a
// quarter of the visible width right and a quarter of its height down. CanvasToScreen undoes this
// exactly, apart from rounding.
Vec2 Canvas::ScreenToCanvas(Vec2 pixels) const {
    return (pixels / Vec2{m_ScreenSize} - 0.5f) * VisibleSize();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    return (point / VisibleSize() + 0.5f) * Vec2{m_ScreenSize};
}

Canvas* Canvas::Of(const GameObject& object) {
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* canvas = t->Owner().GetComponent<Canvas>()) return canvas;
    return nullptr;
}

void Canvas::Relayout() {
    // Parents come before their children, so every element sees its parent's new rectangle.
    Owner().ForEachInTree([](GameObject& object) {
        if (auto* element = object.GetComponent<RectTransform>()) element->Apply();
    });
}

void Canvas::Update() {
    if (m_FollowsScreen) Resize({Screen::Width(), Screen::Height()});
    // The type needs its namespace here because the method Touch hides the name.
    for (const engine::Touch& touch : Input::Touches())
        Touch(touch.FingerId, touch.Position, touch.Phase, touch.Synthetic);
    // Any touch, synthetic ones included, holds hovering as it was.
    if (Input::Touches().empty()) Hover(Input::MousePosition());
}

// ---- drawing order

void Canvas::LateUpdate() { SortGraphics(); }

// The lists hold plain pointers, so each method that walks them calls this first.
void Canvas::RefreshContents() const {
    const std::uint64_t version = GetTransform().TreeVersion();
    if (version == m_ContentsVersion) return;
    m_ContentsVersion = version;
    m_Graphics = Owner().GetComponentsInChildren<Graphic>();
    m_Items = Owner().GetComponentsInChildren<Interactive>();
}

// A cheap test for movement that holds as long as versions only grow; if they could fall, 3 + 5
// and 4 + 4 would look alike.
template <class T>
std::uint64_t Canvas::PoseSum(const std::vector<T*>& components) {
    std::uint64_t sum = 0;
    for (const T* component : components) sum += component->GetTransform().Version();
    return sum;
}

void Canvas::SortGraphics() {
    RefreshContents();
    const bool pending = m_ContentsVersion != m_SortedVersion;
    const std::uint64_t poses = PoseSum(m_Graphics) + GetTransform().Version();
    if (!pending && poses == m_SortedPoses) return;
    m_SortedVersion = m_ContentsVersion;
    m_SortedPoses = poses;
    const Mat4 toCanvas = GetTransform().WorldToLocal();
    std::vector<float> depths;
    depths.reserve(m_Graphics.size());
    for (const Graphic* graphic : m_Graphics) depths.push_back(DepthIn(toCanvas, *graphic));
    // Something moved but no depth changed, as when an element slides sideways, so the order still
    // stands. The new sum is already stored, and the next frame stops at the check above.
    if (!pending && depths == m_GraphicDepths) return;
    m_GraphicDepths = std::move(depths);
    // Back to front; at equal depth later in the tree counts as in front.
    std::vector<std::size_t> order(m_Graphics.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
        return m_GraphicDepths[a] > m_GraphicDepths[b];
    });
    // Depths of 2, 5 and 2 give the order 1, 0, 2: the second graphic is drawn first, then the
    // first, then the third.
    for (std::size_t i = 0; i < order.size(); ++i) m_Graphics[order[i]]->SetSortingOrder(int(i));
}

// ---- touches

Interactive* Canvas::ItemAt(Vec2 point) const {
    RefreshContents();
    // Of the items under the point, the nearest; at equal depth the one later in the tree.
    const Mat4 toCanvas = GetTransform().WorldToLocal();
    Interactive* front = nullptr;
    float frontDepth = 0;
    for (Interactive* item : m_Items) {
        if (!item->Enabled() || !item->Contains(*this, point)) continue;
        const float depth = DepthIn(toCanvas, *item);
        if (!front || depth <= frontDepth) {
            front = item;
            frontDepth = depth;
        }
    }
    return front;
}

bool Canvas::HasTouch(int finger) const {
    const auto it = m_Fingers.find(finger);
    return it != m_Fingers.end() && it->second.Target;
}

void Canvas::Touch(int finger, Vec2 pixels, TouchPhase phase, bool synthetic) {
    if (synthetic) return;
    const Vec2 point = ScreenToCanvas(pixels);
    if (phase == TouchPhase::Began) {
        Press(finger, point);
        return;
    }
    const auto it = m_Fingers.find(finger);
    // A press that hit no item was never stored, so a finger sliding in from empty space presses
    // nothing.
    if (it == m_Fingers.end()) return;
    if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
        Move(finger, it->second, point);
        return;
    }
    // The last step is delivered before the end, so it can still drag the item or hand the touch
    // to a scroll area.
    Move(finger, it->second, point);
    // Copied after Move, which may change the target, and erased before the callbacks, so that
    // HasTouch is already false inside them.
    const Finger touch = it->second;
    m_Fingers.erase(it);
    Interactive* target = touch.Target.Get();
    if (!target) return;
    if (phase == TouchPhase::Canceled) {
        target->Cancel();
        return;
    }
    const bool inside = target->IsActiveAndEnabled() && target->Contains(*this, point);
    target->Release({finger, point, touch.Start, Vec2{0}}, inside);
}

void Canvas::Press(int finger, Vec2 point) {
    // A touch whose end never came (the window lost it) gives way to the new one.
    if (const auto old = m_Fingers.find(finger); old != m_Fingers.end()) {
        if (Interactive* target = old->second.Target.Get()) target->Cancel();
        m_Fingers.erase(old);
    }
    Interactive* target = ItemAt(point);
    if (!target) return;
    m_Fingers[finger] = {target, point, point};
    target->Press({finger, point, point, Vec2{0}});
}

void Canvas::Move(int finger, Finger& touch, Vec2 point) {
    Interactive* target = touch.Target.Get();
    if (!target || !target->IsActiveAndEnabled() || point == touch.Last) return;
    const Pointer pointer{finger, point, touch.Start, point - touch.Last};
    touch.Last = point;
    // A scroll area takes over a drag that began on an item inside it.
    for (const Transform* above = target->GetTransform().Parent(); above; above = above->Parent()) {
        for (Interactive* area : above->Owner().GetComponents<Interactive>()) {
            // Measured from the start of the touch and not from the last step, so a slow drag adds
            // up: ten steps of 2 count as 20.
            if (!area->IsActiveAndEnabled() || !area->TakesOverDrag(point - touch.Start)) continue;
            target->Cancel();
            touch.Target = area;
            area->Press({finger, touch.Start, touch.Start, Vec2{0}});
            // The area gets the whole distance at once and catches up with the finger, even if the
            // last step was short.
            area->Drag({finger, point, touch.Start, point - touch.Start});
            return;
        }
    }
    target->Drag(pointer);
}

void Canvas::Hover(Vec2 pixels) {
    RefreshContents();
    const std::uint64_t poses = PoseSum(m_Items) + GetTransform().Version();
    const Vec2 point = ScreenToCanvas(pixels);
    // The item under a resting mouse can still change when items move, appear or go, so the point
    // alone does not settle it.
    if (point == m_HoverPoint && poses == m_HoverPoses && m_ContentsVersion == m_HoverVersion)
        return;
    m_HoverPoint = point;
    m_HoverPoses = poses;
    m_HoverVersion = m_ContentsVersion;
    Interactive* item = ItemAt(point);
    if (m_Hovered.Get() == item) return;
    if (Interactive* old = m_Hovered.Get()) old->SetHovered(false);
    m_Hovered = item;
    if (item) item->SetHovered(true);
}

}  // namespace engine::ui
