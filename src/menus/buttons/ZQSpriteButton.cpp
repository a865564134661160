/*
 * Swaps the sprite's name on press and release, and looks its components up on first use, so the
 * getters also work before Awake has run.
 */
#include "menus/buttons/ZQSpriteButton.h"

#include "core/GameAudioController.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/items/Button.h"

engine::ui::Sprite* ZQSpriteButton::Sprite() {
    if (!m_Sprite) m_Sprite = GetComponent<engine::ui::Sprite>();
    return m_Sprite.Get();
}

engine::ui::Button* ZQSpriteButton::UIItem() {
    if (!m_UIItem) m_UIItem = GetComponent<engine::ui::Button>();
    return m_UIItem.Get();
}

void ZQSpriteButton::Awake() {
    Sprite();
    UIItem();
}

void ZQSpriteButton::Start() {
    engine::ui::Button* item = UIItem();
    if (pressName.empty() || !item) return;
    item->OnPressed.Subscribe(*this, [this] {
        engine::ui::Sprite* sprite = Sprite();
        if (!sprite) return;
        // Taken at each press, so a sprite changed since the last one is what comes back. It is
        // taken even when canPress is off, because the release writes normName regardless.
        normName = sprite->SpriteName();
        if (canPress) sprite->SetSpriteName(pressName);
    });
    item->OnReleased.Subscribe(*this, [this] {
        if (engine::ui::Sprite* sprite = Sprite()) sprite->SetSpriteName(normName);
    });
    item->OnClick.Subscribe(*this, [] { GameAudioController::PlayStandardUIClick(); });
}

void ZQSpriteButton::AddExtraOnClickEvent() {
    // Each call adds another subscription, so two calls raise OnClick twice per click.
    if (engine::ui::Button* item = UIItem())
        item->OnClick.Subscribe(*this, [this] { OnClick.Invoke(*this); });
}
