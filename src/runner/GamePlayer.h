#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "runner/PlayerState.h"
#include "runner/QueueableAction.h"
#include "runner/input/Swipe.h"
#include "track/ZQTile.h"

namespace engine {
class Material;
class ParticleSystem;
class BoxCollider;
}  // namespace engine
namespace Trails {
class TrailEmitter;
}
struct CharacterAttachments;
class csSmoothFollow;
class csVelloway;
class GameCamera;
class GameCoinManager;
class InputManager;
class MagnetController;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class SpokeCharaceBikeManager;
class stCell;

// The runner: the one pet that gallops down the track in a run. It owns the run's pet model and
// the companions that move, animate and power it, and the run controller calls OnUpdate once a
// frame while a run plays and is not paused. Its place is not free: it stands on a track cell, a
// fraction of the way through it, in a lane, at a height; each frame it turns that into the
// model's pose, sweeps the way it came for coins, power-ups and obstacles, and runs its timers.
//
// Its state and companions are public: the movement, the animation, the power-ups, the autopilot
// and the menus read and change them, as the rules of the run share them.
class GamePlayer final : public engine::Component {
public:
    // ---- the collision vocabulary of the track's objects
    static constexpr int UI_LAYER = 9;
    static constexpr int SLIDE_START_LAYER = 11;
    static constexpr int BREAKABLE_LAYER = 13;
    static constexpr int WALKABLE_LAYER = 14;
    static constexpr int SLIDABLE_LAYER = 15;
    static constexpr int SPRING_LAYER = 16;
    static constexpr int RAMP_LAYER = 17;
    static constexpr int GRIND_SIDE_LAYER = 18;
    static constexpr int GRIND_LAYER = 19;
    static constexpr int COIN_LAYER = 22;
    static constexpr int RAMPSTART_LAYER = 23;

    // The tutorial's slide and jump tiles take their gesture only past these points of the tile;
    // the heads-up display holds their prompts back until then, so a prompt can always be obeyed.
    static constexpr float kTutorialSlideFrom = 0.22f;
    static constexpr float kTutorialJumpFrom = 0.35f;

    static constexpr int m_ForwardCollisionMask =
        ~engine::LayerMask::Of(UI_LAYER, SLIDE_START_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER,
                               RAMP_LAYER, GRIND_SIDE_LAYER, COIN_LAYER, RAMPSTART_LAYER);
    static constexpr int m_SlidingCollisionMask = ~engine::LayerMask::Of(
        UI_LAYER, BREAKABLE_LAYER, WALKABLE_LAYER, SLIDABLE_LAYER, SPRING_LAYER, RAMP_LAYER,
        GRIND_SIDE_LAYER, COIN_LAYER, RAMPSTART_LAYER);
    static constexpr int m_SideCheckCollisionMask =
        ~engine::LayerMask::Of(GRIND_SIDE_LAYER, COIN_LAYER);
    static constexpr int m_ShadowCollisionMask = ~engine::LayerMask::Of(GRIND_SIDE_LAYER);
    static constexpr int m_BreakableLayerMask = ~engine::LayerMask::Of(BREAKABLE_LAYER);

