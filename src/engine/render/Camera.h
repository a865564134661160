#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// What a camera does with its part of the screen before it draws.
enum class CameraClear {
    Sky,         // the scene's sky gradient (see SceneLighting)
    SolidColor,  // the camera's background colour
    DepthOnly,   // keeps the colour of the cameras before it: an interface over the world
    Nothing,
};

// A part of the screen in 0..1 of its width and height, from the bottom left.
struct ViewportRect {
    float X = 0;
    float Y = 0;
    float Width = 1;
    float Height = 1;
};

// Looks along its object's forward (+z) and draws every renderer whose object's layer is in its
// mask. Cameras draw in order of depth, low first. The camera's scale is ignored. Without a GPU a
// camera is still good for its conversions between the world and the screen, which the game uses
// for touches and for placing things at the screen's edges.
class Camera final : public Component {
public:
    static constexpr std::uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr const char* kMainCameraTag = "MainCamera";

    // The camera tagged "MainCamera" that was enabled first of those that still are; nullptr if
    // none is. Cheap: billboards ask every frame.
    static Camera* Main();
    // Every active and enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& AllEnabled();

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    // The vertical field of view in degrees.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    // Half the height an orthographic camera sees, in world units.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
    float NearClip() const { return m_Near; }
    float FarClip() const { return m_Far; }
    void SetClipPlanes(float nearClip, float farClip);

    CameraClear ClearFlags() const { return m_Clear; }
    void SetClearFlags(CameraClear clear) { m_Clear = clear; }
    Vec4 BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(Vec4 color) { m_Background = color; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }

    // One bit for each of the 32 layers.
    std::uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(std::uint32_t mask) { m_CullingMask = mask; }
    bool SeesLayer(int layer) const;
    // Renderers on these layers whose middle stands nearer than `distance` along the view are
    // left undrawn, as if behind the lens: small things passing close would fill the picture.
    // No layers by default.
    void SetNearCull(std::uint32_t layers, float distance);
    bool NearCulls(int layer, float depth) const;

    // Whether what this camera draws fades into the scene's haze with its distance. An interface
    // camera stands well back from its flat canvas, where the haze would pale its 3D models.
    bool Hazes() const { return m_Hazes; }
    void SetHazes(bool hazes) { m_Hazes = hazes; }

    ViewportRect Rect() const { return m_Rect; }
    void SetRect(ViewportRect rect) { m_Rect = rect; }
    // The camera's part of the screen in pixels: x, y (bottom left), width, height.
    Vec4 PixelRect() const;
    float Aspect() const;

    Mat4 ProjectionMatrix() const;
    // From the world to the camera's space, as if the camera stood at the world's origin: drawing
    // takes the camera's position off everything on the CPU first, since a run goes tens of
    // thousands of units along z and the GPU's single floats would shake.
    Mat4 RotationOnlyView() const;
    Mat4 WorldToCameraMatrix() const;

    // Screen points are pixels from the bottom left of the screen, with z the distance in world
    // units in front of the camera. Viewport points are 0..1 across the camera's own rect.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 ViewportToScreenPoint(Vec3 viewport) const;
    Vec3 ScreenToViewportPoint(Vec3 screen) const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vec2 screen) const;
    Ray ViewportPointToRay(Vec2 viewport) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The point of the camera's space at that viewport point and distance in front.
    Vec3 ViewportToCameraSpace(Vec3 viewport) const;
    Vec2 HalfExtentAt(float distance) const;

    bool m_Orthographic = false;
    float m_FieldOfView = 60;
    float m_OrthographicSize = 5;
    float m_Near = 0.3f;
    float m_Far = 1000;
    CameraClear m_Clear = CameraClear::Sky;
    Vec4 m_Background{0.19f, 0.3f, 0.47f, 1};
    float m_Depth = 0;
    std::uint32_t m_CullingMask = kEverything;
    std::uint32_t m_NearCullLayers = 0;
    float m_NearCullDistance = 0;
    bool m_Hazes = true;
    ViewportRect m_Rect;
};

}  // namespace engine
