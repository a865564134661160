/*
 * Keeps a graphic's mesh and material in step with what it should show. Its late update gathers
 * the area, inherited clip and faded colour into one snapshot and compares it with the last; only
 * a difference or a dirty mark makes the subclass build or paint again. Fading just writes a
 * group's alpha, which the next snapshot picks up by walking the parents.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

TweenValue& FadeTo(GameObject& object, float alpha, float duration, const TweenOptions& options) {
    auto* group = object.GetComponent<Group>();
    if (!group) group = &object.AddComponent<Group>();
    // The tween lives on the group's own object, so it cannot outlive it.
    return TweenValue::Begin(
        object, duration, group->Alpha(), alpha, [group](float value) { group->SetAlpha(value); },
        options);
}

Graphic::Graphic(Shader shader)
    : m_Built(std::make_shared<Mesh>()), m_Paint(std::make_shared<Material>(shader)) {
    m_Paint->SetBlend(BlendMode::Alpha);
    // Flipped elements (an arrow pointing the other way) show their backs.
    m_Paint->SetDoubleSided(true);
    SetMesh(m_Built);
    SetMaterial(m_Paint);
}

void Graphic::Awake() {
    // Under a canvas it is the interface camera's to draw; elsewhere it stays where it was put.
    if (Canvas::Of(Owner())) Owner().SetLayer(kLayer);
}

Vec4 Graphic::ShownColor() const {
    Vec4 color = m_Color;
    // Starts at the graphic itself, so a group on its own object counts too. An alpha of 0.8 under
    // two groups at 0.5 is drawn at 0.2.
    for (const Transform* t = &GetTransform(); t; t = t->Parent())
        if (const auto* group = t->Owner().GetComponent<Group>()) color.a *= group->Alpha();
    return color;
}

Rect Graphic::Area() const { return LocalRectOf(Owner()).value_or(NaturalArea()); }

Graphic::Shown Graphic::Current() const { return {Area(), InheritedClip(Owner()), ShownColor()}; }

void Graphic::Refresh() {
    const Shown now = Current();
    const bool reshape =
        m_Dirty || !m_Shown || now.Area != m_Shown->Area || now.Clip != m_Shown->Clip;
    // A reshape repaints as well, while a change of colour alone, as in a fade, leaves the mesh as
    // it is.
    const bool repaint = reshape || now.Color != m_Shown->Color;
    m_Shown = now;
    m_Dirty = false;
    if (reshape) {
        MeshBuilder builder{now.Clip};
        Build(builder, now.Area);
        m_Built->SetData(std::move(builder).Finish());
    }
    if (repaint) Paint(*m_Paint, now.Color);
}

std::optional<Rect> InheritedClip(const GameObject& object) {
    std::optional<Rect> clip;
    const Transform& own = object.GetTransform();
    // Starts at the parent: a clipping element cuts what is under it, not its own graphic.
    for (const Transform* above = own.Parent(); above; above = above->Parent()) {
        const auto* element = above->Owner().GetComponent<RectTransform>();
        if (!element || !element->ClipsChildren()) continue;
        const Rect area = element->LocalRect();
        const Mat4 toOwn = own.WorldToLocal() * above->LocalToWorld();
        // Starts inside out so that the first corner sets both bounds. If the clip is turned
        // relative to the object, the result is the box around its four mapped corners.
        Rect mapped{Vec2{std::numeric_limits<float>::max()},
                    Vec2{std::numeric_limits<float>::lowest()}};
        for (const Vec2 corner :
             {area.Min, area.Max, Vec2{area.Min.x, area.Max.y}, Vec2{area.Max.x, area.Min.y}}) {
            const Vec2 there{toOwn * Vec4{corner, 0, 1}};
            mapped = {glm::min(mapped.Min, there), glm::max(mapped.Max, there)};
        }
        clip = clip ? clip->Intersect(mapped) : mapped;
    }
    return clip;
}

}  // namespace engine::ui
