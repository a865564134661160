#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/camera/GameCamera.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/powerups/PlayerPowerups.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"
#include "scenes/support/RealRun.h"
#include "support/GameRig.h"
#include "track/Coin.h"
#include "track/ZQTile.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

// Calls a step every frame, as the runner calls the rig from the run controller's update.
class Stepper final : public engine::Component {
public:
    std::function<void()> Step;

protected:
    void Update() override {
        if (Step) Step();
    }
};

struct RigStage {
    RigStage() {
        auto& cameraObject = engine::GameObject::Create("Main Camera");
        cameraObject.SetTag(engine::Camera::kMainCameraTag);
        camera = &cameraObject.AddComponent<engine::Camera>();
        follow = &cameraObject.AddComponent<csSmoothFollow>();
        runner = &engine::GameObject::Create("Pet").GetTransform();
        rigCamera.CreateNewCameraTarget(*runner);
        follow->SetNewTarget(rigCamera.CameraTarget());
        engine::GameObject::Create("Stepper").AddComponent<Stepper>().Step = [this] {
            rigCamera.UpdatePosition(runner->Position(), engine::Identity(), onGround,
                                     float(rig::GameRig::kFrameTime), follow);
        };
    }

    engine::Vec3 LookAt() const { return rigCamera.CameraTarget()->Position(); }

    rig::GameRig game;
    engine::Camera* camera = nullptr;
    csSmoothFollow* follow = nullptr;
    engine::Transform* runner = nullptr;
    GameCamera rigCamera;
    bool onGround = true;
};

TEST(CameraRig, AJumpLeavesTheCameraHeightAndAFallPullsItDown) {
    RigStage stage;
    stage.runner->SetPosition({0, 2, 0});  // standing on a platform
    stage.game.Run(5);
    EXPECT_NEAR(stage.LookAt().y, 2 + 1, 1e-3);  // one above the ground it aims at

    stage.rigCamera.SetJumpUp(true);
    stage.onGround = false;
    stage.runner->SetPosition({0, 3, 0});
    stage.game.Run(0.5);
    EXPECT_NEAR(stage.LookAt().y, 3, 1e-3);

    stage.runner->SetPosition({0, 1, 0});  // dropped below the platform's height
    const float before = stage.LookAt().y - 1;
    stage.game.Frames();
    const float step = float(rig::GameRig::kFrameTime);
    EXPECT_NEAR(stage.LookAt().y - 1, before + (1 - before) * 6 * step, 1e-4);
}

TEST(CameraRig, ASuperBoostPushesTheLookAtPointForwardAndEasesItBack) {
    RigStage stage;
    const struct {
        float TimeLeft;
        float Push;
    } cases[] = {{0, 0}, {1.5f, 0}, {1.75f, 0.4f}, {3, 0.8f}, {15, 0.8f}};
    for (const auto& c : cases) {
        TempData::SuperBoostTime = c.TimeLeft;
        stage.game.Frames();
        EXPECT_NEAR(stage.LookAt().z, 0.4f + c.Push, 1e-4) << c.TimeLeft;
    }
}

TEST(CameraRig, TheGlideHoldsTheCameraForOneSecondWithTheSpeedRampHeld) {
    RigStage stage;
    stage.game.Frames(30);
    stage.follow->SetLerp({2, 0.86f, -6.2f}, {10, 280, 0});
    const engine::Vec3 start = stage.camera->GetTransform().Position();
    EXPECT_TRUE(TempData::InCutscene);
    stage.game.Frames(30);  // halfway: the follow step does not move it
    EXPECT_NEAR(glm::distance(stage.camera->GetTransform().Position(),
                              glm::mix(start, engine::Vec3{2, 0.86f, -6.2f}, 0.5f)),
                0, 1e-4);
    stage.game.Frames(29);
    EXPECT_TRUE(TempData::InCutscene);
    stage.game.Frames();
    EXPECT_FALSE(TempData::InCutscene);
    EXPECT_FALSE(stage.follow->Lerping());
}

