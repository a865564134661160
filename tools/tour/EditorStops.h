#pragma once

#include <filesystem>
#include <functional>
#include <string_view>
#include <vector>

namespace tools {

// The level editor as a designer meets it: the live-device panel on a phone's screen, and the
// desktop interface on a desktop's, over the shipped level.
struct EditorStop {
    std::string_view Name;
    int Width;
    int Height;
    std::function<void()> Arrange;
};

std::vector<EditorStop> EditorStops();
// Loads the editor scene with the shipped level in it, as if the level web service had sent it.
void OpenEditorScene(bool desktop);

}  // namespace tools
