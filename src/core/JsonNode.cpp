/*
 * Wraps a JSON document behind an untyped shared pointer, so the JSON library stays out of the
 * header. Parse makes the document, and each lookup gives a node that points into it and shares
 * its ownership. Lookups that fail give an empty node, which reads as null, so they can be chained
 * without checks.
 */
#include "core/JsonNode.h"

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::ordered_json;

const Json& Null() {
    static const Json null;
    return null;
}

// The cast holds because each pointer stored in a node was made from a const Json.
const Json& ValueOf(const std::shared_ptr<const void>& node) {
    return node ? *static_cast<const Json*>(node.get()) : Null();
}

}  // namespace

std::optional<JsonNode> JsonNode::Parse(std::string_view text, std::string* error) {
    try {
        return JsonNode{std::make_shared<const Json>(Json::parse(text))};
    } catch (const Json::exception& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

bool JsonNode::IsNull() const { return ValueOf(m_Node).is_null(); }
bool JsonNode::IsObject() const { return ValueOf(m_Node).is_object(); }
bool JsonNode::IsString() const { return ValueOf(m_Node).is_string(); }
bool JsonNode::IsNumber() const { return ValueOf(m_Node).is_number(); }

JsonNode JsonNode::operator[](std::string_view key) const {
    const Json& value = ValueOf(m_Node);
    if (!value.is_object()) return {};
    const auto member = value.find(key);
    if (member == value.end()) return {};
    // This shared_ptr form points at the member but counts as an owner of the document, so the
    // child outlives its parent node.
    return JsonNode{std::shared_ptr<const void>{m_Node, &*member}};
}

bool JsonNode::Has(std::string_view key) const {
    const Json& value = ValueOf(m_Node);
    return value.is_object() && value.contains(key);
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::Members() const {
    std::vector<std::pair<std::string, JsonNode>> members;
    const Json& value = ValueOf(m_Node);
    if (!value.is_object()) return members;
    for (auto it = value.begin(); it != value.end(); ++it)
        members.emplace_back(it.key(), JsonNode{std::shared_ptr<const void>{m_Node, &*it}});
    return members;
}

std::string JsonNode::Text() const {
    const Json& value = ValueOf(m_Node);
    // For a string, dump would keep the quotes and escapes, as Dump does.
    return value.is_string() ? value.get<std::string>() : value.dump();
}

std::string JsonNode::Dump() const { return ValueOf(m_Node).dump(); }
