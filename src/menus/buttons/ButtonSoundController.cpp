/*
 * Listens for clicks while enabled, keeping the subscription's id so that OnDisable can end it and
 * enabling again does not stack a second sound.
 */
#include "menus/buttons/ButtonSoundController.h"

#include "core/GameAudioController.h"
#include "engine/ui/items/Button.h"

void ButtonSoundController::OnEnable() {
    if (!uiItem || ButtonType == BUTTON_TYPE::NONE) return;
    m_Listening = uiItem->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void ButtonSoundController::OnDisable() {
    if (m_Listening && uiItem) uiItem->OnClick.Unsubscribe(*m_Listening);
    m_Listening.reset();
}

void ButtonSoundController::OnClick() const {
    if (ButtonType == BUTTON_TYPE::STANDARD_BUTTON) GameAudioController::PlayStandardUIClick();
}
