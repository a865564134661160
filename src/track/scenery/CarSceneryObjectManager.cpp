/*
 * Spreads pooled cars over a cell's crossing and moves them by a timer that runs from 0 to 1.
 * OnConstruct sets the cell and timers, OnUpdate advances them, and both place the cars through
 * SetCarPosition, which works from the cell's position and heading.
 */
#include "track/scenery/CarSceneryObjectManager.h"

#include "engine/core/Time.h"
#include "track/PoolingManager.h"
#include "track/stCell.h"

namespace {

constexpr float kCellLength = 39.99f;

// Cars cross the track: they face across a North or South cell, and along an East or West one.
float CarYaw(enCellDir direction) {
    switch (direction) {
        case enCellDir::North:
        case enCellDir::South:
            return 270;
        case enCellDir::East:
        case enCellDir::West:
            return 180;
        default:
            return 0;
    }
}

}  // namespace

void CarSceneryObjectManager::OnConstruct(int count, stCell& cell) {
    CurrentCell = &cell;
    // This only empties the list; Release is what hands models back, so call it before
    // constructing again.
    m_CarMeshes.clear();
    const engine::Quat facing = engine::Euler(0, CarYaw(cell.CellDirection), 0);
    for (int i = 0; i < count; ++i) {
        CarSceneryObject car{
            .Mesh = PoolingManager::Create(CarMeshTemplate, cell.CellPosition, facing),
            .Speed = kCarSpeed,
            .Timer = float(i) / float(count)};
        SetCarPosition(car);
        m_CarMeshes.push_back(std::move(car));
    }
}

void CarSceneryObjectManager::OnUpdate() {
    for (CarSceneryObject& car : m_CarMeshes) {
        car.Timer += engine::Time::DeltaTime() * car.Speed;
        SetCarPosition(car);
        // The wrap follows the placing, so the car is shown at the far edge before it starts over.
        if (car.Timer >= 1) car.Timer = 0;
    }
}

void CarSceneryObjectManager::SetCarPosition(CarSceneryObject& car) const {
    if (!CurrentCell || !car.Mesh || !car.Mesh->Transform()) return;
    engine::Vec3 position = CurrentCell->CellPosition;
    // Centred on the cell: timer 0 gives -19.995, 0.5 gives 0 and 1 gives 19.995.
    const float across = car.Timer * kCellLength - kCellLength / 2;
    switch (CurrentCell->CellDirection) {
        case enCellDir::North:
        case enCellDir::South:
            position.x += across;
            break;
        case enCellDir::East:
        case enCellDir::West:
            position.z += across;
            break;
        default:
            break;
    }
    car.Mesh->Transform()->SetPosition(position);
}

void CarSceneryObjectManager::Release() {
    for (CarSceneryObject& car : m_CarMeshes) PoolingManager::Recycle(car.Mesh);
    m_CarMeshes.clear();
}
