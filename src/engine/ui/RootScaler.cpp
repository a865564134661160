/*
 * Keeps the object's local scale at the visible canvas height divided by the manual height, on
 * waking, on late updates and when the height changes: 20 visible units over 1000 give 0.02.
 */
#include "engine/ui/RootScaler.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

void RootScaler::SetManualHeight(float height) {
    m_ManualHeight = height > 0 ? height : 1;
    if (HasAwoken()) Apply();
}

void RootScaler::Apply() {
    const Transform* parent = GetTransform().Parent();
    const Canvas* canvas = parent ? Canvas::Of(parent->Owner()) : nullptr;
    const float visible = canvas ? canvas->VisibleSize().y : Canvas::kDesignHeight;
    const Vec3 scale{visible / m_ManualHeight};
    if (GetTransform().LocalScale() != scale) GetTransform().SetLocalScale(scale);
}

}  // namespace engine::ui
