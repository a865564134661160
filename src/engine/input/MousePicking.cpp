/*
 * Turns a left press into calls on the object under the mouse. The count of living targets lets
 * most frames leave before any ray is cast. Otherwise the GUI gets first claim, then one ray from
 * the main camera picks the nearest collider.
 */
#include "engine/input/MousePicking.h"

#include <exception>

#include "engine/core/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "platform/Log.h"

namespace engine {
namespace {

int g_LiveTargets = 0;

}  // namespace

MouseTarget::MouseTarget() { ++g_LiveTargets; }

MouseTarget::~MouseTarget() { --g_LiveTargets; }

void MousePicking::Dispatch() {
    if (g_LiveTargets == 0 || !Input::GetMouseButtonDown(MouseButton::Left)) return;
    // A press on a panel or window is the GUI's, even one that came with the mouse this frame.
    const Vec2 mouse = Input::MousePosition();
    // The GUI counts y from the top, the mouse from the bottom: at height 1080, a mouse y of 100
    // becomes 980.
    if (gui::Gui::WantsMouse() || gui::Gui::Covers({mouse.x, float(Screen::Height()) - mouse.y}))
        return;
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(Input::MousePosition());
    RaycastHit hit;
    const int layers = LayerMask::kDefault & int(camera->CullingMask());
    if (!Physics::Raycast(ray.Origin, ray.Direction, camera->FarClip(), layers, hit)) return;
    GameObject* picked = hit.HitObject();
    if (!picked) return;
    for (MouseTarget* target : picked->GetComponents<MouseTarget>()) {
        if (!target->IsActiveAndEnabled()) continue;
        try {
            // Caught per target, so one that throws does not keep the press from the others.
            target->OnMouseDown();
        } catch (const std::exception& error) {
            Log::Error("MousePicking: {} failed on a press: {}", picked->Name(), error.what());
        }
    }
}

}  // namespace engine
