#pragma once

#include <memory>
#include <optional>

#include "engine/core/Tween.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/MeshBuilder.h"

namespace engine::ui {

// Fades a whole branch of the interface together: every graphic at or under this object is drawn
// with its own alpha times this one (times any groups above).
class Group final : public Component {
public:
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha) { m_Alpha = alpha; }

private:
    float m_Alpha = 1;
};

// Fades an object's branch to `alpha` over `duration` seconds through its Group (added when it
// has none). The fade is the object's value tween: another value tween on it takes over.
TweenValue& FadeTo(GameObject& object, float alpha, float duration,
                   const TweenOptions& options = {});

// Something the interface draws: a mesh renderer that makes its own flat mesh and material, on
// the interface layer when it is under a canvas, filling its element's rectangle. It rebuilds
// itself before drawing when what it shows has changed: its settings, its rectangle, the clipping
// elements above it, or the alpha of its groups. The mesh and material are its own; change them
// through the graphic.
class Graphic : public MeshRenderer {
public:
    Vec4 Color() const { return m_Color; }
    void SetColor(Vec4 color) { m_Color = color; }
    float Alpha() const { return m_Color.a; }
    void SetAlpha(float alpha) { m_Color.a = alpha; }
    // The colour as drawn: Color with the alpha of the groups above.
    Vec4 ShownColor() const;

    // The rectangle this graphic fills in its own space.
    Rect Area() const;
    // Brings the mesh and material up to date now; every frame does it before drawing.
    void Refresh();

protected:
    explicit Graphic(Shader shader);
    void Awake() override;
    void LateUpdate() override { Refresh(); }

    // What a graphic without an element fills, around its origin.
    virtual Rect NaturalArea() const = 0;
    virtual void Build(MeshBuilder& builder, const Rect& area) = 0;
    virtual void Paint(Material& material, Vec4 color) = 0;
    void MarkDirty() { m_Dirty = true; }

private:
    struct Shown {
        Rect Area;
        std::optional<Rect> Clip;
        Vec4 Color{1};
        friend bool operator==(const Shown&, const Shown&) = default;
    };
    Shown Current() const;

    std::shared_ptr<Mesh> m_Built;
    std::shared_ptr<Material> m_Paint;
    Vec4 m_Color{1};
    std::optional<Shown> m_Shown;
    bool m_Dirty = true;
};

// The clipping rectangle that the elements above an object leave it, in its own space, or
// nothing when none clips.
std::optional<Rect> InheritedClip(const GameObject& object);

}  // namespace engine::ui
