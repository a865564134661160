#pragma once

#include <initializer_list>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class IMenu;

// Holds a screen's bottom panels and its advert marker above the bottom banner while the banner
// shows, written once for every screen that can stand over it: the marker on the banner's top
// edge, the panels above the marker. The panels rise together by as much as the lowest of them
// needs, never more than the banner and the marker are high: on a phone whose design area reaches
// the screen's bottom that is all of it, on a taller one less or nothing. The screen calls Update
// every frame, after Record when it starts. The lift overrides the panels' slides while the banner
// is up, and moves nothing back when it goes. The targets follow the banner's size and the window's
// shape while it shows.
class BannerLift {
public:
    enum class Compare {
        Height,         // a panel is put back when its height differs from its target's
        WholePosition,  // ... when any part of its place differs (the pause screen's bottom panel)
    };

    explicit BannerLift(Compare compare = Compare::Height) : m_Compare(compare) {}

    // The panels to lift besides the screen's advert marker; records where they all rest.
    void Record(IMenu& screen, std::initializer_list<engine::GameObject*> lifted = {});
    void Update(IMenu& screen);
    // The targets stand for the banner now showing.
    bool assignedPos() const { return m_Assigned; }

private:
    struct Lifted {
        engine::Handle<engine::GameObject> Panel;
        engine::Vec3 Target{0};
    };

    void Assign(IMenu& screen);
    bool Differs(engine::Vec3 place, engine::Vec3 target) const;

    std::vector<Lifted> m_Lifted;
    Compare m_Compare;
    bool m_Assigned = false;
    engine::Vec3 m_AdIconEnd{0};
};
