#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/Input.h"

// Development keys during play: change the time scale, toggle invincibility, die at once, or
// set the best score. Whether a scene carries it is the scene's choice; the shipped one does
// not.
class ShortcutManager final : public engine::Component {
public:
    struct Shortcuts {
        enum class ShortcutType : std::int32_t {
            TimeScale = 0,
            Invincibility = 1,
            InstaDeath = 2,
            Highscore = 3,
        };

        std::string Label;  // a name for people
        engine::Key keyCode = engine::Key::Count;
        ShortcutType type = ShortcutType::TimeScale;
        float TimeScaleAmount = 1;
        std::int32_t HighscoreAmount = 0;

        void RunShortcut() const;
    };

    std::vector<Shortcuts> shortcuts;  // scene-set

protected:
    void Update() override;
};
