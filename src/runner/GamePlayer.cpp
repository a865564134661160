/*
 * Builds the runner for a run and drives it through each frame. Awake and Start find the scene's
 * other objects and hook up the touches; CreatePlayer then makes the model and its companions, and
 * until they exist OnUpdate returns at once. A living runner's frame is cut into short steps that
 * set the speed and then the position; the collision sweep and timers follow, then the camera, the
 * animation check and the state reset. Speed, progress through the cell, score and distance live
 * in TempData, which the rest of the game shares.
 */
#include "runner/GamePlayer.h"

#include <algorithm>
#include <string_view>

#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "menus/NMenuManager.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/camera/GameCamera.h"
#include "runner/camera/csSmoothFollow.h"
#include "runner/input/InputManager.h"
#include "runner/motion/PlayerAnimation.h"
#include "runner/motion/PlayerMovement.h"
#include "runner/motion/TrailEmitter.h"
#include "runner/powerups/MagnetController.h"
#include "runner/powerups/PlayerPowerups.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "track/GameCoinManager.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace {

// A step of the runner's motion is never longer than this, so slow and fast frames take the
// same path.
constexpr float kMaxStep = 1.0f / 60;

// The speed ramp, in cells per second: 0.3 at the start, 0.6 after 200 s of running.
constexpr float kStartSpeed = TempData::kStartRunSpeed;
constexpr float kTopSpeed = 0.6f;
constexpr float kRampSeconds = 200;
// How fast the boost factor eases, per second, and toward what.
constexpr float kBoostEase = 1;
constexpr float kBoostTarget = 2;
// At a full step of 1/60 s this closes 0.3 / 60 = 0.5% of the gap to the target speed factor, so
// super boost and rocket build up over seconds.
constexpr float kRideEase = 0.3f;           // super boost and death rocket
constexpr float kSuperBoostFullFrom = 7;    // seconds left: below, the super boost eases off
// A divisor: at 0.3 cells per second a stumbling pet advances at 0.3 / 1.3, about 0.23.
constexpr float kStumbleSlowdown = 1.3f;    // a stumbling pet advances this much slower
constexpr float kScorePerCellSecond = 100;  // score per second at one cell per second
// A queued jump waits this long for a landing.
constexpr double kQueuedJumpLife = 0.4;

// After this much of the run the heads-up display shows its pause button.
constexpr std::int32_t kPauseButtonFrom = 30;  // metres
constexpr float kRunRotationDamping = 5;
constexpr float kRunDistanceDamping = 6;
constexpr float kRunCameraDistance = 4;  // behind the pet

// The run begins a third of the way into the first cell, where the title's pet stands.
constexpr float kStartTimer = 0.348f;
// Far from the track, so a new shadow is out of sight until it is placed.
const engine::Vec3 kShadowParking{-10000};
const engine::Vec3 kHelmetStart{0, 0.25f, 0};
// The camera glides from the title to this pose behind the pet, then follows it.
const engine::Vec3 kRunCameraPosition{0, 1.89f, -9.67848f};
const engine::Vec3 kRunCameraRotation{12.54398f, 0, 0};
const engine::Vec3 kCoinParticleTurn{320, 50, 180};
const engine::Vec3 kCoinParticleLift{0, 0.05f, 0};
const engine::Vec3 kTrailPlace{0, 0.05f, 0};
constexpr const char* kAlpha = "_Alpha";

// A dead pet settles onto the ground below it.
constexpr float kSettleRayLift = 0.55f;
constexpr float kSettleRayBack = 1;
constexpr float kSettleRayLength = 1000;
constexpr float kSettleSpeed = 3;

// The asset release: first after the scene has settled, then now and then.
constexpr double kFirstRelease = 10;
constexpr double kReleaseEvery = 30;

// A tutorial tile's slow-down: past `stopAt` the pet stands and waits for its gesture; from
// `slowFrom` it slows toward that point.
struct TutorialSlowDown {
    float stopAt;
    float slowFrom;
    // About one over the width of the slow-down, so the factor starts near 1 and reaches 0 at
    // stopAt: (0.4 - 0.2) * 5 = 1 for the general tile, (0.42 - 0.35) * 14 = 0.98 for a jump tile.
    float rate;
};

