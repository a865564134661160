/*
 * Escapes a URL segment by segment; EscapeOrLog turns a throw from here into a log entry and the
 * unchanged text.
 */
#include "core/ZQSharedScripts/Utility.h"

#include <stdexcept>

#include "core/TextSafety.h"
#include "platform/WebClient.h"

namespace ZQSharedScripts {
namespace {

constexpr std::string_view kPlainScheme = "http://";

std::string EscapeSegments(std::string_view url) {
    if (!IsUtf8(url)) throw std::invalid_argument("the text is no UTF-8");
    const bool plain = url.starts_with(kPlainScheme);
    if (plain) url.remove_prefix(kPlainScheme.size());
    std::string escaped{plain ? kPlainScheme : ""};
    for (std::size_t start = 0;;) {
        const std::size_t slash = url.find('/', start);
        // For the last segment slash is npos, and the huge count makes substr take all that is
        // left. "a b/c" is escaped as "a b" and "c", giving "a+b/c".
        escaped += platform::FormEscape(url.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        escaped += '/';
        start = slash + 1;
    }
    return escaped;
}

}  // namespace

std::string Utility::URLEscape(std::string_view url) { return EscapeOrLog(url, EscapeSegments); }

}  // namespace ZQSharedScripts
