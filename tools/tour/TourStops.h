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

// A window that changes shape while a screen is up: the stop named `From` is arranged at one shape,
// the window then takes the other, and `After` (when given) goes on from there. The tour compares
// what it shows with the same steps taken at the second shape from the start.
struct ResizeStop {
    std::string_view Name;
    std::string_view Base;  // the stop arranged before the resize
    glm::ivec2 From;
    glm::ivec2 To;
    std::function<void(TourStage&)> After;
};
std::vector<ResizeStop> ResizeStops();
// The services' screens and the advert forms, among the stops.
std::vector<TourStop> ServiceStops();
// The end of a run: the results, their adverts and the new best.
std::vector<TourStop> EndOfRunStops();
// Loads the local advert network and lets it show, so that screens that want the bottom banner
// get it; false when the network did not load.
bool AllowBanner(const TourStage& stage);
// Loads a fresh tour scene.
TourStage OpenTourScene();
// Takes away what a stop left of the services: a covering advert, the banner, the age gate.
void ResetServices(glm::ivec2 screen);

}  // namespace tools
