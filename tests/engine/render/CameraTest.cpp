/*
 * Checks how a camera maps between screen pixels, viewport fractions and world points, in
 * perspective and orthographic projection, and how the main camera is found. Tests start a
 * GameRig, add cameras to objects and compare conversions with each other or with values worked
 * out by hand. In screen and viewport points, z is the distance ahead of the camera. The expected
 * numbers rest on a screen of 540 by 960, except where a test sets its own size.
 */
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "support/GameRig.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = kTolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Far down the track and turned, as the run camera is, so no axis lines up by luck.
Camera& RunCamera(bool orthographic) {
    // Both the field of view and the orthographic size are set, whichever projection is asked for,
    // so callers can switch with the flag alone.
    GameObject& object = GameObject::Create("Camera");
    object.GetTransform().SetPosition({1.5f, 2.2f, 24000});
    object.GetTransform().SetEulerAngles({12.5f, 8, 0});
    auto& camera = object.AddComponent<Camera>();
    camera.SetOrthographic(orthographic);
    camera.SetFieldOfView(45);
    camera.SetOrthographicSize(10);
    return camera;
}

TEST(Camera, ScreenAndWorldPointsGoBothWaysInBothProjections) {
    rig::GameRig game;
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = RunCamera(orthographic);
        // The points are one corner of the screen, the opposite corner, and one off the middle, at
        // different depths.
        for (const Vec3 screen : {Vec3{0, 0, 1}, Vec3{540, 960, 30}, Vec3{100, 700, 4.5f}}) {
            const Vec3 world = camera.ScreenToWorldPoint(screen);
            // Half a pixel: a world point 24000 along z is only good to a few thousandths.
            ExpectNear(camera.WorldToScreenPoint(world), screen, 0.5f);
            // Going through the viewport must lead to the same world point. Near z = 24000
            // neighbouring floats are about 0.002 apart, so the default tolerance asks for the
            // same float in z.
            ExpectNear(camera.ViewportToWorldPoint(camera.ScreenToViewportPoint(screen)), world);
        }
        // The middle of the screen lies straight ahead, at the distance asked for.
        const Transform& eye = camera.GetTransform();
        ExpectNear(camera.ScreenToWorldPoint({270, 480, 7}), eye.Position() + eye.Forward() * 7.0f,
                   0.01f);
    }
}

TEST(Camera, EdgesOfTheViewFollowTheFieldOfViewOrTheOrthographicSize) {
    rig::GameRig game;
    GameObject& object = GameObject::Create("Camera");
    auto& camera = object.AddComponent<Camera>();
    // The angle is measured from bottom to top: half of 90 degrees has a tangent of 1, so at
    // distance 3 the top edge is 3 up and the right edge 3 * 0.5625 = 1.6875 across.
    camera.SetFieldOfView(90);
    // With 90 degrees the top edge rises one unit for each unit ahead; a portrait screen is
    // 540 / 960 as wide as it is tall.
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 3}), {0, 3, 3});
    ExpectNear(camera.ViewportToWorldPoint({1, 0.5f, 3}), {3 * 0.5625f, 0, 3});
    camera.SetOrthographic(true);
    // The size is half the height of the view, so the edges are at 10 and 10 * 0.5625 = 5.625.
    // Distance does not change them, as the point at 50 shows.
    camera.SetOrthographicSize(10);
    ExpectNear(camera.ViewportToWorldPoint({0.5f, 1, 3}), {0, 10, 3});
    ExpectNear(camera.ViewportToWorldPoint({0, 0, 50}), {-5.625f, -10, 50});
}

TEST(Camera, RaysLeaveFromTheNearPlaneThroughThePointOnScreen) {
    rig::GameRig game;
    for (const bool orthographic : {false, true}) {
        SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
        const Camera& camera = RunCamera(orthographic);
        const Vec3 target = camera.ScreenToWorldPoint({120, 800, 25});
        const Ray ray = camera.ScreenPointToRay({120, 800});
        EXPECT_NEAR(glm::length(ray.Direction), 1, 1e-5f);
        // The distance to the near plane is measured along the camera's forward axis, not along
        // the ray, which is longer towards the edges in perspective.
        EXPECT_NEAR(glm::dot(ray.Origin - camera.GetTransform().Position(),
                             camera.GetTransform().Forward()),
                    camera.NearClip(), kTolerance);
        // The direction has length 1, so this dot product is the distance along the ray to the
        // point nearest the target; that point must be the target itself.
        const float along = glm::dot(target - ray.Origin, ray.Direction);
        ExpectNear(ray.GetPoint(along), target, 0.01f);
    }
}

TEST(Camera, ViewportRectPlacesTheCameraOnItsPartOfTheScreen) {
    rig::GameRig game;
    Screen::Set({.Width = 800, .Height = 600});
    GameObject& object = GameObject::Create("Camera");
    auto& camera = object.AddComponent<Camera>();
    // The camera gets the right half, 400 by 600 pixels starting at x = 400. Pixel 600 is then
    // (600 - 400) / 400 = 0.5 across its viewport, and depth passes through unchanged.
    camera.SetRect({0.5f, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(camera.Aspect(), 400.0f / 600.0f);
    ExpectNear(camera.ViewportToScreenPoint({0, 0, 1}), {400, 0, 1});
    ExpectNear(camera.ScreenToViewportPoint({600, 300, 2}), {0.5f, 0.5f, 2});
}

TEST(Camera, MainIsTheEnabledCameraTaggedMainCamera) {
    rig::GameRig game;
    EXPECT_EQ(Camera::Main(), nullptr);
    // This camera is enabled but has no main tag: it counts in AllEnabled and must not stand in
    // when the main one is off or destroyed.
    GameObject::Create("Interface").AddComponent<Camera>();
    GameObject& mainObject = GameObject::Create("Main");
    mainObject.SetTag(Camera::kMainCameraTag);
    auto& main = mainObject.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &main);
    EXPECT_EQ(Camera::AllEnabled().size(), 2u);
    mainObject.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // Switched on again first, so that the missing main camera below is due to Destroy and not to
    // the inactive object.
    mainObject.SetActive(true);
    GameObject::Destroy(&mainObject);
    game.Frames();
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(Camera::AllEnabled().size(), 1u);
}

}  // namespace
}  // namespace engine
