#include "menus/NMenuManager.h"
#include "menus/store/MenuShop.h"
#include "tour/TourStops.h"

namespace tools {
namespace {

// The shapes a player's window passes between: a phone, a desktop's landscape window, a phone
// that grows taller (a browser's bar going away).
constexpr glm::ivec2 kPhone{540, 960};
constexpr glm::ivec2 kDesktop{1600, 900};
constexpr glm::ivec2 kShortPhone{450, 800};
constexpr glm::ivec2 kTallPhone{450, 1050};

// Over to the shop and back, each screen given time to slide in.
void ShopAndBack(TourStage& stage) {
    NMenuManager::Manager->DisplayShopMenu();
    stage.Run(1.0);
    NMenuManager::Manager->m_MenuShop->OnBackButtonPressed();
}

}  // namespace

std::vector<ResizeStop> ResizeStops() {
    return {
        {"resize-title-shop", "title", kPhone, kDesktop, ShopAndBack},
        {"resize-title-taller", "title", kShortPhone, kTallPhone, ShopAndBack},
        {"resize-shop-taller", "shop-banner", kShortPhone, kTallPhone, {}},
        {"resize-pets-taller", "pets-banner", kShortPhone, kTallPhone, {}},
        {"resize-run", "run-banner", kPhone, kDesktop, {}},
        {"resize-results", "results-over-banner", kPhone, kDesktop, {}},
    };
}

}  // namespace tools
