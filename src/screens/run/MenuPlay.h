#pragma once

#include <string_view>

#include "menus/IMenu.h"

// The heads-up display of a run. The menu manager forwards the run's notices to it.
class MenuPlay final : public IMenu {
public:
    // Queues a drop-down notice.
    void ShowNotification(std::string_view title, std::string_view message);
    // Queues the daily word's notice with the letters collected so far.
    void DisplayLetterNotification();
    void UpdateCoinDisplay();
    void UpdateMultiplier();
    // Brings the pause button in once the run's start is behind it.
    void ShowPause();
    void HidePauseButton();
    // Counts "3", "2", "1" down after a pause and then lets the run go on.
    engine::Routine WaitForPauseResume();
};
