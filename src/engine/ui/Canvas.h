#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class Graphic;
class Interactive;

// The layer that the interface camera draws, and that the toolkit's objects sit on.
inline constexpr int kLayer = 9;

// The root of an interface: it fits the 12 x 20 design area inside any screen, centred on its own
// origin, and turns screen pixels (origin bottom left) into its units. Everything under it is laid
// out, drawn in order and touched through it. The interface camera looks along +z from the
// canvas's origin, so nearer means smaller z; at equal z, later in the tree is in front.
//
// Each frame it takes the shape of the game's Screen and the frame's touches from Input; a game
// has one canvas, or each would hear every touch.
class Canvas final : public Component {
public:
    static constexpr float kDesignWidth = 12;
    static constexpr float kDesignHeight = 20;
    // One interface unit is this many canvas units: a banner h canvas units high lifts a panel
    // by h / 100.
    static constexpr float kCanvasUnitsPerUnit = 100;
    // A finger is about this wide on a phone: smaller buttons are touched in a box this big.
    static constexpr float kMinTouchTarget = 1.5f;
    // The interface camera stands this far in front of the canvas and sees as far behind it.
    static constexpr float kCameraDistance = 50;
    // Cameras draw in order of depth: the interface after the world's.
    static constexpr float kCameraDepth = 10;

    // Draws for a screen of this many pixels from now on, instead of following the game's Screen
    // (for a picture of a set size).
    void SetScreenSize(glm::ivec2 pixels);
    glm::ivec2 ScreenSize() const { return m_ScreenSize; }

    // What the camera shows, in units: 12 wide on screens taller than the design area, 20 high
    // on wider ones, and more the other way.
    Vec2 VisibleSize() const;
    float OrthographicHalfHeight() const { return VisibleSize().y / 2; }
    Rect DesignRect() const { return Rect::FromCenter({0, 0}, {kDesignWidth, kDesignHeight}); }
    Rect ScreenRect() const { return Rect::FromCenter({0, 0}, VisibleSize()); }
    float PixelsPerUnit() const { return float(m_ScreenSize.y) / VisibleSize().y; }
    float CanvasUnitsPerPixel() const { return kCanvasUnitsPerUnit / PixelsPerUnit(); }
    Vec2 ScreenToCanvas(Vec2 pixels) const;
    Vec2 CanvasToScreen(Vec2 point) const;

    // One finger's report for this frame, in screen pixels; the frame's Input comes this way. A
    // touch that begins on an item is that item's until it ends, wherever the finger goes (a
    // scroll area may take it over once it drags). Synthetic touches (the platform's keyboard
    // gestures) never touch the interface.
    void Touch(int finger, Vec2 pixels, TouchPhase phase, bool synthetic = false);
    // Where a mouse hovers without pressing; items under it show their hover state.
    void Hover(Vec2 pixels);
    // Whether this finger's touch belongs to an item of the interface, so play can leave it alone.
    bool HasTouch(int finger) const;

    // The topmost item at a point in canvas units that would take a touch, or nullptr. Blockers
    // and pop-ups take the touches of whatever lies beneath them.
    Interactive* ItemAt(Vec2 point) const;

    // The nearest canvas at or above an object, or nullptr.
    static Canvas* Of(const GameObject& object);

    // The orthographic camera that draws the interface layer over the world, made on waking as a
    // child of the canvas. The world's cameras should leave the interface layer out.
    Camera* InterfaceCamera() const { return m_Camera.Get(); }

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    struct Finger {
        Handle<Interactive> Target;
        Vec2 Start{0};
        Vec2 Last{0};
    };

    void Relayout();
    void Press(int finger, Vec2 point);
    void Move(int finger, Finger& touch, Vec2 point);
    void SortGraphics();
    // Gathers the graphics and items under the canvas again when the tree has changed since.
    void RefreshContents() const;
    // Adds up the pose versions of these components' transforms: the sum moves when any of
    // them has moved.
    template <class T>
    static std::uint64_t PoseSum(const std::vector<T*>& components);

    void Resize(glm::ivec2 pixels);

    Handle<Camera> m_Camera;
    glm::ivec2 m_ScreenSize{Screen::Width(), Screen::Height()};
    bool m_FollowsScreen = true;
    std::map<int, Finger> m_Fingers;
    Handle<Interactive> m_Hovered;

    // What lies under the canvas, active, in tree order, as of a tree version; sorting and
    // touches read these rather than walking the whole interface every frame.
    mutable std::vector<Graphic*> m_Graphics;
    mutable std::vector<Interactive*> m_Items;
    mutable std::uint64_t m_ContentsVersion = ~std::uint64_t{0};
    // The drawing order is worked out again only when a graphic has come, gone or moved.
    std::vector<float> m_GraphicDepths;
    std::uint64_t m_SortedVersion = ~std::uint64_t{0};
    std::uint64_t m_SortedPoses = 0;
    // Hovering is worked out again only when the pointer or an item has moved.
    Vec2 m_HoverPoint{-1};
    std::uint64_t m_HoverPoses = 0;
    std::uint64_t m_HoverVersion = ~std::uint64_t{0};
};

}  // namespace engine::ui
