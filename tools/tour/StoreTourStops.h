#pragma once

#include <vector>

#include "tour/TourStops.h"

namespace tools {

// The store and reward screens: the shop, the pets and their dressing, the gift boxes, the wheel,
// the calendar, free coins and gems and the prizes panel.
std::vector<TourStop> StoreTourStops();

}  // namespace tools
