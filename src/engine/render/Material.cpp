/*
 * Looks up a material's named values, giving the caller's fallback or nullptr for names never set,
 * and settles the blend mode to draw with.
 */
#include "engine/render/Material.h"

namespace engine {

float Material::GetFloat(std::string_view name, float otherwise) const {
    const auto it = m_Floats.find(name);
    return it == m_Floats.end() ? otherwise : it->second;
}

Vec4 Material::GetColor(std::string_view name, Vec4 otherwise) const {
    const auto it = m_Colors.find(name);
    return it == m_Colors.end() ? otherwise : it->second;
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
    const auto it = m_Textures.find(name);
    return it == m_Textures.end() ? nullptr : it->second;
}

// Opaque on a sprite, text or particle shader reads as Alpha; a blend mode other than Opaque is
// kept, and m_Blend itself stays unchanged.
BlendMode Material::EffectiveBlend() const {
    const bool alwaysBlends =
        m_Shader == Shader::Sprite || m_Shader == Shader::Text || m_Shader == Shader::Particle;
    return alwaysBlends && m_Blend == BlendMode::Opaque ? BlendMode::Alpha : m_Blend;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
    m_Textures[std::string{name}] = std::move(texture);
}

}  // namespace engine
