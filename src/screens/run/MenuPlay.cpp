#include "screens/run/MenuPlay.h"

void MenuPlay::ShowNotification(std::string_view /*title*/, std::string_view /*message*/) {}

void MenuPlay::DisplayLetterNotification() {}

void MenuPlay::UpdateCoinDisplay() {}

void MenuPlay::UpdateMultiplier() {}

void MenuPlay::ShowPause() {}

void MenuPlay::HidePauseButton() {}

engine::Routine MenuPlay::WaitForPauseResume() { co_return; }
