/*
 * Checks that a scene component looks its template up in the registry by the name it carries and
 * drops it on unload, and that a pooled object gathers its own references as it is added.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "support/GameRig.h"
#include "track/PooledObject.h"
#include "track/ZQSmartTemplate.h"

namespace {

TEST(ZQSmartTemplate, FindsItsTemplateByNameOnFirstRequest) {
    rig::GameRig game;
    const engine::Template lamp{"Lamp", [](engine::Transform* parent) -> engine::GameObject& {
                                    return engine::GameObject::Create("Lamp", parent);
                                }};
    engine::Template::Register("Scenery/Lamp", lamp);
    auto& smart = engine::GameObject::Create("Holder").AddComponent<ZQSmartTemplate>();
    smart.templateName = "Scenery/Lamp";
    EXPECT_FALSE(smart.templateObject);
    EXPECT_EQ(smart.GetTemplate(), lamp);
    smart.Unload();
    EXPECT_FALSE(smart.templateObject);

    // No name is assigned here, and the request must then give back an empty template.
    auto& unnamed = engine::GameObject::Create("Holder").AddComponent<ZQSmartTemplate>();
    EXPECT_FALSE(unnamed.GetTemplate());
}

TEST(PooledObject, RemembersItsObjectAndEveryMeshRendererOfItsTree) {
    rig::GameRig game;
    engine::GameObject& bus = engine::GameObject::Create("Bus");
    bus.AddComponent<engine::MeshRenderer>();
    engine::GameObject& wheel = engine::GameObject::Create("Wheel", &bus.GetTransform());
    // The wheel is inactive before the search runs, so a count of two holds only if inactive
    // children are covered too.
    wheel.SetActive(false);
    wheel.AddComponent<engine::MeshRenderer>();
    const auto& pooled = bus.AddComponent<PooledObject>();
    EXPECT_EQ(pooled.objCached, &bus);
    EXPECT_EQ(pooled.transformCached, &bus.GetTransform());
    EXPECT_EQ(pooled.Renderers.size(), 2u);
}

}  // namespace
