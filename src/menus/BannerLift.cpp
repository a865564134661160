#include "menus/BannerLift.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "menus/IMenu.h"
#include "services/BrackwellAdManager.h"
#include "track/csVelloway.h"

using engine::Vec3;

namespace {

// The banner's size comes in canvas units; our panels and marker are placed in interface units.
float ToUnits(float canvasUnits) { return canvasUnits / engine::ui::Canvas::kCanvasUnitsPerUnit; }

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
    if (!m_Assigned) Assign(screen);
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

void BannerLift::Assign(IMenu& screen) {
    const float height = ToUnits(csVelloway::PaddedBannerHeight());
    const Vec3 lift{0, height, 0};
    if (screen.Banner) {
        screen.Banner->Owner().SetActive(true);
        screen.Banner->SetSize({ToUnits(csVelloway::PaddedBannerWidth()), height});
    }
    for (Lifted& lifted : m_Lifted)
        if (engine::GameObject* panel = lifted.Panel.Get())
            lifted.Target = screen.RestOf(*panel) + lift;
    if (engine::GameObject* icon = screen.AdIcon.Get()) {
        icon->SetActive(true);
        m_AdIconEnd = screen.RestOf(*icon) + lift;
    }
    m_Assigned = true;
}

bool BannerLift::Differs(Vec3 place, Vec3 target) const {
    return m_Compare == Compare::WholePosition ? place != target : place.y != target.y;
}
