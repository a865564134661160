#pragma once

#include "engine/core/Component.h"

namespace engine::ui {
class Button;
}

// Closes the panel it sits on and, where the player may be shown adverts, brings the bottom
// banner back (whether or not the game is online).
class CloseBtn final : public engine::Component {
public:
    engine::Handle<engine::ui::Button> close;
    bool showBannerAfterClose = true;

    void OnClose();

protected:
    void Start() override;
};
