#pragma once

#include <string>
#include <vector>

#include "engine/gui/Gui.h"

// A drop-down list: a button that shows the chosen entry, and opens the list when clicked; a
// choice, or a mouse button released anywhere, closes it again. One list is open at a time.
class GUIPopup final {
public:
    // Where the inspectors would put a list, which lays itself out anyway.
    static constexpr engine::gui::Rect kBox{0, 0, 100, 16};

    GUIPopup() = default;
    ~GUIPopup();
    GUIPopup(const GUIPopup&) = delete;
    GUIPopup& operator=(const GUIPopup&) = delete;

    // The chosen entry after this frame. The list lays itself out: `box` is not used.
    int List(engine::gui::Rect box, const std::vector<std::string>& items);
    // No check against the entries: a list whose choice lies outside them shows "?".
    void SetSelectedItemIndex(int val) { selectedItemIndex = val; }
    int SelectedItemIndex() const { return selectedItemIndex; }

private:
    int selectedItemIndex = 0;
    bool isVisible = false;
    bool isClicked = false;
    static inline GUIPopup* current = nullptr;
};
