/*
 * Draws frames of a headless game offscreen and checks the pixels that come back. SetUp makes the
 * picture target or skips the test; a test then places a camera and cubes, calls Shoot, and hands
 * the texture to Shows, which projects a world point onto the screen and compares the pixel there
 * with the expected colour.
 */
#include "support/PictureRig.h"

#include <filesystem>

#include "engine/render/ImageFile.h"
#include "engine/render/MeshRenderer.h"
#include "platform/Program.h"

namespace engine::test {

void PictureTest::SetUp() {
    std::string whyNot;
    m_Picture = OffscreenPicture::Create(kWidth, kHeight, &whyNot);
    // A skip in SetUp keeps the test body from running, so bodies may use m_Picture without a null
    // check.
    if (!m_Picture)
        GTEST_SKIP() << "No offscreen OpenGL ES 3.0 on this machine, so no pictures: " << whyNot;
}

std::shared_ptr<Texture> PictureTest::Shoot(const std::string& name) {
    m_Game.Frames();
    std::shared_ptr<Texture> picture = m_Picture->Take();
    const auto folder = platform::Program::ExecutableFolder().parent_path() / "test-pictures";
    std::filesystem::create_directories(folder);
    ImageFile::WritePng(folder / (name + ".png"), *picture);
    return picture;
}

Camera& AddCamera(Vec3 position, Vec3 lookAt) {
    GameObject& object = GameObject::Create("Camera");
    object.SetTag(Camera::kMainCameraTag);
    object.GetTransform().SetPosition(position);
    object.GetTransform().LookAt(lookAt);
    return object.AddComponent<Camera>();
}

std::shared_ptr<Material> Lit(Vec4 color) {
    auto material = std::make_shared<Material>(Shader::Lit);
    material->SetColor(color);
    return material;
}

GameObject& Cube(Vec3 position, Vec4 color, Vec3 size) {
    GameObject& object = GameObject::Create("Cube");
    object.GetTransform().SetPosition(position);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetMesh(Mesh::Cube(size));
    renderer.SetMaterial(Lit(color));
    return object;
}

float Brightness(Vec4 color) { return (color.r + color.g + color.b) / 3; }

float Distance(Vec4 a, Vec4 b) {
    // The largest channel difference counts and alpha is ignored: (1, 0.5, 0) against (0.9, 0.5,
    // 0.2) gives 0.2.
    const Vec3 d = glm::abs(Vec3{a} - Vec3{b});
    return std::max({d.x, d.y, d.z});
}

Vec4 PixelFromBottom(const Texture& picture, Vec2 screenPoint) {
    const int x = std::clamp(int(screenPoint.x), 0, picture.Width() - 1);
    // Flips y, since screen points count up from the bottom: in a picture 960 high, 0 becomes row
    // 959. Clamping makes a point outside the picture read the nearest edge pixel.
    const int y = std::clamp(picture.Height() - 1 - int(screenPoint.y), 0, picture.Height() - 1);
    return picture.PixelAt(x, y);
}

testing::AssertionResult Shows(const Texture& picture, const Camera& camera, Vec3 world,
                               Vec4 expected) {
    const Vec4 seen = PixelFromBottom(picture, Vec2{camera.WorldToScreenPoint(world)});
    if (Distance(seen, expected) < kClose) return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "at (" << world.x << ", " << world.y << ", " << world.z << ") the picture shows ("
           << seen.r << ", " << seen.g << ", " << seen.b << "), not (" << expected.r << ", "
           << expected.g << ", " << expected.b << ")";
}

}  // namespace engine::test
