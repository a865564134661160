/*
 * Recovers the notifications from the rig's log by matching the text the menu manager writes for
 * each one, so a change to that wording must be made here too.
 */
#include "save/MenuNotifications.h"

#include <string_view>

namespace rig {

std::vector<std::string> Notifications(const GameRig& game) {
    constexpr std::string_view kPrefix = "NMenuManager: notification \"";
    std::vector<std::string> sent;
    for (const LogLine& line : game.LogLines()) {
        const std::string_view text = line.Text;
        if (!text.starts_with(kPrefix)) continue;
        const std::string_view rest = text.substr(kPrefix.size());
        const std::size_t end = rest.find("\": ");
        if (end == std::string_view::npos) continue;
        // Skips the quote, colon and blank that end the title.
        sent.push_back(std::string{rest.substr(0, end)} + ": " + std::string{rest.substr(end + 3)});
    }
    return sent;
}

}  // namespace rig