    // Probe and ray origins from the runner's position: the feet's probe is 0.1 up.
    static inline const engine::Vec3 PLAYER_RAY_OFFSET{0, 0.1f, 0.05f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET_RIGHT{0.25f, 0.1f, 0.05f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET_LEFT{-0.25f, 0.1f, 0.05f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET_SIDE{0, 0.1f, 0.85f};
    static inline const engine::Vec3 PLAYER_RAY_OFFSET_SIDE2{0, 0.1f, -0.1f};

    // Track units: a cell is 39.99 long and counts 25 m.
    static constexpr float kCellLength = 39.99f;
    static constexpr std::int32_t kCellMetres = 25;

    // The runner of the loaded game scene, published when the scene wakes it.
    static inline engine::Handle<GamePlayer> m_GamePlayer;
    // Running when there is no runner.
    static PlayerState GamePlayerPlayerState();

    GamePlayer();
    ~GamePlayer() override;

    // ---- set in the scene
    engine::Handle<SpokeCharaceBikeManager> CharacterBikeManager;  // found when unset
    engine::Handle<Trails::TrailEmitter> trailEmmiter;             // optional
    engine::Handle<engine::GameObject> backPlane;       // the far backdrop, kept before the camera
    std::shared_ptr<engine::Material> rainbowMaterial;  // the shield's overlay
    engine::Template BasketTemplate, MagnetHelmetTemplate, ShadowTemplate;
    engine::Handle<engine::ParticleSystem> CoinParticles;  // one particle per coin collected
    std::vector<engine::Handle<engine::ParticleSystem>> SplashParticles;  // landing in water
    engine::Handle<engine::ParticleSystem> m_Smoke;                       // a revive begins
    bool isAI = false;             // the autopilot drives: no touches, no follow camera
    bool DebuggingCamera = false;  // the speed ramp runs but the runner stays where it is
    // The cosmetic catalogue in the customisation screen's order.
    std::vector<std::shared_ptr<CharacterAttachments>> TailAttachments, SaddleAttachments,
        ManeAttachments;

    // ---- cosmetic choices: the equipped items, those previewed in the menu, the trial pet
    std::int32_t CurrentTailAttachment = 0, CurrentSaddleAttachment = 0, CurrentManeAttachment = 0;
    std::int32_t CurrentTailAttachmentInMenu = 0, CurrentSaddleAttachmentInMenu = 0,
                 CurrentManeAttachmentInMenu = 0;
    std::int32_t NonTrialCharacterID = 0;
    bool CharacterTrialRun = false;

    // ---- the run's companions, made afresh at each run start
    std::unique_ptr<GameCamera> gameCamera;
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<PlayerAnimation> playerAnim;
    engine::Handle<MagnetController> magnetController;  // on the model; may be none
    engine::Handle<engine::GameObject> m_PlayerObject;  // the run's or the menu's pet model
    engine::Transform* PlayerTransform() const;         // the model's, or nullptr
    bool createdMenuPlayer = false;

    // ---- the run
    PlayerState currentPlayerState = PlayerState::Dead;
    float timeRunning = 0;  // drives the speed ramp; zeroed when a run ends
    float boostMult = 1;    // eased speed factor of boosts, rocket and super boost
    float tutorialMult = 1;
    float rocketSpeed = 4;
    float helicopterSpeed = 5;
    float PlayerUpdateTimeMultiplier = 1;
    engine::Vec3 Position{0};  // on the track, computed each step
    enCellDir m_PlayerDirection = enCellDir::North;
    float timeInAir = 0;
    bool canDoubleJump = true;
    bool canSpring = true;
    bool canJumpLand = false;
    bool inPipe = false;
    bool onSlide = false;
    bool checkSides = false;
    bool m_MovingLeft = false;
    float m_Stumble = 0;                // 1 at a stumble, down to 0 over half a second
    engine::Vec3 previousPlayerPos{0};  // of the last obstacle test
    WZObstacleDefinition::AnimationType deathAnim = WZObstacleDefinition::AnimationType::DEFAULT;
    bool m_IsInResurrectionMenu = false;  // the revive offer is open: the runner is frozen

    // ---- run start and the frame (called by the run controller)
    void CreatePlayer();
    void ResetGameValues();
    void OnUpdate();

    // ---- place on the track
    void UpdatePosition(float step);
    void UpdateDistance();
    bool IsOnGround();
    bool ShouldInstaDrop();
    engine::Vec3 Vec3Forward() const;
    engine::Vec3 Vec3Left() const;
    engine::Vec3 Vec3Right() const;
    void UpdateLeanCamera(float step);
    void UpdateBackPlanePosition();

    // ---- controls
    void OnSwipeReceived(InputManager* sender, Swipe::SwipeDirection direction);
    void OnTapReceived(InputManager* /*sender*/, const engine::Touch& /*touch*/) {}
    void OnDoubleTap(InputManager* sender, const engine::Touch& touch);
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    // Every step in which the pet stands on or reaches the ground with no upward speed.
    void OnJumpLanded(engine::Transform* rayTran, const engine::RaycastHit& hit);
    void resetTime() { timeInAir = 0; }

    // ---- collisions
    void UpdateCollisions();
    void CalculateForwardCollisionForPosition(engine::Vec3 position);
    void CheckFrontRayTran(engine::Transform& frontRayTran, bool canHarm, bool hitBoth);
    void CheckLeft(engine::Vec3 position);
    void CheckRight(engine::Vec3 position);
    void Stumble(bool leftOrRight, bool playAnim);
    void UpdateStumble();
    void CheckInPipe(engine::Vec3 position);

    // ---- coins
    void UpdateCoins(engine::Vec3 position);
    void UpdateCoinRings(engine::Vec3 position);
    void CheckCoins(engine::Vec3 position, stCell* cell);
    // The coins the pet has run past go back to the pool: once it has fallen, the camera stands
    // among them and the nearest would hide the fall.
    void PutAwayPassedCoins();
    void UpdateCoinRingsForCell(engine::Vec3 position, stCell* cell);
    void CreateCoinRings();

    // ---- death, death rocket, super boost and revive
    void KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill);
    void SendToDeathMenu();
    void OnMenuResurrect();
    void OpenResurrectionPrompt();
    void SavePlayerData();
    void ResetPlayerData();
    void CleanupPlayerObjects();
    void UpdateResurrectionTimers();
    void MuteRocket(bool /*mute*/) {}

    // ---- the pet model
    void CreateCharacterModel(bool fromMenu);

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationQuit() override;

private:
    void UpdatePlayer();
    void CalculateStep();
    void UpdateRunSpeed(float step);
    void UpdateTutorial();
    void CheckState();
    void SettleDeadModel();
    void DropExpiredActions();
    void ReadCosmetics();
    void StartSuperBoostIfAsked();
    void StartDeathSequence();
    void DecideAfterDeath();
    void ResetHeight();
    void CheckSide(engine::Vec3 position, bool left);
    // Ends the trail being drawn, if any: the pet has left the ground or jumped.
    void EndActiveTrail();
    engine::Routine UnloadRecaurces();
    engine::Routine SpringPause();
    engine::Routine DeathAnimation();
    engine::Routine DeathRocket();
    engine::Routine Resurrection();
    engine::Routine SuperBoostEnd();

    engine::Handle<csVelloway> m_Velloway;
    engine::Handle<GameCoinManager> CoinManager;
    engine::Handle<InputManager> m_InputManager;
    engine::Handle<csSmoothFollow> m_CameraSmoothFollow;
    engine::Handle<engine::GameObject> m_Basket;
    engine::Handle<engine::GameObject> m_PlayerShadow;
    engine::Vec3 shadowScale{0};
    enCellDir newDirection = enCellDir::None;
    float yRotation = 0;
    float lerpCameraX = 0;
    std::vector<QueueableAction> m_ActionQueue;
    engine::Handle<engine::BoxCollider> pipeCollider;
    float stumbleRot = 0;
    engine::Vec3 m_PreviousPositionForCoinCalc{0};
    // Set by a run start and a revive: the next sweep starts where the pet now stands, never
    // from where it stood before.
    bool m_SweepFromHere = true;
    engine::RaycastHit m_FrontRayCast;
    float timeSinceLastCoin = 0;
    float prevLane = 0;
    // One fatal hit makes one death, and one death banks the run once.
    bool m_DeathUnderway = false;
    bool m_RunBanked = false;
    engine::RoutineHandle m_Sequence;  // the death, rocket or revive under way
};
