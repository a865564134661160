#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace tools {

// One picture on a contact sheet: what to put in an empty scene (models, lights and a camera
// tagged main), how long to let it play before the picture is taken, and the label under it.
struct Shot {
    std::string Label;
    std::function<void()> Stage;
    double Seconds = 0.5;
};

// How the sheet is laid out: tiles of this size in pixels, so many to a row.
struct SheetLayout {
    glm::ivec2 Tile{270, 480};
    int Columns = 4;
};

// Draws every shot with the game's own renderer, each in a fresh scene, and tiles them into one
// PNG with its label written under it by the game's own text. False, with the reason in whyNot,
// when there is no offscreen GPU or the file cannot be written.
bool WriteContactSheet(const std::filesystem::path& file, std::span<const Shot> shots,
                       SheetLayout layout, std::string* whyNot);

// Pieces most shots stage: a main camera, and the scene's light under a plain sky.
void StageCamera(engine::Vec3 position, engine::Vec3 lookAt, float fieldOfView = 40);
void StageLight();

// A named sheet of the gallery, written as DIR/<Name>.png.
struct Sheet {
    std::string_view Name;
    std::vector<Shot> (*Shots)();
    SheetLayout Layout;
};

}  // namespace tools
