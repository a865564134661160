#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "scenes/screens/Interface.h"

namespace tools {

// The scene a stop is photographed in: the game's interface over its backdrop.
struct TourStage {
    engine::ui::Canvas* Canvas = nullptr;
    scenes::Interface Interface;

    // Steps the game by frames, or by seconds, on the tour's clock.
    void Frames(int count = 1) const;
    void Run(double seconds) const;
};

// One thing a player sees: how to get the game there, and how long to let it settle (slides and
// pop-up grows done) before the picture.
struct TourStop {
    std::string_view Name;
    std::function<void(TourStage&)> Arrange;
    double Settle = 1.0;
};

std::vector<TourStop> TourStops();
// The services' screens and the advert forms, among the stops.
std::vector<TourStop> ServiceStops();
// The end of a run: the results, their adverts and the new best.
std::vector<TourStop> EndOfRunStops();
// Loads a fresh tour scene.
TourStage OpenTourScene();
// Loads the advert network and lets its banner show, as for a player outside the consent area
// with the game online; false when the network never loaded.
bool LetBannersShow(const TourStage& stage);
// Takes away what a stop left of the services: a covering advert, the banner, the age gate.
void ResetServices(glm::ivec2 screen);

}  // namespace tools