bool EndsWith(std::string_view text, std::string_view end) { return text.ends_with(end); }

// The tile's kind is read from the end of its name, so renaming a tutorial tile can move it to the
// general values of the last line.
TutorialSlowDown SlowDownFor(std::string_view name) {
    if (EndsWith(name, "Jumping") || EndsWith(name, "Jumping 2")) return {0.42f, 0.35f, 14};
    if (EndsWith(name, "Sliding") || EndsWith(name, "Sliding 2")) return {0.4f, 0.3f, 10};
    return {0.4f, 0.2f, 5};
}

// The fraction is clamped, so the result stays between the two ends and an easing cannot overshoot
// its target.
float Lerp(float from, float to, float fraction) {
    return from + (to - from) * std::clamp(fraction, 0.0f, 1.0f);
}

}  // namespace

// Constructor and destructor are defined here, not in the header, because the unique_ptr members
// hold types that the header only declares; destroying them needs the full types.
GamePlayer::GamePlayer() = default;
GamePlayer::~GamePlayer() = default;

PlayerState GamePlayer::GamePlayerPlayerState() {
    const GamePlayer* runner = m_GamePlayer.Get();
    return runner ? runner->currentPlayerState : PlayerState::Running;
}

engine::Transform* GamePlayer::PlayerTransform() const {
    engine::GameObject* model = m_PlayerObject.Get();
    return model ? &model->GetTransform() : nullptr;
}

// ---- the scene

void GamePlayer::Awake() {
    m_Velloway = engine::FindObjectOfType<csVelloway>();
    CoinManager = engine::FindObjectOfType<GameCoinManager>();
    m_InputManager = engine::FindObjectOfType<InputManager>();
    m_GamePlayer = this;
    // A manager set in the scene is kept; the search is the fallback.
    if (!CharacterBikeManager)
        CharacterBikeManager = engine::FindObjectOfType<SpokeCharaceBikeManager>();
    ReadCosmetics();
}

void GamePlayer::Start() {
    StartRoutine(UnloadRecaurces());
    if (engine::Camera* camera = engine::Camera::Main())
        m_CameraSmoothFollow = camera->GetComponent<csSmoothFollow>();
    // The autopilot's runner takes no touches, so a player's swipes cannot steer it.
    if (!isAI) {
        if (InputManager* input = m_InputManager.Get()) {
            input->TouchSwipe.Subscribe(*this,
                                        [this](InputManager* sender, Swipe::SwipeDirection d) {
                                            OnSwipeReceived(sender, d);
                                        });
            input->TouchTap.Subscribe(*this, [this](InputManager* sender, const engine::Touch& t) {
                OnTapReceived(sender, t);
            });
            input->TouchDoubleTap.Subscribe(
                *this,
                [this](InputManager* sender, const engine::Touch& t) { OnDoubleTap(sender, t); });
        }
    }
    lerpCameraX = Position.x;
}

// Runs for as long as the routine lives: after the first wait of 10 s it releases at about 10, 40
// and 70 s, and so on.
engine::Routine GamePlayer::UnloadRecaurces() {
    AWAIT(engine::Wait(kFirstRelease));
    for (;;) {
        engine::Resources::UnloadUnused();
        AWAIT(engine::Wait(kReleaseEvery));
    }
}

// ---- run start

