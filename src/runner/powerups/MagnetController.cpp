/*
 * Keeps a handle to the helmet that Setup attaches, so that showing and hiding it only switch that
 * object on and off.
 */
#include "runner/powerups/MagnetController.h"

void MagnetController::Setup(engine::GameObject& helmet, engine::Transform* /*playerTransform*/) {
    MagnetHelmet = &helmet;
    helmet.GetTransform().SetParent(&GetTransform(), false);
    helmet.GetTransform().SetLocalPosition(kHelmetPlace);
    // The helmet starts hidden and stays so until ShowMagnetHelmet is called.
    helmet.SetActive(false);
}

void MagnetController::ShowMagnetHelmet() {
    if (engine::GameObject* helmet = MagnetHelmet.Get()) helmet->SetActive(true);
}

void MagnetController::HideMagnetHelmet() {
    isMagnetActive = false;
    if (engine::GameObject* helmet = MagnetHelmet.Get()) helmet->SetActive(false);
}
