/*
 * Typed reads of a node's properties: a missing key and a value of the other type both give the
 * caller's fallback.
 */
#include "engine/anim/ModelExtras.h"

namespace engine {

double ModelExtras::Number(std::string_view key, double otherwise) const {
    const double* number = Find<double>(key);
    return number ? *number : otherwise;
}

std::string ModelExtras::Text(std::string_view key, std::string_view otherwise) const {
    const std::string* text = Find<std::string>(key);
    return std::string{text ? std::string_view{*text} : otherwise};
}

}  // namespace engine
