/*
 * Sets icons and segments afresh from the values passed in at each call.
 */
#include "runner/powerups/PowerBar.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void PowerBar::SetValues(PowerType type, float value) {
    const engine::Handle<engine::GameObject>* icons[] = {&Magnet, &Shield, &DoubleJump, &X2};
    // The index is compared with the enum value, so the icon table must keep PowerType's order.
    for (int i = 0; i < 4; ++i) Show(*icons[i], int(type) == i);
    if (value <= 0) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    const float count = float(bars.size());
    // With 4 segments, 0.3 lights two, since 0 and 0.25 lie below it.
    for (std::size_t i = 0; i < bars.size(); ++i) Show(bars[i], float(i) / count < value);
}
