/*
 * Helpers for the editor's panels and for making placed models pickable by mouse. Input and label
 * calls pass straight to the engine, while the two set-up calls walk the active objects of a tree
 * and log an exception instead of passing it on. Colliders have to be in place before selectors
 * are applied, because a selector goes only where a collider is found. The bounds and triangle
 * counts only read the tree.
 */
#include "editor/util/REUtility.h"

#include <exception>

#include <fmt/format.h>

#include "core/ZQDebug.h"
#include "editor/REBaseInstance.h"
#include "editor/RESelectableObject.h"
#include "engine/core/GameObject.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

using engine::Key;
using engine::gui::Gui;

namespace {

// The scene set-ups give up at the first error and say so only to the editor's own chatter.
template <class Fn>
void Guarded(const char* operation, Fn&& fn) {
    try {
        // An exception ends the walk where it stands: objects already handled keep their new
        // components, and the rest get none.
        fn();
    } catch (const std::exception&) {
        ZQDebug::Log(std::string{"Exception: "} + operation);
    }
}

// Every active object of the tree.
template <class Fn>
void ForEachActive(engine::GameObject& root, Fn&& fn) {
    root.ForEachInTree([&](engine::GameObject& object) {
        if (object.ActiveInHierarchy()) fn(object);
    });
}

}  // namespace

bool REUtility::CommandControlHeld() {
    using engine::Input;
    return Input::GetKey(Key::LeftControl) || Input::GetKey(Key::RightControl) ||
           Input::GetKey(Key::LeftCommand) || Input::GetKey(Key::RightCommand);
}

bool REUtility::ShiftHeld() { return engine::Input::ShiftHeld(); }

void REUtility::Label(std::string_view text) {
    Gui::Label(text, {.TextEdge = engine::gui::Style::Edge::Outline});
}

void REUtility::Label(std::string_view text, const engine::gui::Style& style) {
    // The caller's style is const, so the shadow goes on a copy and replaces whatever TextEdge the
    // caller had set.
    engine::gui::Style shadowed = style;
    shadowed.TextEdge = engine::gui::Style::Edge::Shadow;
    Gui::Label(text, shadowed);
}

void REUtility::CheckLastGUIObjectMouseDown(const std::function<void()>& act) {
    // A window standing over the control takes the press.
    if (!Gui::LastRect().Contains(Gui::MousePosition()) || !Gui::LastHovered()) return;
    // Two buttons going down in the same frame run act twice, so act must bear being repeated.
    for (int button = 0; button < 3; ++button)
        if (Gui::MouseWentDown(button)) act();
}

void REUtility::ApplyMeshCollidersToObject(engine::GameObject& root) {
    Guarded("ApplyMeshCollidersToObject", [&] {
        ForEachActive(root, [](engine::GameObject& object) {
            const auto* renderer = object.GetComponent<engine::MeshRenderer>();
            // Skipping objects that already have a mesh collider lets this run again on the same
            // tree without doubling them.
            if (!renderer || !renderer->GetMesh() || object.GetComponent<engine::MeshCollider>())
                return;
            object.AddComponent<engine::MeshCollider>().SetSharedMesh(renderer->GetMesh());
        });
    });
}

void REUtility::ApplyMouseSelectorsToObject(engine::GameObject& root, REBaseInstance& obj) {
    Guarded("ApplyMouseSelectorsToObject", [&] {
        ForEachActive(root, [&obj](engine::GameObject& object) {
            // An object that already has a selector keeps the REObject it points at, even when obj
            // is a different one.
            if (!object.GetComponent<engine::Collider>() ||
                object.GetComponent<RESelectableObject>())
                return;
            object.AddComponent<RESelectableObject>().REObject = &obj;
        });
    });
}

void REUtility::CalculateColliderBounds(engine::GameObject& root, engine::Vec3& minBounds,
                                        engine::Vec3& maxBounds) {
    // Starting from zero is what takes the origin in: a lone collider from x 2 to 5 gives 0 to 5.
    // With no colliders both corners stay zero.
    minBounds = maxBounds = engine::Vec3{0};
    for (const engine::Collider* collider : root.GetComponentsInChildren<engine::Collider>()) {
        const engine::Bounds bounds = collider->WorldBounds();
        minBounds = glm::min(minBounds, bounds.Min);
        maxBounds = glm::max(maxBounds, bounds.Max);
    }
}

int REUtility::CalculateObjectTriangleCount(engine::GameObject& root) {
    int triangles = 0;
    // Three indices make a triangle, so 36 indices count as 12. A mesh shared by two renderers
    // counts twice.
    for (const auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>())
        if (renderer->GetMesh()) triangles += int(renderer->GetMesh()->Data().Indices.size() / 3);
    return triangles;
}

std::string REUtility::Counted(int count, std::string_view noun) {
    return fmt::format("{} {}{}", count, noun, count == 1 ? "" : "s");
}