void GamePlayer::CreatePlayer() {
    // Whatever a run left behind goes before this one makes its own.
    CleanupPlayerObjects();
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
    // Comes after the companions are made, because it writes to playerMovement without a check,
    // and before the cell and timer are set below, because it also resets TempData.
    ResetGameValues();

    CreateCharacterModel(false);
    TempData::CharacterUsedOnRun = SaveData::CurrentCharacter();
    TempData::CharacterCostumeUsedOnRun = TempData::CurrentCharacterCostume;

    engine::Transform* model = PlayerTransform();
    // The pet carries its basket, out of sight; the end of a super boost throws it away.
    m_Basket = BasketTemplate ? &BasketTemplate.Instantiate(model) : nullptr;
    if (engine::GameObject* basket = m_Basket.Get()) basket->SetActive(false);
    playerAnim = std::make_unique<PlayerAnimation>(m_PlayerObject.Get(), m_Basket.Get());
    if (Trails::TrailEmitter* trail = trailEmmiter.Get()) {
        // The trail becomes the model's sibling, not its child, so the model's own tilt and hops
        // are not passed on to it.
        trail->GetTransform().SetParent(model ? model->Parent() : nullptr, false);
        trail->GetTransform().SetLocalPosition(kTrailPlace);
    }
    if (model) gameCamera->CreateNewCameraTarget(*model);

    csVelloway* velloway = m_Velloway.Get();
    // With no cells laid the current cell is null, which UpdateTutorial reads as a tile without a
    // name.
    TempData::PlayerCurrentCell =
        velloway && !velloway->m_cells.empty() ? velloway->m_cells.front() : nullptr;
    TempData::PlayerTimer = kStartTimer;
    m_PlayerDirection = enCellDir::North;

    if (ShadowTemplate) {
        engine::GameObject& shadow = ShadowTemplate.Instantiate(kShadowParking, engine::Identity());
        m_PlayerShadow = &shadow;
        // Keeps the template's own size, so the shadow can be scaled from it later.
        shadowScale = shadow.GetTransform().LocalScale();
    }

    // Searched for on the model, so the model must have been created first. A pet without one
    // leaves the handle empty, and the power-ups are then started with a null magnet.
    magnetController =
        m_PlayerObject ? m_PlayerObject->GetComponentInChildren<MagnetController>() : nullptr;
    if (MagnetController* magnet = magnetController.Get(); magnet && MagnetHelmetTemplate)
        magnet->Setup(MagnetHelmetTemplate.Instantiate(kHelmetStart, engine::Identity()), model);
    playerPowerups->Start(magnetController.Get(), rainbowMaterial);

    // The camera is put at the title's pose first, so the glide set up below starts from there.
    if (velloway)
        velloway->ApplyInstantCameraTransform(CutsceneCameraTransform::WZR2_MAINMENU, false);
    csSmoothFollow* follow = m_CameraSmoothFollow.Get();
    if (!isAI && follow) {
        follow->SetLerp(kRunCameraPosition, kRunCameraRotation);
        follow->SetNewTarget(gameCamera->CameraTarget());
    }
}

// Height lives in two places, the runner's position and the jump state of playerMovement. Both are
// cleared together, velocity included, or a leftover jump would lift the pet again.
void GamePlayer::ResetHeight() {
    Position.y = 0;
    if (!playerMovement) return;
    playerMovement->m_PlayerJumpHeight = 0;
    playerMovement->m_PlayerJumpVelocity = 0;
    playerMovement->playerPosAtJump = engine::Vec3{0};
}

// Needs playerMovement to exist. It puts the runner at the origin, alive and level, and clears the
// marks of the last death so that this run can die and be banked in its turn.
void GamePlayer::ResetGameValues() {
    AudioManager::StopAll();
    inPipe = false;
    canSpring = true;
    ResetHeight();
    Position = engine::Vec3{0};
    playerMovement->m_tilt = 0;
    playerMovement->m_TargetTilt = 0;
    m_PreviousPositionForCoinCalc = engine::Vec3{0};
    previousPlayerPos = engine::Vec3{0};
    // The old positions were zeroed by hand, not reached by running, so the next sweep must not
    // treat the jump to the origin as ground covered.
    m_SweepFromHere = true;
    m_DeathUnderway = false;
    m_RunBanked = false;
    playerMovement->m_PlayerSlide = 0;
    // A run that ended at a sprint's or a rocket's speed hands none of it to this one.
    boostMult = 1;
    currentPlayerState = PlayerState::Running;
    if (rainbowMaterial) rainbowMaterial->SetFloat(kAlpha, 0);
    if (InputManager* input = m_InputManager.Get()) input->ClearSwipeData();
    TempData::ResetData();
}

// ---- the frame

