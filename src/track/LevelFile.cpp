/*
 * Turns the JSON of a level file into checked values in two steps. A getter first takes the value
 * as text, then hands text that is not empty to a parser, which answers nothing when it cannot
 * read it. Parsed turns that nothing into an Error through Fail. Because the parsers themselves
 * raise no Error, LenientBool can use one and choose its own answer for odd text.
 */
#include "track/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include <nlohmann/json.hpp>

#include "core/Tolvane/IO/ZQFile.h"
#include "editor/REMain.h"
#include "engine/core/Resources.h"

using nlohmann::json;

namespace {

constexpr std::string_view kLevelDataFolder = "JSON/LevelData/";

// What the errors say of a value.
constexpr std::string_view kMissing = "is missing";
constexpr std::string_view kNotDecimal = "is not a decimal number";
constexpr std::string_view kNotVector = "is not three numbers between commas";

// The cast matters: isspace is undefined for a negative char, which a byte of non-ASCII text can
// be.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Moves `at` past the digits and answers how many there were, so callers can refuse a place where
// none stand.
std::size_t SkipDigits(std::string_view text, std::size_t& at) {
    const std::size_t start = at;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
    return at - start;
}

void SkipSign(std::string_view text, std::size_t& at) {
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
}

// Sign, digits with an optional point and fraction, optional exponent: nothing else, so neither
// "inf", hexadecimal nor a thousands separator gets through to the number parser.
bool IsDecimalText(std::string_view text) {
    // "-1.5e3" passes like this: the sign, one digit, the point and a second digit, then the
    // exponent mark and its digit, which leaves `at` at 6, the length of the text.
    std::size_t at = 0;
    SkipSign(text, at);
    std::size_t digits = SkipDigits(text, at);
    if (at < text.size() && text[at] == '.') digits += SkipDigits(text, ++at);
    // Digits on both sides of the point count together, so "5." and ".5" pass while "." does not.
    if (digits == 0) return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        SkipSign(text, ++at);
        if (SkipDigits(text, at) == 0) return false;
    }
    // Anything left over refuses the text: in "1,000" the scan stops at 1, before the comma.
    return at == text.size();
}

// from_chars refuses a leading "+", which the number texts allow.
std::string_view WithoutPlus(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    return text;
}

