#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/JsonNode.h"
#include "engine/core/Routine.h"
#include "platform/WebRequest.h"

namespace Tolvane::Network {

// One call of the level web service: a function name and its fields, sent once, and the reply's
// outcome under "fR" -> "m". Make a new request per call, keep it alive while its routine runs,
// and read it after the routine has ended.
class ZQPHPRequest final {
public:
    // Written by the service by name.
    enum class PHPResponseType {
        BadParse = 0,
        dns = 1,
        bad_input = 2,
        name_in_use = 3,
        not_found = 4,
        failed = 5,
        success = 6,
    };

    // The base URL may carry fixed query parameters (the service's access token among them).
    ZQPHPRequest(std::string baseURL, std::string_view functionName);

    // Throws std::invalid_argument for a key already added.
    void AddKeyValue(std::string_view key, std::string_view value);

    // Sends the fields as a form post, or as a query after the base URL, and waits for the
    // reply. A second start while one runs ends at once and sends nothing.
    engine::Routine PerformRequest(bool post);

    // True when the call failed in transport, or has not been made at all.
    bool DidErrorOccur();
    const std::string& Error() const { return m_Error; }
    // BadParse until a reply has been read, and after a reply that could not be.
    PHPResponseType ResponseType = PHPResponseType::BadParse;
    // The whole reply; null until one has been parsed.
    JsonNode JSONData;
    std::shared_ptr<platform::WebRequest> DownloadData;

private:
    std::string Query() const;
    void ReadReply(std::string_view reply);

    std::string m_BaseURL;
    platform::WebFields m_KeyValues;  // in the order added: "_f" first
    bool m_Downloading = false;
    std::string m_Error;
};

}  // namespace Tolvane::Network
