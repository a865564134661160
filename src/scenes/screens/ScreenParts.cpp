#include "scenes/screens/ScreenParts.h"

#include "engine/ui/Sprite.h"
#include "engine/ui/items/Interactive.h"

namespace scenes::parts {

void AdvertPlace(IMenu& screen) {
    kit::Parent panel{*screen.Panel};
    // The banner's frame lies along the bottom edge; the banner sizes it when it shows.
    ui::RectTransform& frame = ui::Element(panel, "Banner", {12, 1}, ui::Anchor::Bottom);
    screen.Banner = &frame;
    screen.AdIcon = &kit::Art(panel, "AdIcon", "ad_marker", {0.8f, 0.8f}, ui::Anchor::BottomRight,
                              {-0.2f, 0.2f})
                         .Owner();
}

ui::Sprite& Shade(kit::Parent parent) {
    ui::Sprite& shade = kit::ScreenWash(parent, "Shade", kit::kDim);
    shade.Owner().AddComponent<ui::Blocker>();
    return shade;
}

}  // namespace scenes::parts