template <class T>
std::optional<T> FromChars(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number out of range is refused as well as one with text left over: "3000000000" is all
    // digits but does not fit a 32-bit int.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

template <class T>
T LevelFile::Parsed(std::string_view key, std::string_view text,
                    std::optional<T> (*parse)(std::string_view), std::string_view problem) {
    const std::optional<T> value = parse(text);
    // Fail always throws, so the line below is reached only with a value present.
    if (!value) Fail(key, problem, text);
    return *value;
}

LevelFile::Source LevelFile::SourceOf(std::string_view fileName, std::string_view editorTestFile) {
    // While testing, fileName is ignored and the editor's path is used as it stands, without the
    // folder in front.
    if (REMain::IsInTestingMode) return {.Path = std::string{editorTestFile}, .InMemory = true};
    return {.Path = fmt::format("{}{}", kLevelDataFolder, fileName)};
}

json LevelFile::Read(const Source& source) {
    std::string text;
    if (source.InMemory) {
        if (!Tolvane::IO::ZQFile::Exists(source.Path)) throw Error("no such in-memory file");
        text = Tolvane::IO::ZQFile::ReadAllText(source.Path);
    } else {
        const auto asset = engine::Resources::Load<engine::TextAsset>(source.Path);
        if (!asset) throw Error("no such text resource");
        text = asset->Text;
    }
    try {
        return json::parse(text);
    } catch (const json::exception& error) {
        // Rethrown as Error because Within catches only that type; a JSON exception would pass it
        // by without the record's name.
        throw Error(error.what());
    }
}

// True also for a key whose value is null, although Text reads that value as empty.
bool LevelFile::Has(const json& record, std::string_view key) {
    return record.is_object() && record.contains(key);
}

std::string LevelFile::Text(const json& record, std::string_view key) {
    if (!record.is_object()) return {};
    const auto found = record.find(key);
    return found == record.end() ? std::string{} : TextOf(*found);
}

std::string LevelFile::TextOf(const json& value) {
    if (value.is_string()) return value.get<std::string>();
    // An unquoted 5 becomes "5" and takes the same path as a quoted one. An unquoted 5.0 becomes
    // "5.0", which ParseInteger refuses.
    if (value.is_number() || value.is_boolean()) return value.dump();
    return {};
}

// The pointers lead into `record`, which must outlive the list and stay unchanged while it is in
// use.
std::vector<const json*> LevelFile::List(const json& record, std::string_view key) {
    std::vector<const json*> elements;
    if (!record.is_object()) return elements;
    const auto found = record.find(key);
    if (found == record.end() || !found->is_array()) return elements;
    for (const json& element : *found) elements.push_back(&element);
    return elements;
}

float LevelFile::Decimal(const json& record, std::string_view key) {
    const std::string text = Text(record, key);
    if (text.empty()) Fail(key, kMissing, text);
    return Parsed(key, text, ParseDecimal, kNotDecimal);
}

float LevelFile::Decimal(const json& record, std::string_view key, float whenEmpty) {
    // Only text without any characters takes the default. A single blank is not empty, so it goes
    // to the parser, which trims it to nothing and refuses it. The other getters with a default
    // that can fail work the same way.
    const std::string text = Text(record, key);
    return text.empty() ? whenEmpty : Parsed(key, text, ParseDecimal, kNotDecimal);
}

int LevelFile::Integer(const json& record, std::string_view key, int whenEmpty) {
    const std::string text = Text(record, key);
    return text.empty() ? whenEmpty : Parsed(key, text, ParseInteger, "is not a whole number");
}

bool LevelFile::StrictBool(const json& record, std::string_view key, bool whenEmpty) {
    const std::string text = Text(record, key);
    return text.empty() ? whenEmpty
                        : Parsed(key, text, ParseStrictBool, "is neither true nor false");
}

engine::Vec3 LevelFile::Vector(const json& record, std::string_view key, engine::Vec3 whenEmpty) {
    const std::string text = Text(record, key);
    return text.empty() ? whenEmpty : Parsed(key, text, ParseVector, kNotVector);
}

std::vector<engine::Vec3> LevelFile::Vectors(const json& record, std::string_view key) {
    std::vector<engine::Vec3> vectors;
    for (const json* element : List(record, key)) {
        const std::string text = TextOf(*element);
        // Each element before this one added one vector, so the size is this element's index: an
        // error in the third names "key[2]".
        const std::string which = fmt::format("{}[{}]", key, vectors.size());
        if (text.empty()) Fail(which, kMissing, text);
        vectors.push_back(Parsed(which, text, ParseVector, kNotVector));
    }
    return vectors;
}

bool LevelFile::LenientBool(const json& record, std::string_view key) {
    const std::string text = Text(record, key);
    // Text that is neither true nor false, such as "x" or "1", makes the parser answer nothing,
    // which counts as true here.
    return text.empty() ? false : ParseStrictBool(text).value_or(true);
}

std::optional<float> LevelFile::ParseDecimal(std::string_view text) {
    text = Trim(text);
    if (!IsDecimalText(text)) return std::nullopt;
    // The plus goes only after the check has passed. Removed earlier, "+-5" would turn into "-5"
    // and be accepted.
    return FromChars<float>(WithoutPlus(text));
}

std::optional<int> LevelFile::ParseInteger(std::string_view text) {
    text = Trim(text);
    std::size_t at = 0;
    SkipSign(text, at);
    // Requires a digit and nothing after the digits, so "12.0" is refused, not rounded.
    if (SkipDigits(text, at) == 0 || at != text.size()) return std::nullopt;
    return FromChars<int>(WithoutPlus(text));
}

std::optional<bool> LevelFile::ParseStrictBool(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

// Cuts one part off the front per axis. "1, 2,3,9" gives 1, then 2 with its blank trimmed, then 3;
// the 9 is never looked at.
std::optional<engine::Vec3> LevelFile::ParseVector(std::string_view text) {
    engine::Vec3 vector{0};
    for (int axis = 0; axis < 3; ++axis) {
        const std::size_t comma = text.find(',');
        // The first two parts must end in a comma, so "1,2" is refused at the second; the last
        // part may run to the end of the text.
        if (comma == std::string_view::npos && axis < 2) return std::nullopt;
        const std::optional<float> value = ParseDecimal(text.substr(0, comma));
        if (!value) return std::nullopt;
        vector[axis] = *value;
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return vector;
}

void LevelFile::Fail(std::string_view key, std::string_view problem, std::string_view text) {
    // With no text to quote, the message stops after the problem, as in "length" is missing.
    if (text.empty()) throw Error(fmt::format("\"{}\" {}", key, problem));
    throw Error(fmt::format("\"{}\" {}: \"{}\"", key, problem, text));
}
