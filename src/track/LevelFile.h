#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "track/LevelNames.h"

// How the tile and segment loaders read a level file. The level editor writes every value as
// text, and the game reads it back strictly: a value that is required but empty, a number, a
// boolean or a vector that does not read, or a name that is no member, stops the load with an
// Error that says which key and what text. Loaders wrap each record's reading in Within, so the
// message that reaches the log names the record too.
//
// Every value is read as text: a string gives its characters, an unquoted number or boolean its
// literal text. An absent key, null, or an object or array where text belongs, reads as empty
// text; anything but an array where a list belongs reads as an empty list.
class LevelFile final {
public:
    struct Error : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    // Where a file is read from: the text resource "JSON/LevelData/<fileName>" normally, or the
    // level editor's in-memory file while it is testing a level.
    struct Source {
        std::string Path;
        bool InMemory = false;
    };
    static Source SourceOf(std::string_view fileName, std::string_view editorTestFile);
    static nlohmann::json Read(const Source& source);

    static bool Has(const nlohmann::json& record, std::string_view key);
    static std::string Text(const nlohmann::json& record, std::string_view key);
    static std::string TextOf(const nlohmann::json& value);
    static std::vector<const nlohmann::json*> List(const nlohmann::json& record,
                                                   std::string_view key);

    // Required values: empty text fails.
    static float Decimal(const nlohmann::json& record, std::string_view key);
    // Values with a default for empty text; other text must still read.
    static float Decimal(const nlohmann::json& record, std::string_view key, float whenEmpty);
    static int Integer(const nlohmann::json& record, std::string_view key, int whenEmpty);
    static bool StrictBool(const nlohmann::json& record, std::string_view key, bool whenEmpty);
    static engine::Vec3 Vector(const nlohmann::json& record, std::string_view key,
                               engine::Vec3 whenEmpty);
    // Every element is a vector, and none may be empty.
    static std::vector<engine::Vec3> Vectors(const nlohmann::json& record, std::string_view key);
    // "true" or "false" in any case give that value, other text true, empty text false. It
    // never fails: the level editor marks records with it, and any mark counts.
    static bool LenientBool(const nlohmann::json& record, std::string_view key);

    template <class E>
    static E Member(const nlohmann::json& record, std::string_view key) {
        return MemberOf<E>(key, Text(record, key));
    }
    template <class E>
    static E Member(const nlohmann::json& record, std::string_view key, E whenEmpty) {
        const std::string text = Text(record, key);
        return text.empty() ? whenEmpty : MemberOf<E>(key, text);
    }

    // Runs read(), putting `record` in front of the message of any Error it raises.
    template <class Fn>
    static auto Within(std::string_view record, Fn&& read) -> decltype(read()) {
        try {
            return read();
        } catch (const Error& error) {
            throw Error(fmt::format("{}: {}", record, error.what()));
        }
    }

    // The text forms on their own. Blanks around the text are allowed; the point is the decimal
    // separator everywhere; a vector is three numbers between commas, and parts after the third
    // are ignored.
    static std::optional<float> ParseDecimal(std::string_view text);
    static std::optional<int> ParseInteger(std::string_view text);
    static std::optional<bool> ParseStrictBool(std::string_view text);
    static std::optional<engine::Vec3> ParseVector(std::string_view text);

private:
    // The value the text reads as, or an Error that says `problem` of the key.
    template <class T>
    static T Parsed(std::string_view key, std::string_view text,
                    std::optional<T> (*parse)(std::string_view), std::string_view problem);
    [[noreturn]] static void Fail(std::string_view key, std::string_view problem,
                                  std::string_view text);

    template <class E>
    static E MemberOf(std::string_view key, std::string_view text) {
        if (text.empty()) Fail(key, "is missing", text);
        const std::optional<E> member = FromMemberName<E>(text);
        if (!member) Fail(key, "names no member", text);
        return *member;
    }
};
