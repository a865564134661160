/*
 * Draws either the button or the open list, and settles at the end of each call which one the next
 * call shows. The popups share one pointer to the open list, so opening one closes another when
 * that one is next drawn.
 */
#include "editor/widgets/GUIPopup.h"

using engine::gui::Gui;

namespace {

constexpr const char* kNoEntry = "?";

}  // namespace

GUIPopup::~GUIPopup() {
    // The shared pointer would otherwise dangle once an open popup is destroyed.
    if (current == this) current = nullptr;
}

int GUIPopup::List(engine::gui::Rect /*box*/, const std::vector<std::string>& items) {
    Gui::PushId(this);
    bool opened = false;
    if (isVisible) {
        if (Gui::SelectionGrid("entries", items, selectedItemIndex)) current = nullptr;
    } else {
        const bool inRange =
            selectedItemIndex >= 0 && std::size_t(selectedItemIndex) < items.size();
        if (Gui::Button(inRange ? items[std::size_t(selectedItemIndex)] : kNoEntry)) {
            if (isClicked) {
                isClicked = false;
            } else {
                isClicked = true;
                current = this;
                opened = true;
            }
        }
    }
    // A release anywhere closes the list, but not the release that has just opened it.
    if (Gui::MouseWentUp() && !opened && current == this && isVisible) current = nullptr;
    Gui::PopId();
    isVisible = current == this;
    if (!isVisible) isClicked = false;
    return selectedItemIndex;
}
