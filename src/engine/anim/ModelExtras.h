#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Component.h"

namespace engine {

// A custom property set on a node by the artist: a number (a tick box arrives as 0 or 1) or text.
using ExtraValue = std::variant<double, std::string>;
using Extras = std::map<std::string, ExtraValue, std::less<>>;

// The custom properties of a model's node, kept on the object built from it so scene code can
// read what the artist marked ("solid", "lane", "spin"). Absent keys read as the fallback.
class ModelExtras final : public Component {
public:
    explicit ModelExtras(Extras values) : m_Values(std::move(values)) {}

    const Extras& Values() const { return m_Values; }
    bool Has(std::string_view key) const { return m_Values.find(key) != m_Values.end(); }
    // The number under the key; the fallback when it is absent or text.
    double Number(std::string_view key, double otherwise = 0) const;
    // A tick box: true when the key holds a number other than 0.
    bool Flag(std::string_view key) const { return Number(key) != 0; }
    // The text under the key; the fallback when it is absent or a number.
    std::string Text(std::string_view key, std::string_view otherwise = {}) const;

private:
    template <class T>
    const T* Find(std::string_view key) const {
        const auto it = m_Values.find(key);
        return it == m_Values.end() ? nullptr : std::get_if<T>(&it->second);
    }

    Extras m_Values;
};

}  // namespace engine
