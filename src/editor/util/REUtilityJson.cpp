/*
 * Turns values into the level files' JSON text and reads members back out of parsed nodes. Writing
 * goes through the AppendKeyValueJSONPair overloads, which add a key, a colon and a formatted
 * value; Writer puts the commas and the braces around them. Reading leaves the parsing to
 * LevelFile and decides here what an absent or unreadable member becomes. The SafeParse overloads
 * take the default for a null node or an absent member, and otherwise go by the member's text.
 */
#include <cmath>
#include <cstdio>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "editor/util/REUtility.h"
#include "track/LevelFile.h"

using JSONParsing = REUtility::JSONParsing;
using engine::Vec3;

namespace {

// Seven significant digits are what a float holds.
constexpr int kGeneralDigits = 7;
// TwoDecimals compares its result with the literal "-0.00", so that test has to change along with
// this number.
constexpr int kVectorDecimals = 2;

void AppendKey(std::string_view key, std::string& builder) {
    builder += JSONParsing::Quoted(key);
    builder += ':';
}

}  // namespace

std::string JSONParsing::Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    for (const char c : text) {
        switch (c) {
            case '"':
                quoted += "\\\"";
                break;
            case '\\':
                quoted += "\\\\";
                break;
            case '\n':
                quoted += "\\n";
                break;
            case '\r':
                quoted += "\\r";
                break;
            case '\t':
                quoted += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20)
                    quoted += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
                else
                    quoted += c;
        }
    }
    quoted += '"';
    return quoted;
}

// A coin nudged back to the middle lane reads "0.00", as one that never left it does.
std::string JSONParsing::TwoDecimals(float value) {
    std::string text = fmt::format("{:.{}f}", value, kVectorDecimals);
    // A value such as -0.004 rounds to "-0.00" and loses its sign here; -0.01 keeps it.
    if (text == "-0.00") text.erase(0, 1);
    return text;
}

std::string JSONParsing::Vec3ToJSON(Vec3 vec) {
    return fmt::format("\"{},{},{}\"", TwoDecimals(vec.x), TwoDecimals(vec.y), TwoDecimals(vec.z));
}

std::string JSONParsing::GeneralNumber(float value) {
    // Negative zero compares equal to 0, so it leaves here too.
    if (value == 0) return "0";  // no "-0" either
    // %G drops trailing zeros and writes exponents with a sign and two digits, the form
    // the level files have always held ("1E-05", "1.234568E+07").
    char text[32];
    // Rounding to seven digits hides the float's binary tail: 0.1f widens to 0.10000000149 and
    // still prints as 0.1. The longest result, with sign, point and exponent, is far shorter than
    // the buffer.
    std::snprintf(text, sizeof text, "%.*G", kGeneralDigits, double(value));
    return text;
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, std::string_view value,
                                         std::string& builder) {
    AppendKey(key, builder);
    builder += Quoted(value);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder) {
    AppendKey(key, builder);
    builder += std::to_string(value);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder) {
    AppendKey(key, builder);
    builder += GeneralNumber(value);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, Vec3 value, std::string& builder) {
    AppendKey(key, builder);
    builder += Vec3ToJSON(value);
}

void JSONParsing::AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder) {
    AppendKey(key, builder);
    // The boolean goes in as a quoted string, since a bare True is not valid JSON.
    builder += Quoted(BoolText(value));
}

Vec3 JSONParsing::JSONToVec3(std::string_view text) {
    if (const auto vector = LevelFile::ParseVector(text)) return *vector;
    throw Error(fmt::format("\"{}\" is not three numbers between commas", text));
}

bool JSONParsing::Has(const Node& node, std::string_view key) { return LevelFile::Has(node, key); }

std::string JSONParsing::Text(const Node& node, std::string_view key) {
    return LevelFile::Text(node, key);
}

float JSONParsing::Number(const Node& node, std::string_view key) {
    const float number = LevelFile::ParseDecimal(Text(node, key)).value_or(0.0f);
    // Text that parses to infinity or NaN also counts as unreadable and gives 0.
    return std::isfinite(number) ? number : 0.0f;
}

int JSONParsing::WholeNumber(const Node& node, std::string_view key) {
    return LevelFile::ParseInteger(Text(node, key)).value_or(0);
}

std::vector<const JSONParsing::Node*> JSONParsing::Elements(const Node& node,
                                                            std::string_view key) {
    return LevelFile::List(node, key);
}

bool JSONParsing::SafeParse(const Node* node, std::string_view key, bool defaultValue) {
    if (!node || !Has(*node, key)) return defaultValue;
    const std::string text = Text(*node, key);
    // A member that is present never gives the default: empty text is false, and text that
    // ParseStrictBool cannot read is true.
    return !text.empty() && LevelFile::ParseStrictBool(text).value_or(true);
}

int JSONParsing::SafeParse(const Node* node, std::string_view key, int defaultValue) {
    // The default stands in for absence only; a member that is present but does not read gives 0.
    if (!node || !Has(*node, key)) return defaultValue;
    return WholeNumber(*node, key);
}

float JSONParsing::SafeParse(const Node* node, std::string_view key, float defaultValue) {
    if (!node || !Has(*node, key)) return defaultValue;
    return Number(*node, key);
}

Vec3 JSONParsing::SafeParse(const Node* node, std::string_view key, Vec3 defaultValue) {
    if (!node || !Has(*node, key)) return defaultValue;
    // Unlike the number readers, this one throws Error on a present member that does not read, so
    // callers must be ready for it.
    return JSONToVec3(Text(*node, key));
}

void JSONParsing::Writer::Separate() {
    // The text starts as the lone opening brace, so a length above 1 means a pair is already there
    // and needs a comma after it.
    if (m_Text.size() > 1) m_Text += ',';
}

JSONParsing::Writer& JSONParsing::Writer::AddRaw(std::string_view key, std::string_view json) {
    Separate();
    AppendKey(key, m_Text);
    // The text goes in unescaped, so it must be one complete JSON value or the whole object is
    // spoiled.
    m_Text += json;
    return *this;
}

JSONParsing::Writer& JSONParsing::Writer::AddArray(std::string_view key,
                                                   std::string_view elements) {
    Separate();
    AppendKey(key, m_Text);
    m_Text += '[';
    // Elements come already joined by commas, as Join makes them; empty text gives [].
    m_Text += elements;
    m_Text += ']';
    return *this;
}
