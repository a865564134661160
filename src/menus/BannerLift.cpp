#include "menus/BannerLift.h"

#include <algorithm>
#include <optional>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/IMenu.h"
#include "services/BrackwellAdManager.h"
#include "track/csVelloway.h"

using engine::Vec3;

namespace {

// The banner's size comes in canvas units; our panels and marker are placed in interface units.
float ToUnits(float canvasUnits) { return canvasUnits / engine::ui::Canvas::kCanvasUnitsPerUnit; }

// Between the advert marker and the panels above it.
constexpr float kMarkerGap = 0.1f;

// The marker stands on the banner's top edge; the lifted panels stand above it, so that it covers
// none of their buttons.
float MarkerRoom(const IMenu& screen) {
    const engine::GameObject* icon = screen.AdIcon.Get();
    const auto* element = icon ? icon->GetComponent<engine::ui::RectTransform>() : nullptr;
    return element ? element->RectSize().y + kMarkerGap : 0;
}

// How far above the screen's bottom edge the lowest of the panels stands at rest, in interface
// units; nothing when none of them is laid out.
std::optional<float> Clearance(IMenu& screen, const std::vector<engine::GameObject*>& panels) {
    std::optional<float> lowest;
    for (engine::GameObject* panel : panels) {
        const auto* element = panel->GetComponent<engine::ui::RectTransform>();
        const auto* canvas = engine::ui::Canvas::Of(*panel);
        const engine::Transform* parent = panel->GetTransform().Parent();
        if (!element || !canvas || !parent) continue;
        const Vec3 bottom = screen.RestOf(*panel) + Vec3{0, element->LocalRect().Min.y, 0};
        const float y =
            canvas->GetTransform().InverseTransformPoint(parent->TransformPoint(bottom)).y -
            canvas->ScreenRect().Min.y;
        lowest = lowest ? std::min(*lowest, y) : y;
    }
    return lowest;
}

}  // namespace

void BannerLift::Record(IMenu& screen, std::initializer_list<engine::GameObject*> lifted) {
    m_Lifted.clear();
    for (engine::GameObject* panel : lifted) {
        if (!panel) continue;
        screen.RestOf(*panel);
        m_Lifted.push_back({panel});
    }
    if (engine::GameObject* icon = screen.AdIcon.Get()) screen.RestOf(*icon);
}

void BannerLift::Update(IMenu& screen) {
    if (!screen.IsPanelShowing() || !PluginInterface::AdsInstance().Banner.isShowing) {
        m_Assigned = false;
        return;
    }
    if (!m_Assigned) {
        if (screen.Banner) screen.Banner->Owner().SetActive(true);
        if (engine::GameObject* icon = screen.AdIcon.Get()) icon->SetActive(true);
        m_Assigned = true;
    }
    Assign(screen);
    for (const Lifted& lifted : m_Lifted) {
        engine::GameObject* panel = lifted.Panel.Get();
        if (panel && Differs(panel->GetTransform().LocalPosition(), lifted.Target))
            panel->GetTransform().SetLocalPosition(lifted.Target);
    }
    if (engine::GameObject* icon = screen.AdIcon.Get()) {
        const Vec3 place = icon->GetTransform().LocalPosition();
        if (place.y != m_AdIconEnd.y) icon->GetTransform().SetLocalPosition(m_AdIconEnd);
    }
}

// The targets follow the banner's size and the panels' rests, which both change with the
// window's shape: a banner that shows through a resize keeps the panels clear of it.
void BannerLift::Assign(IMenu& screen) {
    const float height = ToUnits(csVelloway::PaddedBannerHeight());
    const Vec3 lift{0, height, 0};
    if (screen.Banner) {
        const engine::Vec2 size{ToUnits(csVelloway::PaddedBannerWidth()), height};
        if (screen.Banner->Size() != size) screen.Banner->SetSize(size);
    }
    // The panels rise together, as far as their lowest needs to clear the banner and the marker:
    // on a screen taller than the design area they may already stand clear of it.
    std::vector<engine::GameObject*> panels;
    for (const Lifted& lifted : m_Lifted)
        if (engine::GameObject* panel = lifted.Panel.Get()) panels.push_back(panel);
    const float needed = height + MarkerRoom(screen);
    const float rise = std::clamp(needed - Clearance(screen, panels).value_or(0), 0.0f, needed);
    for (Lifted& lifted : m_Lifted)
        if (engine::GameObject* panel = lifted.Panel.Get())
            lifted.Target = screen.RestOf(*panel) + Vec3{0, rise, 0};
    if (engine::GameObject* icon = screen.AdIcon.Get()) m_AdIconEnd = screen.RestOf(*icon) + lift;
}

bool BannerLift::Differs(Vec3 place, Vec3 target) const {
    return m_Compare == Compare::WholePosition ? place != target : place.y != target.y;
}
