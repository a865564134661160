/*
 * Exercises the pool through its static calls: Create hands out a wrapped instance of a template,
 * Recycle turns it off but leaves it under the pool's object, and a later Create reuses it.
 * Instances are counted in two ways, as children of the pool's object and as builds made by the
 * templates, which tells reuse from fresh building. The static calls work on the pool in the
 * scene, so a PoolScene is set up before them except where its absence is tested.
 */
#include <array>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "support/GameRig.h"
#include "support/NamedTemplate.h"
#include "track/PoolingManager.h"

namespace {

int g_Built = 0;  // instances the templates below have made

engine::Template Model(const std::string& name) {
    return rig::NamedTemplate(name, [](engine::GameObject&) { ++g_Built; });
}

// The pool as the game scene carries it, on an object of its own.
struct PoolScene {
    // The counter is shared by the whole file, so it goes back to zero here; builds from an
    // earlier test would otherwise be counted.
    PoolScene() { g_Built = 0; }

    // Members are initialised from top to bottom: the rig is up before the object is created, and
    // the object before its component.
    rig::GameRig Game;
    engine::GameObject& Object = engine::GameObject::Create("Pool");
    PoolingManager& Pool = Object.AddComponent<PoolingManager>();
    engine::Template Bench = Model("Bench");

