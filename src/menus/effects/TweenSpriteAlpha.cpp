/*
 * Holds the target's whole colour in `c` and writes it back with a new alpha at each step. Both
 * Begin forms restart the tween on the object, set its two ends and then launch it.
 */
#include "menus/effects/TweenSpriteAlpha.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/text/Text.h"

void TweenSpriteAlpha::Awake() {
    spr = GetComponent<engine::ui::Sprite>();
    // A text is looked for when there is no sprite, so Awake fills at most one of the two.
    if (!spr) lbl = GetComponent<engine::ui::Text>();
    if (spr)
        c = spr->Color();
    else if (lbl)
        c = lbl->Color();
}

void TweenSpriteAlpha::SetAlpha(float value) {
    c.a = value;
    if (spr) spr->SetColor(c);
    if (lbl) lbl->SetColor(c);
}

TweenSpriteAlpha& TweenSpriteAlpha::Begin(engine::GameObject& object, float duration, float alpha,
                                          const engine::TweenOptions& options) {
    TweenSpriteAlpha& tween = Restart<TweenSpriteAlpha>(object, duration, options);
    tween.from = tween.alpha();
    tween.to = alpha;
    // Comes last, so the ends are in place before the tween runs.
    tween.Launch();
    return tween;
}

TweenSpriteAlpha& TweenSpriteAlpha::Begin(engine::GameObject& object, float duration,
                                          float alphaFrom, float alphaTo,
                                          const engine::TweenOptions& options) {
    TweenSpriteAlpha& tween = Restart<TweenSpriteAlpha>(object, duration, options);
    tween.from = alphaFrom;
    tween.to = alphaTo;
    tween.Launch();
    return tween;
}
