#include "engine/anim/ModelExtras.h"

namespace engine {

double ModelExtras::Number(std::string_view key, double otherwise) const {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) return otherwise;
    const double* number = std::get_if<double>(&it->second);
    return number ? *number : otherwise;
}

std::string ModelExtras::Text(std::string_view key, std::string_view otherwise) const {
    const auto it = m_Values.find(key);
    if (it == m_Values.end()) return std::string{otherwise};
    const std::string* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string{otherwise};
}

}  // namespace engine
