#pragma once

#include <cstdint>

// A jump asked for while falling, kept a short while to be made on landing.
struct QueueableAction {
    enum class QueueableActionType : std::int32_t { JUMP = 0 };

    QueueableActionType Type = QueueableActionType::JUMP;
    double TimeOfArrival = 0;  // game time when it was queued
};
