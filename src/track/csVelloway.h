#pragma once

#include "engine/core/Component.h"

// The run controller of the game scene: it lays the track, starts and ends runs, and knows the
// size of the bottom banner in the interface's units. Reached through its static Instance.
class csVelloway final : public engine::Component {
public:
    static inline engine::Handle<csVelloway> Instance;
    // The more-games list has come with all its pictures: the game counts as online for its
    // banner, its house adverts and its cross-promotion. Never cleared once set.
    static inline bool isOnline = false;

    // The bottom banner's size in canvas units (a hundred to the interface unit), with a pixel
    // to spare on each side; 0 while the banner has no size.
    static float PaddedBannerHeight();
    static float PaddedBannerWidth();

    // Resets the run state and starts a run on the first cell.
    void StartNewGame();
    // Clears the run's track and lays the start track behind the title again.
    void EndGame();
    // Starts a fresh run straight after the last one.
    void RunAgain();

protected:
    void Awake() override;
};
