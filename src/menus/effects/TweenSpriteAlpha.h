#pragma once

#include "engine/core/Math.h"
#include "engine/core/Tween.h"

namespace engine::ui {
class Sprite;
class Text;
}  // namespace engine::ui

// An alpha tween for a sprite, or else a text, on the tween's object: timing, easing and
// looping are the tweener's. An object with neither is left alone.
class TweenSpriteAlpha final : public engine::Tweener {
public:
    float from = 1;
    float to = 1;
    engine::Handle<engine::ui::Sprite> spr;
    engine::Handle<engine::ui::Text> lbl;
    engine::Vec4 c{1};  // the colour being tweened

    float alpha() const { return c.a; }
    void SetAlpha(float value);

    // From the alpha the object shows now to `alpha`; with no time to take, at once.
    static TweenSpriteAlpha& Begin(engine::GameObject& object, float duration, float alpha,
                                   const engine::TweenOptions& options = {});
    static TweenSpriteAlpha& Begin(engine::GameObject& object, float duration, float alphaFrom,
                                   float alphaTo, const engine::TweenOptions& options = {});

protected:
    void Awake() override;
    void Apply(float factor) override { SetAlpha(from + (to - from) * factor); }
};