TEST(CameraRig, TheCameraSettlesBehindTheTargetNoFartherThanMaxDistance) {
    RigStage stage;
    stage.follow->TargetDistance = 9;
    stage.game.Run(5);
    const engine::Vec3 camera = stage.camera->GetTransform().Position();
    EXPECT_NEAR(stage.follow->Distance(), 4, 1e-4);
    EXPECT_NEAR(stage.LookAt().z - camera.z, 4, 1e-3);
    EXPECT_NEAR(camera.y - stage.LookAt().y, 0.89f, 1e-3);
    EXPECT_FLOAT_EQ(stage.camera->FieldOfView(), 45);  // the run's lens, eased in
}

TEST(CameraRig, AfterCleanupTheCameraStaysWhereItIs) {
    RigStage stage;
    stage.game.Run(1);
    stage.rigCamera.Cleanup();
    stage.game.Frames();
    EXPECT_EQ(engine::GameObject::Find("Camera Lookat"), nullptr);
    stage.camera->GetTransform().SetPosition({7, 7, 7});
    stage.game.Frames(10);
    EXPECT_EQ(stage.camera->GetTransform().Position(), engine::Vec3(7, 7, 7));
    stage.rigCamera.Cleanup();  // twice is harmless
}

// The menus' poses place the camera and turn it; the lens stays whatever the run or anything
// else last made it, whichever pose the menus pick.
TEST(CameraPoses, APoseMovesAndTurnsTheCameraButLeavesItsLens) {
    runnertest::RunStage run;
    run.StartRunning();
    run.game.Run(2);
    run.runner->SendToDeathMenu();  // as when the revive offer is declined
    run.EndRun();
    engine::Transform& view = run.camera->GetTransform();
    const auto expectAt = [&](const CutsceneCameraTransform& pose, float lens) {
        EXPECT_NEAR(glm::distance(view.Position(), pose.CamPosition), 0, 1e-4);
        EXPECT_NEAR(std::abs(glm::dot(view.Rotation(), engine::Euler(pose.CamRotation))), 1, 1e-5);
        EXPECT_FLOAT_EQ(run.camera->FieldOfView(), lens);
    };
    expectAt(CutsceneCameraTransform::WZR2_MAINMENU, GameCamera::runningFOV);
    constexpr float kOtherLens = 30;
    run.camera->SetFieldOfView(kOtherLens);
    for (const CutsceneCameraTransform* pose :
         {&CutsceneCameraTransform::WZR2_OPTIONS, &CutsceneCameraTransform::WZR2_MISSIONS,
          &CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY}) {
        run.velloway->ApplyInstantCameraTransform(*pose, false);
        expectAt(*pose, kOtherLens);
    }
}

}  // namespace

namespace {

using scenes_test::RealRun;

// The city's high road: a long blue ramp whose top end throws the pet high, and before it a row
// of coins too high over the road for the pet to reach, which it runs under.
const char* const kHighRoad = R"({"Tiles": [{"Name": "High Road", "Type": "Run",
    "Obstacles": [
        {"type": "RAMP_BLUE_LONG_UP", "locationNodes": ["0,0,-4"], "activationDistance": "0",
         "rotationActivationDistance": "0", "speed": "0"}],
    "CoinLocations": ["0,1.6,-18", "0,1.6,-16", "0,1.6,-14", "0,1.6,-12"]}]})";
const char* const kHighRoadSegments = R"({"Segments": [{"Name": "High Road",
    "Tiles": ["High Road"], "MinSpawnDistance": "0", "MaxSpawnDistance": "10",
    "TimeUntilNextAllowed": "0"}]})";

// The box around what the pet model draws, and around its shield bubble.
struct PetBoxes {
    engine::Bounds Pet, Bubble;
};