void GamePlayer::OnUpdate() {
    if (!m_PlayerObject || !playerAnim) return;
    csSmoothFollow* follow = m_CameraSmoothFollow.Get();
    if (TempData::DistanceThisRun >= kPauseButtonFrom) {
        // Called on every frame from 30 metres on, not once, so OnHideStartingConsumables has to
        // bear repeated calls.
        if (NMenuManager* menus = NMenuManager::Manager.Get()) menus->OnHideStartingConsumables();
        if (follow) follow->rotationDamping = kRunRotationDamping;
    }
    if (follow) follow->distanceDamping = kRunDistanceDamping;

    UpdatePlayer();

    engine::Transform& model = m_PlayerObject->GetTransform();
    // Published after UpdatePlayer, so readers get the place the pet reached in this frame.
    TempData::PlayerPosition = model.Position();
    if (engine::ParticleSystem* coins = CoinParticles.Get()) {
        coins->GetTransform().SetEulerAngles(model.EulerAnglesWorld() + kCoinParticleTurn);
        coins->GetTransform().SetPosition(model.Position() + kCoinParticleLift);
    }
    if (follow) follow->TargetDistance = kRunCameraDistance;
    // Must come before CheckState, which turns most living states back to Running; the other way
    // round, the animation would miss a state set during this frame.
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    UpdateBackPlanePosition();
}

void GamePlayer::UpdatePlayer() {
    if (!IsOnGround()) timeInAir += engine::Time::DeltaTime();
    // While the revive offer is open even a dead pet's settling stops; the air time above still
    // counts.
    if (m_IsInResurrectionMenu) return;
    if (!IsAlive(currentPlayerState)) {
        SettleDeadModel();
        return;
    }
    CalculateStep();
    // The pipe is tested at the place of the last obstacle test and then at the model's present
    // place. The second test is skipped if the first has cleared inPipe.
    if (inPipe) CheckInPipe(previousPlayerPos);
    if (inPipe) CheckInPipe(m_PlayerObject->GetTransform().Position());
    UpdateCollisions();
    playerAnim->UpdateAnimationSpeeds(PlayerUpdateTimeMultiplier);
    UpdateTutorial();
    UpdateStumble();
    UpdateResurrectionTimers();
}

// Casts a ray down from just above the model. A pet above the ground sinks at 3 units per second,
// 0.05 in a frame of 1/60 s, and stops at the ground; one below it is lifted there at once. If the
// ray hits nothing, the height stays as it is, but the model is still set upright.
void GamePlayer::SettleDeadModel() {
    engine::Transform& model = m_PlayerObject->GetTransform();
    const engine::Vec3 at = model.Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast({at.x, at.y + kSettleRayLift, Position.z - kSettleRayBack},
                                 -engine::kUp, kSettleRayLength, m_BreakableLayerMask, hit)) {
        const float ground = hit.Point.y;
        const float y = at.y > ground
                            ? std::max(ground, at.y - kSettleSpeed * engine::Time::DeltaTime())
                            : ground;
        model.SetPosition({at.x, y, at.z});
    }
    model.SetRotation(engine::Identity());
}

// Splits the frame into steps of at most 1/60 s: a frame of 0.04 s gives two full steps and one of
// about 0.007 s. A frame of zero length takes no step. In each step the timer advances before the
// position is computed.
void GamePlayer::CalculateStep() {
    float left = engine::Time::DeltaTime();
    while (left > 0) {
        const float step = std::min(left, kMaxStep);
        UpdateRunSpeed(step);
        UpdatePosition(step);
        left -= step;
    }
}

