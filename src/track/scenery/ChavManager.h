#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "track/scenery/Chav.h"

class stCell;

// Keeps the pedestrians: those walking on the track and those waiting to be placed again. Its
// pedestrians are complete but nothing in the game asks for one.
class ChavManager final : public engine::Component {
public:
    static constexpr int kSlots = 5;  // places along a cell

    std::vector<engine::Template> ChavTemplates;  // scene-set
    engine::Template ShadowTemplate;              // scene-set
    std::vector<engine::Handle<Chav>> Chavs;
    std::vector<engine::Handle<Chav>> InactiveChavs;
    float dt = 0;

    // A pedestrian on the cell in a slot drawn at random; counted as about to be placed.
    void AddChav(const stCell& cell);
    // In the given slot; counted as placed.
    void AddChav(const stCell& cell, int slot);
    Chav& InstantiateNewChav(int templateIndex);
    void DestroyAll();
    // Records the frame time and sets aside the pedestrians that have gone.
    void OnUpdate();
    void UpdateChav(std::size_t at);

private:
    Chav& NextChav();
};
