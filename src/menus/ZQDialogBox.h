#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Component.h"

// A front onto the message box for the platform side: a confirm box by name, and a receiver for
// a yes/no answer that arrives as text. Nothing in the game sets the receiver's function yet.
class ZQDialogBox final : public engine::Component {
public:
    std::function<void(bool)> m_YesNoFunction;

    static void showConfirmBox(std::string_view title, std::string_view message);
    // "true" is yes, anything else no; then the dialog's object goes.
    void YesNoCallback(std::string_view msg);
};