    // Recycled instances stay children of the pool's object, so free and handed-out ones are
    // counted together.
    std::size_t Instances() const { return Object.GetTransform().ChildCount(); }
};

TEST(PoolingManager, HandsBackTheEarliestFreeInstanceAndMakesNewOnesOnlyWhenNoneIsFree) {
    PoolScene scene;
    // Braced initialisers run left to right, so made[0] is the oldest instance, which the order
    // checks below depend on.
    const std::array made{PoolingManager::Create(scene.Bench), PoolingManager::Create(scene.Bench),
                          PoolingManager::Create(scene.Bench)};
    PoolingManager::Recycle(made[1]);
    EXPECT_FALSE(made[1]->ActiveInScene());
    EXPECT_FALSE(made[1]->SceneObject()->ActiveSelf());

    // Only made[1] is free here, so it comes back and both counts stay at three.
    EXPECT_EQ(PoolingManager::Create(scene.Bench), made[1]);
    EXPECT_EQ(scene.Instances(), 3u);
    EXPECT_EQ(g_Built, 3);

    for (const auto& object : made) PoolingManager::Recycle(object);
    EXPECT_EQ(PoolingManager::Create(scene.Bench), made[0]);
    EXPECT_EQ(scene.Instances(), 3u);  // pools never shrink
}

TEST(PoolingManager, ARecycledInstanceKeepsItsPoseUntilItIsPlacedAgain) {
    PoolScene scene;
    const engine::Quat turned = engine::Euler(0, 90, 0);
    const auto bench = PoolingManager::Create(scene.Bench, {1.5f, 0, 40}, turned);
    EXPECT_TRUE(bench->ActiveInScene());
    EXPECT_EQ(bench->Transform()->Position(), (engine::Vec3{1.5f, 0, 40}));
    EXPECT_EQ(bench->Transform()->Parent(), &scene.Object.GetTransform());

    PoolingManager::Recycle(bench);
    EXPECT_EQ(bench->Transform()->Position(), (engine::Vec3{1.5f, 0, 40}));
    EXPECT_EQ(bench->Transform()->Parent(), &scene.Object.GetTransform());

    // No rotation is passed, so the default must replace the quarter turn left from the first use;
    // the angle check below fails if it stays.
    const auto again = PoolingManager::Create(scene.Bench, {-1.5f, 0, 80});
    ASSERT_EQ(again, bench);
    EXPECT_TRUE(again->SceneObject()->ActiveSelf());
    EXPECT_EQ(again->Transform()->Position(), (engine::Vec3{-1.5f, 0, 80}));
    EXPECT_NEAR(glm::angle(again->Transform()->Rotation()), 0, 1e-5);
}

TEST(PoolingManager, KeepsOnePoolPerTemplate) {
    PoolScene scene;
    const engine::Template hydrant = Model("Hydrant");
    const auto bench = PoolingManager::Create(scene.Bench);
    PoolingManager::Recycle(bench);
    // A free bench is waiting, yet a request for another template gets an instance of its own.
    const auto first = PoolingManager::Create(hydrant);
    EXPECT_NE(first, bench);
    EXPECT_EQ(first->Name(), "Hydrant");
    // A copy of a template is the same recipe, and so the same pool.
    EXPECT_EQ(PoolingManager::Create(engine::Template{scene.Bench}), bench);
}

TEST(PoolingManager, RecyclingTwiceOrRecyclingNothingChangesNothing) {
    PoolScene scene;
    const auto first = PoolingManager::Create(scene.Bench);
    const auto second = PoolingManager::Create(scene.Bench);
    PoolingManager::Recycle(second);
    // Handing back a free instance again must not list it twice or touch the one still in use.
    PoolingManager::Recycle(second);
    PoolingManager::Recycle(std::shared_ptr<ZQManagedObject>{});
    // The cast selects the raw-pointer overload, so its null case is covered along with the empty
    // shared pointer's.
    PoolingManager::Recycle(static_cast<engine::GameObject*>(nullptr));
    EXPECT_TRUE(first->ActiveInScene());
    EXPECT_EQ(PoolingManager::Create(scene.Bench), second);
    EXPECT_EQ(scene.Instances(), 2u);
}

TEST(PoolingManager, ASceneObjectHandedBackIsDestroyedButATemplateTakesBackItsFirstInstance) {
    PoolScene scene;
    engine::GameObject& shadow = engine::GameObject::Create("Shadow");
    // The handle turns false once the object is gone, whereas the reference must not be used after
    // that.
    const engine::Handle<engine::GameObject> shadowHandle{shadow};
    PoolingManager::Recycle(&shadow);
    scene.Game.Frames();
    EXPECT_FALSE(shadowHandle);

    const auto first = PoolingManager::Create(scene.Bench);
    const auto second = PoolingManager::Create(scene.Bench);
    // A template names a pool and not an instance, so the first one made is taken back and the
    // second stays active through both calls.
    PoolingManager::Recycle(scene.Bench);
    EXPECT_FALSE(first->ActiveInScene());
    PoolingManager::Recycle(scene.Bench);  // the first again, though it is already free
    EXPECT_TRUE(second->ActiveInScene());
    PoolingManager::Recycle(Model("Never Pooled"));
    EXPECT_EQ(scene.Instances(), 2u);
}

TEST(PoolingManager, CreateRandomFromOneTemplateAlwaysGivesThatTemplate) {
    PoolScene scene;
    const std::array one{scene.Bench};
    // The pick is random, so it is repeated; with one entry, any index but 0 would be out of
    // range.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PoolingManager::CreateRandom(one)->Name(), "Bench");
}

TEST(PoolingManager, NukeDestroysEveryInstanceAndForgetsEveryPool) {
    PoolScene scene;
    const auto bench = PoolingManager::Create(scene.Bench);
    // One instance is still handed out and one is free when the pool is emptied, so both cases are
    // covered.
    PoolingManager::Recycle(PoolingManager::Create(Model("Tree")));
    PoolingManager::Nuke();
    scene.Game.Frames();
    EXPECT_EQ(scene.Instances(), 0u);
    // The shared pointer keeps the wrapper alive after its object is destroyed, and the wrapper
    // then reports no object and no name.
    EXPECT_EQ(bench->SceneObject(), nullptr);
    EXPECT_EQ(bench->Name(), "");

    const auto fresh = PoolingManager::Create(scene.Bench);
    EXPECT_NE(fresh, bench);
    // The first bench, the tree and the fresh bench make three builds.
    EXPECT_EQ(g_Built, 3);
}

TEST(PoolingManager, AnInstanceDestroyedFromOutsideIsNeverHandedOutAgain) {
    PoolScene scene;
    const auto bench = PoolingManager::Create(scene.Bench);
    PoolingManager::Recycle(bench);
    // The bench is free when it is destroyed, so it is the one the next Create would otherwise
    // pick.
    engine::GameObject::Destroy(bench->SceneObject());
    scene.Game.Frames();
    const auto next = PoolingManager::Create(scene.Bench);
    ASSERT_NE(next->SceneObject(), nullptr);
    EXPECT_NE(next, bench);
}

TEST(PoolingManager, WithoutAPoolInTheSceneRequestsGetNothingAndRecyclesStillWork) {
    rig::GameRig game;
    EXPECT_FALSE(PoolingManager::Manager);
    EXPECT_EQ(PoolingManager::Create(Model("Bench")), nullptr);
    EXPECT_TRUE(game.Logged("PoolingManager: Create(Bench) with no pool in the scene"));

    // What was handed out before the pool went can still be handed back.
    engine::GameObject& object = engine::GameObject::Create("Left Over");
    const auto leftOver = std::make_shared<ZQManagedObject>(object);
    // A wrapper made by hand starts inactive, so it is switched on first to resemble one that was
    // handed out.
    leftOver->SetActiveInScene(true);
    PoolingManager::Recycle(leftOver);
    EXPECT_FALSE(leftOver->ActiveInScene());
    EXPECT_FALSE(object.ActiveSelf());
}

TEST(ZQManagedObject, RenamesItsObjectAndWrapsObjectsFromOutsideAnyPool) {
    rig::GameRig game;
    engine::GameObject& target = engine::GameObject::Create("Camera Target");
    ZQManagedObject wrapped{target};
    EXPECT_FALSE(wrapped.ActiveInScene());
    EXPECT_EQ(wrapped.Transform(), &target.GetTransform());
    wrapped.SetName("Follow Me");
    EXPECT_EQ(target.Name(), "Follow Me");
    EXPECT_EQ(wrapped.Name(), "Follow Me");
}

}  // namespace
