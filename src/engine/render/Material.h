#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// The renderer's built-in ways of drawing a surface.
enum class Shader {
    Lit,       // two-tone light (sky above, ground below) and a sun, vertex colours, haze
    Unlit,     // colour times texture times vertex colour, with haze
    Sprite,    // unlit, no haze, alpha blended: the interface's pictures
    Text,      // signed-distance glyphs with an outline: the interface's text
    Particle,  // unlit, soft, alpha blended or additive
    Sky,       // the sky gradient behind everything
    Line,      // flat lines, for gizmos and trails
};

enum class BlendMode { Opaque, Cutout, Alpha, Additive };

// How a surface looks: a shader and named properties. Names follow the game's data:
//   "_Color" (colour), "_MainTex" (texture), "_Cutoff" (Cutout's alpha threshold),
//   "_Alpha" (opacity, times the colour's alpha: a shield fades through it),
//   Text: "_FaceColor", "_OutlineColor", "_OutlineWidth" (in distance units 0..0.5), "_Softness";
//         the glyph atlas holds the distance in alpha, 0.5 at the glyph's edge.
//   Sky: "_TopColor", "_HorizonColor", "_BottomColor".
// Colours are as picked (sRGB); vertex colours are linear, as meshes say. Sprite, Text and
// Particle blend even when the material says Opaque, since that is what they are for.
// Any other float, colour or texture property is kept, so game code may set and read its own
// (a pet's "_Blink", a shield's "_Fade"); the shaders ignore names they do not know.
// Materials are shared by the renderers that point at them: change a copy to change one object.
class Material final {
public:
    explicit Material(Shader shader = Shader::Lit) : m_Shader(shader) {}

    Shader GetShader() const { return m_Shader; }
    void SetShader(Shader shader) { m_Shader = shader; }
    BlendMode Blend() const { return m_Blend; }
    void SetBlend(BlendMode blend) { m_Blend = blend; }
    // Draw order among transparent things: higher draws later. Opaque things ignore it.
    int RenderQueue() const { return m_RenderQueue; }
    void SetRenderQueue(int queue) { m_RenderQueue = queue; }
    bool DoubleSided() const { return m_DoubleSided; }
    void SetDoubleSided(bool doubleSided) { m_DoubleSided = doubleSided; }
    bool DepthTest() const { return m_DepthTest; }
    void SetDepthTest(bool depthTest) { m_DepthTest = depthTest; }

    bool HasFloat(std::string_view name) const { return m_Floats.contains(std::string{name}); }
    float GetFloat(std::string_view name, float otherwise = 0) const;
    void SetFloat(std::string_view name, float value) { m_Floats[std::string{name}] = value; }
    Vec4 GetColor(std::string_view name, Vec4 otherwise = Vec4{1}) const;
    void SetColor(std::string_view name, Vec4 value) { m_Colors[std::string{name}] = value; }
    std::shared_ptr<Texture> GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);

    Vec4 Color() const { return GetColor("_Color"); }
    void SetColor(Vec4 color) { SetColor("_Color", color); }
    std::shared_ptr<Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }
    // Texture coordinates are scaled, then shifted, before the main texture is read: a scrolling
    // road moves its offset every frame.
    Vec2 MainTextureOffset() const { return m_TextureOffset; }
    void SetMainTextureOffset(Vec2 offset) { m_TextureOffset = offset; }
    Vec2 MainTextureScale() const { return m_TextureScale; }
    void SetMainTextureScale(Vec2 scale) { m_TextureScale = scale; }
    // The blend the renderer uses: Blend(), but never Opaque for the shaders that always blend.
    BlendMode EffectiveBlend() const;
    bool IsTransparent() const {
        const BlendMode blend = EffectiveBlend();
        return blend == BlendMode::Alpha || blend == BlendMode::Additive;
    }

    const std::map<std::string, float, std::less<>>& Floats() const { return m_Floats; }
    const std::map<std::string, Vec4, std::less<>>& Colors() const { return m_Colors; }
    const std::map<std::string, std::shared_ptr<Texture>, std::less<>>& Textures() const {
        return m_Textures;
    }

private:
    Shader m_Shader;
    BlendMode m_Blend = BlendMode::Opaque;
    int m_RenderQueue = 0;
    bool m_DoubleSided = false;
    bool m_DepthTest = true;
    Vec2 m_TextureOffset{0};
    Vec2 m_TextureScale{1};
    std::map<std::string, float, std::less<>> m_Floats;
    std::map<std::string, Vec4, std::less<>> m_Colors;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> m_Textures;
};

}  // namespace engine
