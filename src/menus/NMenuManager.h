#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// The one menu manager of the game scene: it owns the menu stack and opens every screen.
// Gameplay and the meta game reach the front end through its static Manager.
class NMenuManager final : public engine::Component {
public:
    // The manager of the loaded game scene, published when the scene wakes it; empty before.
    static inline engine::Handle<NMenuManager> Manager;

    // Queues a drop-down notification on the heads-up display.
    void SendNotification(std::string_view title, std::string_view message);
    // Queues the daily word's notification: the whole word, and over it the letters collected so
    // far, both as they stand at this call.
    void SendLetterNotification();

    // ---- what the run asks of the screens
    void UpdateCoinDisplay();
    void UpdateMultiplyerDisplay();
    // Shows the heads-up display's pause button once the run is under way.
    void OnHideStartingConsumables();
    void OpenResurrectionMenu();
    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    void OnResurrectionUsed() {}
    void HideNotEnoughGemsMenu();
    engine::Handle<engine::GameObject> m_MenuNotEnoughGems;  // the not-enough-gems pop-up
    void DisplayHighScores(bool giftBox);
    void OnDeathMenuShow();
    void PushDeathMenu();
    void PushGiftBoxMenu(bool show);
    void PushMegaGiftBoxMenu(bool show);
    void PopMenu(bool showNextMenu);

protected:
    void Awake() override;
};
