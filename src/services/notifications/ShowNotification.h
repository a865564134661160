#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"

// The older reminder scheduler, kept but never driven: SetUpNotifications would set three one-shot
// reminders a day, three days and a week on, and a repeating one from ten days on, through the
// native bridge, whose notification operations do nothing.
class ShowNotification final : public engine::Component {
public:
    void SetUpNotifications();

    std::string title;  // scene-set
    std::array<std::string, 3> messages{
        "Pony is missing you, take her for a run.",
        "Help Pony! Take her to the park.",
        "Pony is bored! Take her out for some fun.",
    };
};
