#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine::ui {
class Button;
}

// Gives a button its click sound. Back buttons stay silent here: the screen's slide-out plays
// the back sound.
class ButtonSoundController final : public engine::Component {
public:
    enum class BUTTON_TYPE { STANDARD_BUTTON = 0, BACK_BUTTON = 1, NONE = 2 };

    engine::Handle<engine::ui::Button> uiItem;
    BUTTON_TYPE ButtonType = BUTTON_TYPE::STANDARD_BUTTON;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnClick() const;

    std::optional<engine::Event<>::Id> m_Listening;
};
