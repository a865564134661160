/*
 * Builds a request from unique key and value pairs, sends it by GET or POST, and sorts the JSON
 * reply into an outcome. Fields are added first, then PerformRequest is awaited, and only then do
 * the error, JSONData and ResponseType describe the reply. Transfer failures end up in m_Error,
 * while an unusable reply shows only as the BadParse outcome.
 */
#include "core/Tolvane/Network/ZQPHPRequest.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

#include "core/TextSafety.h"
#include "core/ZQDebug.h"
#include "core/ZQUtility.h"
#include "engine/Systems.h"
#include "platform/Log.h"

namespace Tolvane::Network {
namespace {

using Outcome = ZQPHPRequest::PHPResponseType;

// A name's position is cast straight to the enum, so this order must match the numbers of
// PHPResponseType.
constexpr std::array<std::string_view, 7> kOutcomeNames{
    "BadParse", "dns", "bad_input", "name_in_use", "not_found", "failed", "success"};

// The service writes outcomes by name; a number naming one is read as that one too.
std::optional<Outcome> OutcomeNamed(std::string_view name) {
    const auto named = std::find(kOutcomeNames.begin(), kOutcomeNames.end(), name);
    if (named != kOutcomeNames.end()) return Outcome(named - kOutcomeNames.begin());
    int number = -1;
    // The whole text must be a number in range: "6" gives the same outcome as "success", while
    // "6x" and "7" give none.
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    if (error == std::errc{} && end == name.data() + name.size() && number >= 0 &&
        number < int(kOutcomeNames.size()))
        return Outcome(number);
    return std::nullopt;
}

}  // namespace

ZQPHPRequest::ZQPHPRequest(std::string baseURL, std::string_view functionName)
    : m_BaseURL(std::move(baseURL)) {
    // Added first, so it leads the query, and a caller adding "_f" again gets the duplicate-key
    // exception.
    AddKeyValue("_f", functionName);
}

void ZQPHPRequest::AddKeyValue(std::string_view key, std::string_view value) {
    if (std::any_of(m_KeyValues.begin(), m_KeyValues.end(),
                    [&](const auto& pair) { return pair.first == key; }))
        throw std::invalid_argument(
            fmt::format("ZQPHPRequest: the key \"{}\" is already added", key));
    m_KeyValues.emplace_back(key, value);
    ZQDebug::LogNetworkAction(WithoutSecrets(fmt::format("{}={}", key, value)));
}

// Before any request is made this reports an error and stores its text; PerformRequest overwrites
// that when the transfer ends.
bool ZQPHPRequest::DidErrorOccur() {
    if (!DownloadData) {
        m_Error = "Download data was null";
        return true;
    }
    return !m_Error.empty();
}

std::string ZQPHPRequest::Query() const {
    // Each key and value is escaped on its own, so an "&" or "=" in a level's name cannot add
    // or end a field.
    std::string query;
    for (const auto& [key, value] : m_KeyValues) {
        if (!query.empty()) query += '&';
        query += ZQUtility::URLEscapeQueryPart(key) + '=' + ZQUtility::URLEscapeQueryPart(value);
    }
    return query;
}

engine::Routine ZQPHPRequest::PerformRequest(bool post) {
    // A second call during a transfer ends at once, without waiting for the reply.
    if (m_Downloading) co_return;
    m_Downloading = true;
    platform::WebClient& web = engine::Systems::Web();
    if (post) {
        DownloadData = web.PostForm(m_BaseURL, m_KeyValues);
    } else {
        // A base URL with fixed parameters of its own goes on with "&".
        const char separator = m_BaseURL.find('?') == std::string::npos ? '?' : '&';
        // With the base "a.php?v=1" and the one field _f=get, this asks for "a.php?v=1&_f=get".
        DownloadData = web.Get(m_BaseURL + separator + Query());
    }
    // The local copy keeps this transfer alive through the wait, whatever becomes of DownloadData.
    const std::shared_ptr<platform::WebRequest> transfer = DownloadData;
    AWAIT(engine::WaitUntil([transfer] { return transfer->IsDone(); }));
    m_Downloading = false;
    m_Error = transfer->Error();
    if (m_Error.empty()) {
        ReadReply(transfer->Text());
    } else {
        ZQDebug::LogNetworkAction(
            WithoutSecrets(fmt::format("ZQPHPRequest.PerformRequest Error: {}", m_Error)), true);
    }
}

void ZQPHPRequest::ReadReply(std::string_view reply) {
    std::string problem;
    if (auto parsed = JsonNode::Parse(reply, &problem)) {
        JSONData = std::move(*parsed);
        // A missing "fR" reads as null and so does its "m", so one check covers both levels.
        const JsonNode outcome = JSONData["fR"]["m"];
        if (outcome.IsNull()) {
            problem = "the reply has no \"fR\" -> \"m\"";
        } else if (const auto named = OutcomeNamed(outcome.Text())) {
            ResponseType = *named;
            return;
        } else {
            problem = fmt::format("\"{}\" names no outcome", outcome.Text());
        }
    }
    // Reached by each failure above. JSONData holds the new reply if it parsed, otherwise what it
    // held before.
    ResponseType = Outcome::BadParse;
    Log::Error("ZQPHPRequest: {}", problem);
}

}  // namespace Tolvane::Network
