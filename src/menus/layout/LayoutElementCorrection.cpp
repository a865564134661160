/*
 * Compares the shown rectangle with the sprite's native shape on waking and at each update, as
 * either may change, and turns to the layout when the chosen side is too long for that shape.
 */
#include "menus/layout/LayoutElementCorrection.h"

#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

void LayoutElementCorrection::Correct() {
    if (!image) image = GetComponent<engine::ui::Sprite>();
    auto* element = GetComponent<engine::ui::LayoutElement>();
    auto* rect = GetComponent<engine::ui::RectTransform>();
    if (!image || !element || !rect) return;
    const engine::Vec2 picture = image->NativeSize();
    const engine::Vec2 shown = rect->RectSize();
    if (picture.x <= 0 || picture.y <= 0) return;  // no picture yet: no shape to follow
    if (matchWidth) {
        // Width over height, 2 for a 200 x 100 picture; the other branch holds height over width,
        // 0.5.
        aspectRatio = picture.x / picture.y;
        if (shown.x / aspectRatio > shown.y + 1) element->SetPreferredWidth(shown.y / aspectRatio);
    } else {
        aspectRatio = picture.y / picture.x;
        if (shown.y / aspectRatio > shown.x + 1) element->SetPreferredHeight(shown.x / aspectRatio);
    }
}
