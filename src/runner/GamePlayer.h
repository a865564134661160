#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "runner/PlayerState.h"

namespace engine {
class Transform;
}

// The runner, as far as the run controller needs it until the runner's own code lands: its state
// and speed factors, run start and the frame step.
class GamePlayer final : public engine::Component {
public:
    static inline engine::Handle<GamePlayer> m_GamePlayer;

    PlayerState currentPlayerState = PlayerState::Dead;
    float boostMult = 1;
    float PlayerUpdateTimeMultiplier = 1;

    void CreatePlayer() {}
    void OnUpdate() {}
    void CreateCharacterModel(bool /*fromMenu*/) {}
    void MuteRocket(bool /*mute*/) {}

    // What the run's screens ask of the runner: a pet on trial, the end of a run with or without
    // its end-of-run flow, and the revive.
    std::int32_t NonTrialCharacterID = 0;
    bool CharacterTrialRun = false;
    void KillPlayer(bool /*forceDeath*/, engine::Transform* /*hitObject*/, bool /*instantKill*/) {}
    void SendToDeathMenu() {}
    void OnMenuResurrect() {}
};
