/*
 * Slides a piece of scenery by working out its place afresh from the runner's progress through the
 * cell, so frame steps never add up to a drift. Start puts it at the beginning of its slide, and
 * Update moves it only while its cell is the runner's. The turn does build up by frame time,
 * whether or not the piece slides.
 */
#include "track/scenery/GameSceneryObject.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "save/TempData.h"
#include "track/stCell.h"

void GameSceneryObject::PlayClip(const std::string& clip) const {
    if (clip.empty()) return;
    if (auto* animation = Owner().GetComponentInChildren<engine::Animation>())
        animation->Play(clip);
}

void GameSceneryObject::Start() {
    PlayClip(AnimationToPlayOnStart);
    if (IsMoving) PlaceFor(0);
}

void GameSceneryObject::Update() {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    if (IsMoving && cell && cell == TempData::PlayerCurrentCell) {
        PlayClip(AnimationToPlayOnActivate);
        PlaceFor(TempData::PlayerTimer);
    }
    if (Rotation != 0) GetTransform().Rotate({Rotation * engine::Time::DeltaTime(), 0, 0});
}

void GameSceneryObject::PlaceFor(float t) {
    const std::shared_ptr<stCell> cell = CurrentCell.lock();
    if (!cell) return;
    const float half = stCell::kLength / 2;
    // With a multiplier of 1, t = 0 gives 19.995, t = 0.5 gives 0 and t = 1 gives -19.995.
    const float d = ((1 - t) * stCell::kLength - half) * OffsetMultiplier;
    engine::Vec3 at = cell->CellPosition;
    const bool across = IsOnCrossroad;
    switch (cell->CellDirection) {
        case enCellDir::North:
            (across ? at.x : at.z) += d;
            break;
        case enCellDir::East:
            (across ? at.z : at.x) += d;
            break;
        case enCellDir::West:
            (across ? at.z : at.x) -= d;
            break;
        case enCellDir::South:
            (across ? at.x : at.z) -= d;
            break;
        default:
            break;
    }
    GetTransform().SetPosition(at + PositionOffset);
}
