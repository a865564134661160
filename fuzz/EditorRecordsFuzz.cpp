// The level editor's reader of tile records, on any text: the level service's reply to
// "level/loadAll" as the editor reads it ({"fR": {"t": {name: record text}}}), each record then
// read into the editor's tile. A record that does not read is refused with an exception, which
// the editor reports and skips; anything else that goes wrong is a fault.

#include <exception>

#include <nlohmann/json.hpp>

#include "FuzzStage.h"
#include "core/JsonNode.h"
#include "editor/level/RETileData.h"

namespace {

void ReadRecord(const std::string& text) {
    try {
        const auto record = nlohmann::json::parse(text);
        static_cast<void>(RETileData::CreateFromJSONNode(record));
    } catch (const std::exception&) {
        // Refused, as the editor's data store skips it.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Stage();
    const std::string_view text = fuzz::Text(data, size);
    // The whole input as one record, and as a reply whose records are read in turn.
    ReadRecord(std::string{text});
    const std::optional<JsonNode> reply = JsonNode::Parse(text);
    if (!reply) return 0;
    const JsonNode records = (*reply)["fR"];
    for (const char* kind : {"t", "s"})
        for (const auto& [name, record] : records[kind].Members()) ReadRecord(record.Text());
    return 0;
}
