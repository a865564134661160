/*
 * Keeps the list of enabled cameras and converts points between the world, the viewport and the
 * screen. A screen point becomes a viewport point through PixelRect, then a camera space point
 * through HalfExtentAt, then a world point through the object's rotation and position; the way
 * back undoes these steps in reverse. Distance in front of the camera travels unchanged in z
 * between screen and viewport, so a point can make the round trip.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Screen.h"

namespace engine {
namespace {

// Holds plain pointers and owns nothing: OnDisable has to take a camera out before it goes away.
std::vector<Camera*>& LiveCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// A camera that is disabled and enabled again goes to the back of the list, so another with the
// tag may take its place here.
Camera* Camera::Main() {
    for (Camera* camera : LiveCameras())
        if (camera->Owner().CompareTag(kMainCameraTag)) return camera;
    return nullptr;
}

// This is the live list itself, so enabling or disabling a camera while looping over it
// invalidates the loop's iterators.
const std::vector<Camera*>& Camera::AllEnabled() { return LiveCameras(); }

void Camera::OnEnable() { LiveCameras().push_back(this); }

void Camera::OnDisable() { std::erase(LiveCameras(), this); }

void Camera::SetClipPlanes(float nearClip, float farClip) {
    assert(nearClip > 0 && farClip > nearClip &&
           "SetClipPlanes: the near plane must be in front of the camera and before the far one");
    m_Near = nearClip;
    m_Far = farClip;
}

bool Camera::SeesLayer(int layer) const {
    // The range is tested first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined.
    return layer >= 0 && layer < 32 && (m_CullingMask >> layer & 1u) != 0;
}

void Camera::SetNearCull(std::uint32_t layers, float distance) {
    m_NearCullLayers = layers;
    m_NearCullDistance = distance;
}

bool Camera::NearCulls(int layer, float depth) const {
    // A depth equal to the distance is still drawn.
    return layer >= 0 && layer < 32 && (m_NearCullLayers >> layer & 1u) != 0 &&
           depth < m_NearCullDistance;
}

Vec4 Camera::PixelRect() const {
    const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
    // On a 1920 by 1080 screen, a rect of {0.5, 0, 0.5, 1} gives {960, 0, 960, 1080}.
    return Vec4{m_Rect.X * screen.x, m_Rect.Y * screen.y, m_Rect.Width * screen.x,
                m_Rect.Height * screen.y};
}

float Camera::Aspect() const {
    const Vec4 rect = PixelRect();
    return rect.w > 0 ? rect.z / rect.w : 1.0f;
}

Mat4 Camera::ProjectionMatrix() const {
    if (m_Orthographic) {
        // An orthographic extent is the same at every distance, so the 0 has no effect.
        const Vec2 half = HalfExtentAt(0);
        return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, m_Near, m_Far);
    }
    return glm::perspectiveLH_NO(glm::radians(m_FieldOfView), Aspect(), m_Near, m_Far);
}

Mat4 Camera::RotationOnlyView() const {
    // For a unit quaternion the conjugate is the inverse, which turns world directions into the
    // camera's.
    return glm::mat4_cast(glm::conjugate(GetTransform().Rotation()));
}

Mat4 Camera::WorldToCameraMatrix() const {
    // glm::translate multiplies on the right, so the position comes off before the rotation is
    // applied.
    return glm::translate(RotationOnlyView(), -GetTransform().Position());
}

Vec2 Camera::HalfExtentAt(float distance) const {
    // At 60 degrees and distance 10, half the height is 10 * tan(30°), about 5.77.
    const float halfHeight = m_Orthographic
                                 ? m_OrthographicSize
                                 : distance * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return Vec2{halfHeight * Aspect(), halfHeight};
}

Vec3 Camera::ViewportToCameraSpace(Vec3 viewport) const {
    const Vec2 half = HalfExtentAt(viewport.z);
    return Vec3{(viewport.x * 2 - 1) * half.x, (viewport.y * 2 - 1) * half.y, viewport.z};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Transform& transform = GetTransform();
    const Vec3 local = glm::conjugate(transform.Rotation()) * (world - transform.Position());
    const Vec2 half = HalfExtentAt(local.z);
    // Behind a perspective camera the extent is negative, which mirrors x and y about 0.5; z is
    // negative too and tells such points apart.
    return Vec3{local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Transform& transform = GetTransform();
    return transform.Position() + transform.Rotation() * ViewportToCameraSpace(viewport);
}

Vec3 Camera::ViewportToScreenPoint(Vec3 viewport) const {
    const Vec4 rect = PixelRect();
    return Vec3{rect.x + viewport.x * rect.z, rect.y + viewport.y * rect.w, viewport.z};
}

Vec3 Camera::ScreenToViewportPoint(Vec3 screen) const {
    const Vec4 rect = PixelRect();
    return Vec3{(screen.x - rect.x) / rect.z, (screen.y - rect.y) / rect.w, screen.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 origin = ViewportToWorldPoint(Vec3{viewport, m_Near});
    if (m_Orthographic) return Ray{origin, GetTransform().Forward()};
    // The near plane lies in front of the camera, so this difference has a length to normalize.
    return Ray{origin, glm::normalize(origin - GetTransform().Position())};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The 0 is dropped again with z: the ray starts at the near plane's own distance.
    return ViewportPointToRay(Vec2{ScreenToViewportPoint(Vec3{screen, 0})});
}

}  // namespace engine