void GamePlayer::UpdateRunSpeed(float step) {
    // In a pause or cutscene the speed, progress and score stand still, but queued jumps still
    // expire below.
    if (TempData::GameState != GameState::Pause && !TempData::InCutscene) {
        // The tutorial factor counts only until the tutorial is completed; after that the ramp
        // replaces this value.
        float speed = kStartSpeed * tutorialMult;
        if (SaveData::CompletedTutorial()) {
            timeRunning += step;
            // Rises in a straight line: after 100 s, 0.3 + 0.3 * 100 / 200 = 0.45 cells per
            // second. The clamp holds it at 0.6 from 200 s on.
            speed = std::clamp(kStartSpeed + (kTopSpeed - kStartSpeed) * timeRunning / kRampSeconds,
                               kStartSpeed, kTopSpeed);
        }
        switch (currentPlayerState) {
            case PlayerState::SuperBoost:
                // With less than 7 s left the target drops to 1, so the pet is already slowing
                // when the super boost ends.
                boostMult = Lerp(
                    boostMult, TempData::SuperBoostTime < kSuperBoostFullFrom ? 1 : helicopterSpeed,
                    step * kRideEase);
                break;
            case PlayerState::DeathRocket:
                boostMult = Lerp(boostMult, rocketSpeed, step * kRideEase);
                break;
            default:
                // Also brings the factor back to 1 after a boost, rocket or super boost, closing
                // about 1.7% of the gap in each full step.
                boostMult = Lerp(boostMult, TempData::BoostTimeRemaining > 0 ? kBoostTarget : 1,
                                 step * kBoostEase);
                break;
        }
        const float runSpeed = speed * boostMult;
        // Published before the stumble slow-down, so readers see the full run speed even while the
        // pet stumbles.
        TempData::PlayerRunSpeed = runSpeed;
        if (!DebuggingCamera && IsAlive(currentPlayerState)) {
            const float advance = m_Stumble > 0 ? runSpeed / kStumbleSlowdown : runSpeed;
            // Progress is counted in cells: at speed 0.3 a full step adds 0.3 / 60 = 0.005 of a
            // cell.
            TempData::PlayerTimer += PlayerUpdateTimeMultiplier * step * advance;
            const auto multiplier = TempData::ScoreMultiplier() + TempData::ScoreCoinMultiplier;
            // Uses runSpeed, not advance, so a stumble costs ground but no score. At 0.3 cells per
            // second with a summed multiplier of 2, this gives 60 points a second.
            TempData::AddScoreToRun(step * kScorePerCellSecond * runSpeed * float(multiplier));
        }
    }
    DropExpiredActions();
}

void GamePlayer::DropExpiredActions() {
    const double now = engine::Time::GameTime();
    // Goes from the back, so erasing an entry does not shift those still to be checked.
    for (std::size_t i = m_ActionQueue.size(); i-- > 0;)
        if (now - m_ActionQueue[i].TimeOfArrival > kQueuedJumpLife)
            m_ActionQueue.erase(m_ActionQueue.begin() + std::ptrdiff_t(i));
}

// Runs after the frame's steps, so the factor set here takes effect in the next frame. On a slow
// tile before slowFrom, the factor is left as it was.
void GamePlayer::UpdateTutorial() {
    const stCell* cell = TempData::PlayerCurrentCell.get();
    const std::string_view name =
        cell && cell->TileDefinition ? std::string_view{cell->TileDefinition->Name} : "";
    if (name.starts_with("Tutorial Slow")) {
        const TutorialSlowDown slow = SlowDownFor(name);
        const float timer = TempData::PlayerTimer;
        if (timer > slow.stopAt) {
            tutorialMult = 0;
        } else if (timer >= slow.slowFrom) {
            // Shrinks with the distance left: on a jump tile at 0.385, (0.42 - 0.385) * 14 = 0.49,
            // about half speed.
            tutorialMult = (slow.stopAt - timer) * slow.rate;
        }
    } else if (tutorialMult < 1) {
        tutorialMult = 1;
    }
    TempData::TutorialSpeed = tutorialMult;
}

// Death rocket and super boost last until something else ends them, and a dead state is left
// alone; any other state holds for the rest of its frame at most.
void GamePlayer::CheckState() {
    if (currentPlayerState != PlayerState::DeathRocket &&
        currentPlayerState != PlayerState::SuperBoost && IsAlive(currentPlayerState))
        currentPlayerState = PlayerState::Running;
    if (IsAlive(currentPlayerState) && TempData::CoinSprintTime > 0) CreateCoinRings();
}

void GamePlayer::OnApplicationQuit() {
    // A pet tried for one run goes back to the player's own.
    if (!CharacterTrialRun) return;
    SaveData::EndCharacterTrial();
    CharacterTrialRun = false;
}
