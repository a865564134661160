#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A parsed JSON value to read from, its object members in the order they were written (level
// replies deliver tiles before the segments that name them). Copies are cheap: they share the
// parsed document. A node that is absent reads as null.
class JsonNode final {
public:
    JsonNode() = default;

    // Nothing, with the parser's words in `error`, when the text is no JSON.
    static std::optional<JsonNode> Parse(std::string_view text, std::string* error = nullptr);

    bool IsNull() const;
    bool IsObject() const;
    bool IsString() const;
    bool IsNumber() const;

    // The member of that name; a null node when there is none or this is no object.
    JsonNode operator[](std::string_view key) const;
    bool Has(std::string_view key) const;
    // An object's members in order; empty for anything else.
    std::vector<std::pair<std::string, JsonNode>> Members() const;
    // A string's text, or the JSON text of anything else ("6", "true", "{...}").
    std::string Text() const;
    std::string Dump() const;

private:
    explicit JsonNode(std::shared_ptr<const void> node) : m_Node(std::move(node)) {}

    // Points at a value inside the document, and keeps the whole document alive.
    std::shared_ptr<const void> m_Node;
};
