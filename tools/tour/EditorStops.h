#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Texture;
}

namespace tools {

// The level editor as a designer meets it: the live-device panel on a phone's screen, and the
// desktop interface on desktops' screens, over the shipped level. Each stop is checked on its
// picture: every window on the screen and opaque, clicks on a dialog kept from the scene behind
// it, and no advert banner over the editor.
struct EditorStop {
    std::string_view Name;
    int Width;
    int Height;
    std::function<void()> Arrange;
};

// What is wrong with the editor as the picture of it shows, one line per fault.
std::vector<std::string> CheckEditor(const engine::Texture& picture);

std::vector<EditorStop> EditorStops();
// Loads the editor scene with the shipped level in it, as if the level web service had sent it.
void OpenEditorScene(bool desktop);

}  // namespace tools
