#include <functional>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/camera/GameCamera.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/support/RunStage.h"
#include "save/TempData.h"
#include "support/GameRig.h"
#include "track/csVelloway.h"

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