PetBoxes BoxesOf(engine::GameObject& model) {
    std::set<const engine::MeshRenderer*> bubble;
    if (engine::Transform* shield = model.GetTransform().Find(PlayerPowerups::kShieldBubble))
        for (auto* renderer : shield->Owner().GetComponentsInChildren<engine::MeshRenderer>())
            bubble.insert(renderer);
    PetBoxes boxes{{engine::Vec3{1e9f}, engine::Vec3{-1e9f}},
                   {engine::Vec3{1e9f}, engine::Vec3{-1e9f}}};
    for (auto* renderer : model.GetComponentsInChildren<engine::MeshRenderer>()) {
        engine::Bounds& box = bubble.contains(renderer) ? boxes.Bubble : boxes.Pet;
        const engine::Bounds world = renderer->WorldBounds();
        box.Encapsulate(world.Min);
        box.Encapsulate(world.Max);
    }
    return boxes;
}

// Over a ramp's throw the run camera keeps the pet's head, and its shield with it, in the
// picture; and no coin nearer the lens than the pet is drawn.
TEST(CameraRigInARun, ARampsThrowKeepsThePetAndItsShieldInViewAndPassedCoinsOutOfTheLens) {
    RealRun run{{.Tiles = kHighRoad, .Segments = kHighRoadSegments}};
    run.PlayRunning();
    run.Runner().playerPowerups->StartShield();
    engine::Camera& camera = *engine::Camera::Main();
    float peak = 0, highest = 0;
    int coinsNear = 0;
    float road = 0;  // the middle of the first cell laid with the high road
    const auto laid = [&] {
        for (const auto& cell : run.Track().m_cells) {
            if (cell->TileDefinition && cell->TileDefinition->Name == "High Road" &&
                cell->CellPosition.z > run.Pet().z + 30) {
                road = cell->CellPosition.z;
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(run.Game.RunUntil(laid, 20));
    ASSERT_GT(road, run.Pet().z);
    ASSERT_TRUE(run.RunTo(road - 20));
    ASSERT_TRUE(run.Game.RunUntil(
        [&] {
            peak = std::max(peak, run.Pet().y);
            const PetBoxes boxes = BoxesOf(*run.Runner().m_PlayerObject);
            highest = std::max(highest, camera.WorldToViewportPoint(boxes.Pet.Max).y);
            EXPECT_NEAR(boxes.Bubble.Center().y, boxes.Pet.Center().y, 0.5f)
                << "the shield goes where the pet goes";
            const engine::Transform& eye = camera.GetTransform();
            const float petDepth = glm::dot(run.Pet() - eye.Position(), eye.Forward());
            for (auto* coin : engine::FindObjectsOfType<Coin>()) {
                if (!coin->IsActive) continue;
                for (auto* renderer :
                     coin->Owner().GetComponentsInChildren<engine::MeshRenderer>()) {
                    const engine::Vec3 middle = renderer->WorldBounds().Center();
                    const engine::Vec3 seen = camera.WorldToViewportPoint(middle);
                    const float depth = glm::dot(middle - eye.Position(), eye.Forward());
                    if (seen.z <= 0 || seen.x < 0 || seen.x > 1 || seen.y < 0 || seen.y > 1 ||
                        depth > petDepth - 1)
                        continue;
                    ++coinsNear;
                    EXPECT_TRUE(camera.NearCulls(renderer->Owner().Layer(), depth))
                        << "a coin " << depth << " from the lens, the pet " << petDepth;
                }
            }
            return run.Pet().z > road + 20 && run.Pet().y == 0;
        },
        30));
    EXPECT_TRUE(run.Alive());
    EXPECT_GT(peak, 2.5f) << "the ramp's end threw the pet up";
    EXPECT_GT(coinsNear, 0) << "coins passed between the lens and the pet";
    EXPECT_LT(highest, 1) << "the pet's head stays in the picture";

    // Back on the title, whose pose is no run's, every coin is drawn again.
    run.BackToTitle();
    run.Game.Run(1);
    EXPECT_FALSE(camera.NearCulls(GamePlayer::COIN_LAYER, 0.01f));
}

}  // namespace
