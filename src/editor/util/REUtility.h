#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}
namespace engine::gui {
struct Style;
}
class REBaseInstance;

// What every editor panel and record shares: the modifier keys, the outlined label, the click test
// on the last control, the set-up of placed models for picking, and (in JSONParsing) the exact
// text of the level files. Statics only.
class REUtility final {
public:
    REUtility() = delete;

    // Names the text areas of the numeric fields; grows with every field drawn.
    static inline int DrawCalls = 0;

    // Left or right Control, or left or right Command.
    static bool CommandControlHeld();
    static bool ShiftHeld();

    // A label in the current colour with a one-pixel black outline, readable over the 3D view.
    static void Label(std::string_view text);
    // A label in a style, over a black shadow one pixel down and to the right.
    static void Label(std::string_view text, const engine::gui::Style& style);
    // Runs `act` once for each mouse button that went down this frame over the last control.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& act);
    // "1 tile", "3 tiles": a count and its noun, for the designer's status lines and buttons.
    static std::string Counted(int count, std::string_view noun);

    // Gives every mesh of the tree that has no mesh collider one, so the mouse can pick it.
    static void ApplyMeshCollidersToObject(engine::GameObject& root);
    // Puts a selector pointing at `obj` on every collider's object of the tree that has none.
    static void ApplyMouseSelectorsToObject(engine::GameObject& root, REBaseInstance& obj);
    // The box around the world bounds of every collider of the tree and the world origin.
    static void CalculateColliderBounds(engine::GameObject& root, engine::Vec3& minBounds,
                                        engine::Vec3& maxBounds);
    static int CalculateObjectTriangleCount(engine::GameObject& root);

    // The level files' text as the editor writes it: no white space, vectors as "x,y,z" with two
    // decimals, numbers in their shortest general form, booleans as "True" and "False". Writers
    // append one key and value, and no separator or brace of their own. Keys and texts are
    // escaped, so any name reads back as written. Readers are lenient about numbers (what does
    // not read is 0) and strict about vectors.
    class JSONParsing final {
    public:
        JSONParsing() = delete;

        using Node = nlohmann::json;

        static void AppendKeyValueJSONPair(std::string_view key, std::string_view value,
                                           std::string& builder);
        // Without this a string literal would pick the bool overload.
        static void AppendKeyValueJSONPair(std::string_view key, const char* value,
                                           std::string& builder) {
            AppendKeyValueJSONPair(key, std::string_view{value}, builder);
        }
        static void AppendKeyValueJSONPair(std::string_view key, int value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, float value, std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, engine::Vec3 value,
                                           std::string& builder);
        static void AppendKeyValueJSONPair(std::string_view key, bool value, std::string& builder);

        // The value between double quotes, escaped as JSON needs.
        static std::string Quoted(std::string_view text);
        // "x,y,z" between double quotes, two decimals each.
        static std::string Vec3ToJSON(engine::Vec3 vec);
        // A float in the general form: up to seven significant digits, no trailing zeros, and an
        // exponent only for very large or very small numbers (0.3, 12, 1E-05).
        static std::string GeneralNumber(float value);
        // Exactly two decimals; never "-0.00".
        static std::string TwoDecimals(float value);
        static std::string BoolText(bool value) { return value ? "True" : "False"; }

        // The first three comma-separated parts as numbers; throws Error otherwise.
        static engine::Vec3 JSONToVec3(std::string_view text);

        // The member as the readers take it: absent members give the default; otherwise a bool
        // is true unless its text is "false" in any case (and not empty), numbers that do not
        // read are 0, and a vector must read (or Error is thrown).
        static bool SafeParse(const Node* node, std::string_view key, bool defaultValue);
        static int SafeParse(const Node* node, std::string_view key, int defaultValue);
        static float SafeParse(const Node* node, std::string_view key, float defaultValue);
        static engine::Vec3 SafeParse(const Node* node, std::string_view key,
                                      engine::Vec3 defaultValue);

        // The member's text: a string's characters, a number's or boolean's literal text, and
        // empty text for anything else or an absent member.
        static std::string Text(const Node& node, std::string_view key);
        static bool Has(const Node& node, std::string_view key);
        // Lenient numbers: empty or unreadable text is 0.
        static float Number(const Node& node, std::string_view key);
        static int WholeNumber(const Node& node, std::string_view key);
        // The elements of an array member; none for anything else.
        static std::vector<const Node*> Elements(const Node& node, std::string_view key);

        // One object, {"key":value,...}, keys in the order added.
        class Writer final {
        public:
            template <class T>
            Writer& Add(std::string_view key, const T& value) {
                Separate();
                AppendKeyValueJSONPair(key, value, m_Text);
                return *this;
            }
            // A value that is JSON already: a number, an object, or an array's elements (which
            // get their brackets here).
            Writer& AddRaw(std::string_view key, std::string_view json);
            Writer& AddArray(std::string_view key, std::string_view elements);
            std::string Finish() const { return m_Text + '}'; }

        private:
            void Separate();
            std::string m_Text = "{";
        };

        // The texts that `toText` makes of the items, joined by commas; empty texts add nothing,
        // so a coin set without coins leaves no hole in "CoinLocations".
        template <class Range, class ToText>
        static std::string Join(const Range& items, ToText&& toText) {
            std::string joined;
            for (const auto& item : items) {
                const std::string text = toText(item);
                if (text.empty()) continue;
                if (!joined.empty()) joined += ',';
                joined += text;
            }
            return joined;
        }

        struct Error : std::runtime_error {
            using std::runtime_error::runtime_error;
        };
    };
};
