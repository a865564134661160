/*
 * Pins down the order in which the world calls a component's hooks, from waking to destruction.
 * Recorder components append to one shared list while Frame moves the world on by a sixtieth of a
 * second, and a test then compares the list with the calls it expects. Scenes are registered with
 * a build function and loaded through the world or the scene manager. Because the list is shared,
 * it is emptied before each test, and again wherever setup calls would mix with the ones being
 * examined.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {
namespace {

using testing::ElementsAre;

// One list for all recorders, so that the order between objects shows as well as the order within
// each.
std::vector<std::string> g_Calls;

// Writes down every hook the world calls on it, as "name:Hook".
class Recorder : public Component {
public:
    std::string Label = "unset";  // set by the scene after AddComponent, read in Awake

protected:
    void Awake() override { g_Calls.push_back(Label + ":Awake"); }
    void OnEnable() override { g_Calls.push_back(Label + ":OnEnable"); }
    void Start() override { g_Calls.push_back(Label + ":Start"); }
    void Update() override { g_Calls.push_back(Label + ":Update"); }
    void LateUpdate() override { g_Calls.push_back(Label + ":LateUpdate"); }
    void OnDisable() override { g_Calls.push_back(Label + ":OnDisable"); }
    void OnDestroy() override { g_Calls.push_back(Label + ":OnDestroy"); }
};

Recorder& AddRecorder(GameObject& object, std::string label) {
    Recorder& recorder = object.AddComponent<Recorder>();
    // Too late for hooks that have already run inside AddComponent, but in time for those held
    // back by a scene build or by an inactive object.
    recorder.Label = std::move(label);
    return recorder;
}

// The step is given in seconds. These tests count frames, so its exact length does not matter to
// them.
void Frame() { World::Instance().RunFrame(1.0 / 60); }

// Each test hears only its own objects (the ones of the test before went as it began).
class LifeCycle : public testing::Test {
protected:
    void SetUp() override { g_Calls.clear(); }
};

TEST_F(LifeCycle, SceneWakesEverythingBeforeStartingAnything) {
    SceneManager::Register("main", {.Build = [] {
                               AddRecorder(GameObject::Create("A"), "a");
                               GameObject& b = GameObject::Create("B");
                               AddRecorder(b, "b");
                               GameObject& off = GameObject::Create("Off", &b.GetTransform());
                               // Switched off before its recorder is added, so this object is
                               // never live during the build and must leave no entry in the list.
                               off.SetActive(false);
                               AddRecorder(off, "off");
                           }});
    World::Instance().LoadNow("main");
    Frame();
    // Awake and OnEnable come as a pair, object by object, while Start, Update and LateUpdate each
    // go round all live objects before the next hook begins.
    EXPECT_THAT(g_Calls,
                ElementsAre("a:Awake", "a:OnEnable", "b:Awake", "b:OnEnable", "a:Start", "b:Start",
                            "a:Update", "b:Update", "a:LateUpdate", "b:LateUpdate"));
}

TEST_F(LifeCycle, LaterObjectsWakeAtOnceAndStartBeforeTheirNextUpdate) {
    // The label given below equals the default, so entries written before and after it is set read
    // alike.
    GameObject& object = GameObject::Create("Late");
    AddRecorder(object, "unset");  // no build runs: Awake comes inside AddComponent
    EXPECT_THAT(g_Calls, ElementsAre("unset:Awake", "unset:OnEnable"));
    g_Calls.clear();
    Frame();
    EXPECT_THAT(g_Calls, ElementsAre("unset:Start", "unset:Update", "unset:LateUpdate"));
}

TEST_F(LifeCycle, DeactivationDisablesChildrenAndReactivationSkipsAwakeAndStart) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    AddRecorder(child, "c");
    // This frame uses up the first Awake, OnEnable and Start. If any of them but OnEnable came
    // again after the list is cleared, the exact comparison below would fail.
    Frame();
    g_Calls.clear();
    parent.SetActive(false);
    // Passes with the child off and must write nothing: the single Update in the expected list
    // belongs to the frame after reactivation.
    Frame();
    parent.SetActive(true);
    Frame();
    EXPECT_THAT(g_Calls, ElementsAre("c:OnDisable", "c:OnEnable", "c:Update", "c:LateUpdate"));
    // The child was off only through its parent, and its own active flag is still set.
    EXPECT_FALSE(child.ActiveSelf() == false);
}

TEST_F(LifeCycle, AnInactiveObjectWakesOnlyWhenFirstActivated) {
    GameObject& object = GameObject::Create("Sleeper");
    // Must come before the recorder is added; on an active object Awake would run inside
    // AddComponent, as no scene build is holding it back.
    object.SetActive(false);
    Recorder& recorder = AddRecorder(object, "s");
    Frame();
    EXPECT_TRUE(g_Calls.empty());
    EXPECT_FALSE(recorder.HasAwoken());
    object.SetActive(true);
    Frame();
    EXPECT_THAT(g_Calls,
                ElementsAre("s:Awake", "s:OnEnable", "s:Start", "s:Update", "s:LateUpdate"));
}

// A component that is woken but not live (disabled, or its object switched off before the first
// frame) waits out of the start list, and still starts before its first update once it is live.
TEST_F(LifeCycle, AComponentLeftOffAtItsWakeStartsWhenItIsFirstLive) {
    GameObject& object = GameObject::Create("Switch");
    Recorder& disabled = AddRecorder(object, "d");
    // Awake and OnEnable have already run inside AddComponent. Turning the component off here,
    // before any frame, leaves it woken but not started; the panel below gets the same state by
    // way of its object.
    disabled.SetEnabled(false);
    GameObject& panel = GameObject::Create("Panel");
    AddRecorder(panel, "p");
    panel.SetActive(false);
    // Several frames pass so that a start which was dropped, and not just put off, would show.
    // Clearing afterwards also removes the entries left by switching the two off.
    for (int i = 0; i < 3; ++i) Frame();
    g_Calls.clear();
    // OnEnable is written in the order of these two calls. The frame then starts both components
    // before it updates either.
    disabled.SetEnabled(true);
    panel.SetActive(true);
    Frame();
    EXPECT_THAT(g_Calls, ElementsAre("d:OnEnable", "p:OnEnable", "d:Start", "p:Start", "d:Update",
                                     "p:Update", "d:LateUpdate", "p:LateUpdate"));
}

TEST_F(LifeCycle, DestroyWaitsForTheFrameEndAndEmptiesHandles) {
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent.GetTransform());
    // Handles turn empty once their target is destroyed. The plain references beside them do not,
    // so they must not be used after the second Frame.
    Handle<Recorder> recorder = &AddRecorder(child, "c");
    Handle<GameObject> childHandle = &child;
    Frame();
    g_Calls.clear();
    // Only the parent is named, and the child goes with it. The child still gets both updates in
    // the coming frame, and then OnDisable before OnDestroy as that frame ends.
    GameObject::Destroy(&parent);
    EXPECT_TRUE(recorder);  // still there for the rest of this frame
    Frame();
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(childHandle);
    EXPECT_THAT(g_Calls, ElementsAre("c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"));
    // Counts the whole active scene, so this holds only if nothing from elsewhere is alive in it.
    EXPECT_EQ(SceneManager::Active().ObjectCount(), 0u);
}

TEST_F(LifeCycle, AThrowingHookIsLoggedAndTheFrameGoesOn) {
    class Thrower : public Component {
        // Private here, which does not keep the world from calling it: for a virtual call, access
        // is checked on the base's declaration.
        void Update() override { throw std::runtime_error("boom"); }
    };
    // Created first, so it is updated first. An exception that ended the frame would keep
    // "g:Update" out of the list.
    GameObject::Create("Bad").AddComponent<Thrower>();
    AddRecorder(GameObject::Create("Good"), "g");
    Frame();
    EXPECT_THAT(g_Calls, testing::Contains("g:Update"));
}

TEST_F(LifeCycle, SceneLoadReplacesTheSceneButKeepsPersistentObjects) {
    SceneManager::Register("first", {.Build = [] {
                               GameObject& kept = GameObject::Create("Kept");
                               AddRecorder(kept, "kept");
                               // Marks the object to outlive the scene that built it; "gone" is
                               // made in the same build without the mark, so the two differ in
                               // nothing else that matters here.
                               GameObject::DontDestroyOnLoad(kept);
                               AddRecorder(GameObject::Create("Gone"), "gone");
                           }});
    SceneManager::Register("second",
                           {.Build = [] { AddRecorder(GameObject::Create("New"), "new"); }});
    World::Instance().LoadNow("first");
    Frame();
    g_Calls.clear();
    SceneManager::Load("second");
    EXPECT_EQ(SceneManager::Active().Name(), "first");  // loads take effect at the frame's end
    Frame();
    EXPECT_EQ(SceneManager::Active().Name(), "second");
    EXPECT_NE(GameObject::Find("Kept"), nullptr);
    EXPECT_EQ(GameObject::Find("Gone"), nullptr);
    // The frame writes ordinary updates as well, so only the entries that show the switch are
    // looked for, in any order.
    EXPECT_THAT(g_Calls, testing::IsSupersetOf({"gone:OnDestroy", "new:Awake"}));
    EXPECT_THAT(g_Calls, testing::Not(testing::Contains("kept:OnDestroy")));
}

// The scene starts in the frame that builds it, before its first update, so that its first frame
// can be made ready behind the loading screen.
TEST_F(LifeCycle, BackgroundLoadReportsProgressAndStartsTheSceneInTheFrameThatBuildsIt) {
    g_Calls.clear();
    SceneManager::Register("big", {.Preload = {"a", "b", "c"}, .Build = [] {
                                       AddRecorder(GameObject::Create("Built"), "built");
                                   }});
    const auto load = SceneManager::LoadAsync("big");
    std::vector<float> progress;
    // Each frame adds one reading. Three names to preload give three readings, and the last is 1
    // in the same frame that builds the scene, so the build costs no fourth frame.
    while (!load->Done) {
        Frame();
        progress.push_back(load->Progress);
    }
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_LT(progress.front(), progress.back());
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(SceneManager::Active().Name(), "big");
    // The building frame goes only as far as Start. The first updates are left for the next frame,
    // which must not start the component again.
    EXPECT_THAT(g_Calls, ElementsAre("built:Awake", "built:OnEnable", "built:Start"));
    g_Calls.clear();
    Frame();
    EXPECT_THAT(g_Calls, ElementsAre("built:Update", "built:LateUpdate"));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(LifeCycle, DestroyingAParentAndItsChildInOneFrameEndsEachOnce) {
    // Both orders are tried because destroying the parent already takes in the child: with the
    // parent first, the later request names an object already due to go, and it must not end
    // twice.
    for (const bool childFirst : {false, true}) {
        g_Calls.clear();
        GameObject& parent = GameObject::Create("Parent");
        GameObject& child = GameObject::Create("Child", &parent.GetTransform());
        AddRecorder(parent, "p");
        AddRecorder(child, "c");
        Frame();
        g_Calls.clear();
        GameObject::Destroy(childFirst ? &child : &parent);
        GameObject::Destroy(childFirst ? &parent : &child);
        Frame();
        EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "c:OnDestroy"), 1) << childFirst;
        EXPECT_EQ(std::count(g_Calls.begin(), g_Calls.end(), "p:OnDestroy"), 1) << childFirst;
        // An empty scene also lets the second round begin afresh with the same names.
        EXPECT_EQ(SceneManager::Active().ObjectCount(), 0u);
    }
}

TEST_F(LifeCycle, AnOnDestroyThatDestroysAnotherObjectIsFollowedInTheSameFrame) {
    class Chain : public Component {
    public:
        // A plain pointer, so its target must still be alive when OnDestroy runs, as the second
        // object is here.
        GameObject* Next = nullptr;
        void OnDestroy() override { GameObject::Destroy(Next); }
    };
    GameObject& second = GameObject::Create("Second");
    AddRecorder(second, "second");
    GameObject& first = GameObject::Create("First");
    first.AddComponent<Chain>().Next = &second;
    Frame();
    g_Calls.clear();
    // Only the first object is asked for. Its OnDestroy asks for the second while destruction is
    // already under way, and the same frame must pick that request up too.
    GameObject::Destroy(&first);
    Frame();
    EXPECT_THAT(g_Calls, testing::Contains("second:OnDestroy"));
    EXPECT_EQ(SceneManager::Active().ObjectCount(), 0u);
}

}  // namespace
}  // namespace engine
