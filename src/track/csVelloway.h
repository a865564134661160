#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/render/SceneLighting.h"
#include "track/LevelTypes.h"
#include "track/ZQManagedObject.h"

class AttachmentManager;
class GameCoinManager;
struct CutsceneCameraTransform;
struct WZObstacleDefinition;
class GamePlayer;
class RainbowWall;
class stCell;

// The run controller: one component of the game scene, reached through its static Instance, and
// the spine of a run. When the scene starts it loads the level data, fills the coin pool, picks
// the first area and lays the start track that stands behind the title. Every frame it drives
// the segment chooser and, while a run plays, the runner, the cells and the coin spin, and keeps
// the track seven cells long. It starts runs when the menus ask, and clears the track and lays a
// fresh start track when a run ends.
//
// The track is a list of cells, oldest first, fed by a queue of tiles (TempData::TileSpawnList)
// that the segment chooser fills one segment at a time. A cell gets its obstacles when it is
// placed, and its model, coins and power-ups once it is among the first kDressedCells of the
// list, so only a handful of models stand at a time. Cells behind the runner are released.
class csVelloway final : public engine::Component {
public:
    // The theme's light and air: the sky, the haze and the two-tone light of the track.
    struct VellowayThemePack {
        std::optional<engine::Atmosphere> Sky;
    };
    struct Powerups {
        engine::Template MagnetTemplate, ScoreMultiplierTemplate, MonthlyCollectable, MysteryBox,
            DoubleJump, InvincibilityTemplate;
    };
    // One obstacle template per WZObstacleType, in the order of that enumeration.
    using VellowayObstacles = std::array<engine::Template, kObstacleTypeCount>;

    static constexpr float bannerPadding = 2;  // canvas-to-screen ratios added to the banner
    // Cells are released from this many places before the runner's cell backwards.
    static constexpr int CELL_POS_BEFORE_REMOVE = 1;
    // The track keeps this many cells, and queues at least this many tiles to reach them.
    static constexpr std::size_t kTrackCells = 7;
    // Only the first cells of the list are dressed with models, coins and power-ups.
    static constexpr std::size_t kDressedCells = 6;
    // The runner has passed the middle of its cell.
    static constexpr float kReleasePoint = 0.5f;

    static inline engine::Handle<csVelloway> Instance;
    // The more-games list holds entries and every one has its picture; never cleared once set.
    static inline bool isOnline = false;

    // The bottom banner's size in canvas units (a hundred to the interface unit); the padded
    // forms add bannerPadding screen pixels and are 0 while the banner has no size. Screens lift
    // their bottom panels by the padded height.
    // Canvas units per screen pixel, up and across.
    static float BannerHeightMultiplier();
    static float BannerWidthMultiplier();
    static float BannerHeight();
    static float BannerWidth();
    static float PaddedBannerHeight();
    static float PaddedBannerWidth();

    // ---- scene-set
    bool IsInvincible = false;  // development switch, copied into the run state every frame
    std::array<PowerUpType, 3> randomPowerupsForSpawn{
        PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump};
    VellowayThemePack HollywoodPack;
    Powerups PowerupTemplates;
    VellowayObstacles Obstacles;
    engine::Handle<GamePlayer> m_GamePlayer;
    engine::Handle<GameCoinManager> m_CoinManager;
    engine::Handle<RainbowWall> RainbowObject;

    // The placed cells in track order; the controller owns them.
    std::vector<std::shared_ptr<stCell>> m_cells;
    // The present start track has had its starting coins.
    bool spawnedStartingSet = false;

    // ---- runs
    void StartNewGame();
    void EndGame();
    void RunAgain();
    void ResetData();
    void CreatePlayer();
    void CreateCharacter(bool fromRoutine, bool fromMenu);

    // ---- services over the obstacles of every cell
    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);
    // The transform of the obstacle collider that holds the point, or null.
    engine::Transform* CheckIfCollides(engine::Vec3 point);
    void RemoveNearbyObstacles();
    void RemoveObstaclesPastRainbow(engine::Vec3 rainbowLocation);
    // Shows the rainbow wall a cell and a half ahead of the runner's cell and starts its sweep.
    void ShowRainbow();

    // ---- the camera behind the menus, and the pets' cosmetics
    static constexpr float kCameraGlide = 0.5f;  // seconds of a menu's camera move
    void ApplyCameraTransform(const CutsceneCameraTransform& preset) {
        ApplyCameraTransform(preset, kCameraGlide);
    }
    // Glides the main camera to the pose, easing out.
    void ApplyCameraTransform(const CutsceneCameraTransform& preset, float time);
    // Puts the main camera at the pose now, or once this frame has been drawn.
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool deferred);
    // Dresses a pet model in the runner's chosen saddle, tail and mane; with `isMenu` in the
    // ones being tried on in the customisation screen.
    void ChangeAttachments(AttachmentManager& attachments, bool isMenu);
    void ClearAttachments(AttachmentManager& attachments);

    // ---- the track
    void CreateCells();
    void CreateNewCellsIfNeeded(bool forceCreate);
    // Places every queued tile after `previous`; true when at least one was placed.
    bool CreateNextCell(std::shared_ptr<stCell> previous, int cellCount);
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTilePowerups(stCell& cell);
    void CreateCellModel(stCell& cell);
    void ClearUninitilized();
    void DestroyAllCells();
    void CreateResurrectionCells();
    void DestroyAndCreate(bool endTutorial, bool fromCoinSprint);
    void RecreateCells();
    void RecycleCell(stCell& cell);
    void LinkCells(const std::vector<std::shared_ptr<stCell>>& cellsToLink,
                   std::shared_ptr<stCell> previousCell, enCellDir direction);
    static bool IsStraightCell(const stCell& cell);
    static float GetCornerCellRotation(const stCell& cell, bool& left);

    // ---- dressing a cell
    void SpawnStartingCoins(stCell& cell);
    void CreateCoins(stCell& cell);
    void CreateObstacles(stCell& cell);
    std::shared_ptr<ZQManagedObject> CreateMeshForObstacleType(WZObstacleType type);
    void CreateCoinsFromObstacle(stCell& cell, engine::GameObject& parentObject, engine::Vec3 pos);
    void CreatePowerups(stCell& cell);
    PowerUpType GetRandomPowerupIndexFromArray() const;
    const engine::Template* GetPowerupObject(PowerUpType type) const;

    // ---- small helpers that nothing in the game uses
    struct ScreenRect {
        float X, Y, Width, Height;
    };
    static ScreenRect screenRect(float tx, float ty, float tw, float th);
    static float ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd,
                              float value);
    static float GetApproxXScale(const ZQManagedObject& object);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine CreateChar(bool fromMenu);
    engine::Routine LateCameraMove(CutsceneCameraTransform preset);
    // Asks for the house-advert feed every second, once the game is online and out of a run,
    // until a download has succeeded.
    engine::Routine HouseAdPoll();
    // The more-games list holds entries, each with its picture.
    static bool MoreGamesComplete();
    // Where in the cell list the runner stands; -1 when it is not on the track.
    int RunnerPlace() const;
    bool IsRunnerCell(const std::shared_ptr<stCell>& cell) const;
    void ReleaseAndRemoveAt(std::size_t place);
    void PlaceObstacle(stCell& cell, const WZObstacleDefinition& definition);
};
