#pragma once

#include <string_view>
#include <vector>

// Lists stored as {"Items": [...]}: a document whose top holds one array under "Items".
class JsonHelper final {
public:
    JsonHelper() = delete;

    template <class T>
    struct Wrapper {
        std::vector<T> Items;
    };

    // The items; members an item lacks keep their defaults. Throws std::runtime_error on text
    // that is not such a document. Defined for the item types the game stores this way.
    template <class T>
    static std::vector<T> FromJson(std::string_view json);
};
