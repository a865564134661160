/*
 * Answers questions about a request from the fields that WebClient fills in during Poll, and lets
 * its holder cancel it.
 */
#include "platform/WebRequest.h"

#include <algorithm>
#include <cctype>

namespace platform {

bool SameHeaderName(std::string_view a, std::string_view b) {
    return std::ranges::equal(
        a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::optional<std::string_view> WebRequest::Header(std::string_view name) const {
    for (const auto& [key, value] : m_Headers) {
        // The view points into m_Headers, so it lasts no longer than they do.
        if (SameHeaderName(key, name)) return value;
    }
    return std::nullopt;
}

float WebRequest::Progress() const {
    if (Succeeded()) return 1;
    if (m_Expected <= 0) return 0;
    return std::min(1.0f, float(m_Received) / float(m_Expected));
}

void WebRequest::Cancel() {
    if (m_Done) return;
    m_Done = true;
    m_Error = "Cancelled";
}

}  // namespace platform
