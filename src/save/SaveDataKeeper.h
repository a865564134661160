#pragma once

#include "engine/core/Component.h"

// Puts the coins that sit only in memory on the disk when the game is sent to the background or
// quits, where the player expects what was earned to be kept. One belongs on an object that
// lives for the whole process.
class SaveDataKeeper final : public engine::Component {
protected:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};
