/*
 * Moves a coin between the track and its parking place, writing Position and the transform
 * together. While it is out, UpdateCoin turns it and has it follow its parent.
 */
#include "track/Coin.h"

#include "engine/core/GameObject.h"

void Coin::Activate(engine::Vec3 position, engine::GameObject* parent, int offsetIndex) {
    IsActive = true;
    parentObject = parent;
    startPos = Position = position;
    rotationOffsetQuaternion = engine::Euler(0, rotationOffsetMult * float(offsetIndex), 0);
    // With the parent at z 50 and a given z of 2, the coin stands at z 52.
    if (parent) Position = parent->GetTransform().Position() + startPos;
    GetTransform().SetPosition(Position);
}

void Coin::UpdateCoin(engine::Quat spin) {
    engine::Transform& transform = GetTransform();
    transform.SetRotation(spin * rotationOffsetQuaternion);
    // If the parent is gone, the coin stays at its last Position.
    if (engine::GameObject* parent = parentObject.Get())
        Position = parent->GetTransform().Position() + startPos;
    transform.SetPosition(Position);
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    IsActive = false;
    Position = kParked;
    GetTransform().SetPosition(kParked);
}
