#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"

// On every pet model template: the model's renderers of the cosmetic slots, set in the template.
// The run controller shows and hides them to dress the pet from the player's choices.
class AttachmentManager final : public engine::Component {
public:
    engine::Handle<engine::MeshRenderer> Tail1, Tail2, Tail3;
    engine::Handle<engine::MeshRenderer> Saddle1, Saddle2, Saddle3;
    engine::Handle<engine::MeshRenderer> Mane;
};
