/*
 * Turns a list of shots into one picture: each shot is staged in a newly loaded scene, played for
 * its time, rendered offscreen and copied into its cell of a shared RGBA buffer. WriteContactSheet
 * drives this, using one offscreen target for all the shots. StageCamera and StageLight are
 * helpers for the shots' Stage functions and create objects in the scene being built.
 */
#include "gallery/ContactSheet.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/OffscreenPicture.h"
#include "engine/render/SceneLighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Kit.h"
#include "engine/ui/text/Font.h"
#include "engine/ui/text/Text.h"

namespace tools {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr const char* kShotScene = "ContactSheetShot";
constexpr engine::Vec4 kLabelColor{1, 1, 1, 1};
constexpr engine::Vec4 kLabelOutline{0.2f, 0.1f, 0.3f, 1};

// The label gets a canvas of its own, apart from anything the shot stages. Text too long for the
// 11.5 unit box is shrunk to fit.
void Label(const std::string& text) {
    using engine::ui::Anchor;
    engine::ui::Canvas& canvas = engine::ui::MakeCanvas("Labels");
    engine::ui::Label(canvas, "Label", text,
                      {.Typeface = engine::ui::Font::Load("Fonts/Body"),
                       .Size = 0.9f,
                       .Color = kLabelColor,
                       .OutlineColor = kLabelOutline,
                       .OutlineWidth = 0.12f,
                       .AutoShrink = true},
                      {11.5f, 1.4f}, Anchor::Bottom, {0, 0.2f});
}

std::shared_ptr<engine::Texture> Photograph(engine::OffscreenPicture& camera, const Shot& shot) {
    engine::World& world = engine::World::Instance();
    // The builder holds the shot by reference, so the scene has to be loaded while that shot still
    // exists, as it is just below.
    engine::SceneManager::Register(kShotScene, {.Build = [&shot] {
                                       shot.Stage();
                                       Label(shot.Label);
                                   }});
    world.LoadNow(kShotScene);
    // Half a second plays about thirty frames; zero seconds takes the picture straight after
    // loading.
    for (double t = 0; t < shot.Seconds; t += kFrame) world.RunFrame(kFrame);
    return camera.Take();
}

// Copies row by row, four bytes a pixel; the tile must fit inside the sheet at that place. In a
// sheet 1080 wide, a tile at (270, 480) starts at byte (480 * 1080 + 270) * 4 = 2074680.
void Paste(const engine::Texture& tile, std::vector<std::uint8_t>& sheet, int sheetWidth,
           glm::ivec2 at) {
    const std::vector<std::uint8_t>& pixels = tile.Pixels();
    const std::size_t row = std::size_t(tile.Width()) * 4;
    for (int y = 0; y < tile.Height(); ++y) {
        const auto from = pixels.begin() + std::ptrdiff_t(std::size_t(y) * row);
        const std::size_t to =
            (std::size_t(at.y + y) * std::size_t(sheetWidth) + std::size_t(at.x)) * 4;
        std::copy(from, from + std::ptrdiff_t(row), sheet.begin() + std::ptrdiff_t(to));
    }
}

}  // namespace

void StageCamera(engine::Vec3 position, engine::Vec3 lookAt, float fieldOfView) {
    engine::GameObject& eye = engine::GameObject::Create("Camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.GetTransform().SetPosition(position);
    eye.GetTransform().LookAt(lookAt);
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.SetFieldOfView(fieldOfView);
    // Leaves the interface layer out of this camera's view, so it does not draw the label as part
    // of the scene.
    camera.SetCullingMask(engine::Camera::kEverything & ~(1u << engine::ui::kLayer));
}

void StageLight() {
    engine::GameObject& sun = engine::GameObject::Create("Sun");
    sun.GetTransform().SetEulerAngles({50, -30, 0});
    sun.AddComponent<engine::SceneLighting>().Settings().Haze = false;
}

bool WriteContactSheet(const std::filesystem::path& file, std::span<const Shot> shots,
                       SheetLayout layout, std::string* whyNot) {
    // An empty list would give zero columns and a division by zero in the row count.
    if (shots.empty()) {
        *whyNot = "nothing to draw";
        return false;
    }
    const auto camera = engine::OffscreenPicture::Create(layout.Tile.x, layout.Tile.y, whyNot);
    if (!camera) return false;
    // Fewer shots than columns make a narrower sheet. Rows are rounded up: five shots in four
    // columns need (5 + 3) / 4 = 2.
    const int columns = std::min<int>(layout.Columns, int(shots.size()));
    const int rows = int((shots.size() + std::size_t(columns) - 1) / std::size_t(columns));
    const int width = columns * layout.Tile.x;
    const int height = rows * layout.Tile.y;
    // Cells left over in the last row keep 40 in all four channels, alpha included.
    std::vector<std::uint8_t> sheet(std::size_t(width) * std::size_t(height) * 4, 40);
    for (std::size_t i = 0; i < shots.size(); ++i) {
        // In four columns, shot 5 lands in column 1 of row 1, at pixel (270, 480) with the default
        // tile.
        const glm::ivec2 cell{int(i) % columns, int(i) / columns};
        Paste(*Photograph(*camera, shots[i]), sheet, width, cell * layout.Tile);
    }
    if (!engine::ImageFile::WritePng(file, engine::Texture{width, height, std::move(sheet)})) {
        *whyNot = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace tools
