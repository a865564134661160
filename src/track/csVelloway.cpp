/*
 * Grows, dresses and takes down the running track, and drives a run from frame to frame. Tiles
 * wait in TempData::TileSpawnList; CreateNewCellsIfNeeded tops that queue up, CreateNextCell turns
 * it into linked cells in m_cells, and the Initialize methods give the cells models, coins,
 * powerups and obstacles. Update calls this during play, after the runner and the cells have had
 * their turn. An area transition re-enters the same path through ClearUninitilized, so a loop that
 * dresses cells must bear m_cells changing under it. TempData::PlayerCurrentCell marks the
 * runner's cell and steers what is released.
 */
#include "track/csVelloway.h"

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "core/DrawingSettings.h"
#include "core/GameAudioController.h"
#include "core/InternetConnectionHandler.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "menus/NMenuManager.h"
#include "platform/Analytics.h"
#include "platform/Log.h"
#include "runner/GamePlayer.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "runner/pet/PetDressing.h"
#include "save/DailyTaskManager.h"
#include "save/Mission.h"
#include "save/SaveData.h"
#include "save/TempData.h"
#include "services/BrackwellAdManager.h"
#include "services/BrackwellMoreGamesManager.h"
#include "services/houseads/ZQHouseAdManager.h"
#include "track/CoinCurveGenerator.h"
#include "track/GameCoinManager.h"
#include "track/GameConstants.h"
#include "track/PoolingManager.h"
#include "track/SpokeEnvironmentManager.h"
#include "track/SpokeEnvironmentSet.h"
#include "track/WZSegmentManager.h"
#include "track/ZQSegmentLoader.h"
#include "track/ZQTileLoader.h"
#include "track/obstacles/RainbowWall.h"
#include "track/obstacles/WZTrashDumperManager.h"
#include "track/stCell.h"

namespace {

constexpr int kNormalCoins = 200;   // the coin pool's first fill, enough for a long stretch
constexpr int kSpecialCoins = 100;  // of the coin rings' special coins
constexpr int kStartAreaRoll = 50;  // in 100: the odds of the park against the city at start
// Bounds the top-up loop, so passes that add no tile cannot keep it running for ever.
constexpr int kMaxTopUpPasses = 100;
constexpr int kSweetie = 7;  // the pet whose runs a mission counts

// The rainbow wall stands a cell and a half ahead of the runner's cell's origin.
constexpr engine::Vec3 kRainbowPlace{0, 0, 1.5f * stCell::kLength};

// An area-transition cell leads to one of three areas, drawn with even odds.
std::array<enCellSubTheme, 3> TransitionCandidates(enCellSubTheme area) {
    using Area = enCellSubTheme;
    // No row contains the area it is drawn for, so a transition changes the area whichever entry
    // is picked. The default row serves Park2 and also areas without a row of their own, such as
    // Tutorial.
    switch (area) {
        case Area::Default:
        case Area::City1:
            return {Area::Park1, Area::City2, Area::Park2};
        case Area::Park1:
            return {Area::City1, Area::City2, Area::Park2};
        case Area::City2:
            return {Area::Park2, Area::City1, Area::Park1};
        default:
            return {Area::Park1, Area::City2, Area::City1};
    }
}

// The next cell starts a cell's length on; a heading that is no compass point goes nowhere.
engine::Vec3 StepAlong(enCellDir direction) {
    // The test keeps None away from ForwardOf. With a zero step the next cell would stand on the
    // same spot as the last.
    const bool compass = direction == enCellDir::North || direction == enCellDir::East ||
                         direction == enCellDir::West || direction == enCellDir::South;
    return compass ? ForwardOf(direction) * stCell::kLength : engine::Vec3{0};
}

// Links a cell to the one before it by the way the track runs from there.
void Link(const std::shared_ptr<stCell>& previous, const std::shared_ptr<stCell>& cell,
          enCellDir direction) {
    // Both sides are written, so the track can be followed either way: heading East, previous gets
    // the cell as NeighbourE and the cell gets previous as NeighbourW. The links are weak and keep
    // no cell alive.
    switch (direction) {
        case enCellDir::North:
            previous->NeighbourN = cell;
            cell->NeighbourS = previous;
            break;
        case enCellDir::South:
            previous->NeighbourS = cell;
            cell->NeighbourN = previous;
            break;
        case enCellDir::East:
            previous->NeighbourE = cell;
            cell->NeighbourW = previous;
            break;
        case enCellDir::West:
            previous->NeighbourW = cell;
            cell->NeighbourE = previous;
            break;
        default:
            break;
    }
}

// The starting coins of a fresh start track: (across, distance along the cell).
struct CoinSpot {
    // Across is used as x, and Along is added to the cell's z.
    float Across;
    float Along;
};
constexpr CoinSpot kStartingPattern0[]{{0, 10}, {1.5f, 15}, {0, 20}, {-1.5f, 25},
                                       {0, 30}, {1.5f, 35}, {0, 40}};
constexpr CoinSpot kStartingPattern1[]{{0, 10}, {0, 13},     {1.5f, 16},  {1.5f, 19}, {0, 22},
                                       {0, 25}, {-1.5f, 28}, {-1.5f, 31}, {0, 34},    {0, 37}};
constexpr CoinSpot kStartingPattern2[]{{0, 10},    {-1.5f, 14}, {0, 18},     {-1.5f, 22}, {0, 26},
                                       {1.5f, 30}, {0, 34},     {-1.5f, 38}, {0, 42}};
// The draw takes its range from this array's size, so a new pattern needs an entry here and a
// larger count.
constexpr std::array<std::span<const CoinSpot>, 3> kStartingPatterns{
    kStartingPattern0, kStartingPattern1, kStartingPattern2};
constexpr float kStartingCoinHeight = 0.5f;

// A coin arc is a jump long: the distance the runner covers in 25 steps of the track's time.
constexpr float kArcLengthPerSpeed = 25;

}  // namespace

// ---- the banner's size

namespace {

// Canvas units per screen pixel, alike across and up: the canvas keeps its units square.
float CanvasUnitsPerPixel() {
    // Without a canvas the factor is 0, which makes the banner sizes below 0 as well.
    const auto* canvas = engine::FindObjectOfType<engine::ui::Canvas>();
    return canvas ? canvas->CanvasUnitsPerPixel() : 0;
}

const PluginInterface::BrackwellAdManager::KXBanner& Banner() {
    return PluginInterface::AdsInstance().Banner;
}

// The padding is scaled by the same multiplier as the size. A size of 0 stays 0, so an absent
// banner reserves no space. With a multiplier of 0.5, a size of 50 becomes 50 plus half of
// bannerPadding.
float Padded(float size, float multiplier) {
    return size > 0 ? size + csVelloway::bannerPadding * multiplier : 0;
}

}  // namespace

float csVelloway::BannerHeightMultiplier() { return CanvasUnitsPerPixel(); }
float csVelloway::BannerWidthMultiplier() { return CanvasUnitsPerPixel(); }
float csVelloway::BannerHeight() { return BannerHeightMultiplier() * Banner().GetBannerHeight(); }
float csVelloway::BannerWidth() { return BannerWidthMultiplier() * Banner().GetBannerWidth(); }
float csVelloway::PaddedBannerHeight() { return Padded(BannerHeight(), BannerHeightMultiplier()); }
float csVelloway::PaddedBannerWidth() { return Padded(BannerWidth(), BannerWidthMultiplier()); }

// ---- life cycle

void csVelloway::Awake() {
    Log::Info("csVelloway: awake");
    Instance = this;
    StartRoutine(HouseAdPoll());
}

engine::Routine csVelloway::HouseAdPoll() {
    constexpr double kPollInterval = 1;
    auto& houseAds = PluginInterface::HouseAdInstance();
    // The routine ends once the download flag is set. A pass asks the server when there is a
    // connection, no run is being played and isOnline is set, which Update does when the adverts
    // are complete; otherwise it waits another second.
    while (!houseAds.downloaded) {
        if (InternetConnectionHandler::HasInternet() && TempData::GameState != GameState::Playing &&
            isOnline)
            houseAds.GetXMLFromServer(true);
        AWAIT(engine::Wait(kPollInterval));
    }
}

bool csVelloway::MoreGamesComplete() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    const BrackwellMoreGamesManager* moreGames = menus ? menus->GetMoreGamesMenu() : nullptr;
    // all_of answers true for an empty list, so a menu without adverts has to be turned away
    // first.
    if (!moreGames || moreGames->adverts.empty()) return false;
    return std::ranges::all_of(moreGames->adverts,
                               [](const auto& ad) { return ad->image != nullptr; });
}

void csVelloway::Start() {
    Log::Info("csVelloway: starting");
    // A portrait game: either way up, turning between the two, never on its side.
    engine::Screen::SetAllowedRotations({.Portrait = true,
                                         .PortraitUpsideDown = true,
                                         .LandscapeLeft = false,
                                         .LandscapeRight = false,
                                         .Automatic = true});
    // The segments name tiles, so the tiles load first.
    ZQTileLoader::Load("ServerData_tiles");
    ZQSegmentLoader::Load("ServerData_segments");
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
    // The pools are filled before CreateCells, which already spawns coins while it dresses the
    // first cells.
    if (GameCoinManager* coins = m_CoinManager.Get()) {
        coins->CreateCoins(kNormalCoins);
        coins->CreateSpecialCoins(kSpecialCoins);
    }
    // With the tutorial done, rolls 0 to 49 start in Park1 and the rest keep the area TempData
    // already holds.
    if (!SaveData::CompletedTutorial())
        TempData::CurrentSubTheme = enCellSubTheme::Tutorial;
    else if (engine::Random::Range(0, 100) < kStartAreaRoll)
        TempData::CurrentSubTheme = enCellSubTheme::Park1;
    CreateCells();
    engine::Time::SetTargetFrameRate(0);  // the boot's fixed rate gives way to the display's
    GameAudioController::PlayMainMusic();
    if (IsInvincible) TempData::IsInvincible = true;
}

void csVelloway::Update() {
    // A latch: once the adverts are complete the check is no longer made, and nothing here takes
    // isOnline back.
    if (!isOnline) isOnline = MoreGamesComplete();
    WZSegmentManager::Update();
    if (engine::Input::ShiftHeld() && engine::Input::GetKeyDown(engine::Key::P)) {
        REMain::IsInTestingMode = false;
        if (engine::SceneManager::Has("Editor"))
            engine::SceneManager::Load("Editor");
        else
            Log::Warning("csVelloway: there is no scene \"Editor\" to open");
    }
    if (TempData::GameState == GameState::Playing) {
        if (!TempData::IsPaused) {
            if (GamePlayer* runner = m_GamePlayer.Get()) runner->OnUpdate();
            // The runner may have rebuilt the track; the list is read afresh at every place.
            for (std::size_t i = 0; i < m_cells.size(); ++i) {
                // The copy keeps the cell alive through its own update, even if that update takes
                // it out of m_cells.
                const std::shared_ptr<stCell> cell = m_cells[i];
                cell->OnUpdate();
            }
            WZTrashDumperManager::OnUpdate();
        }
        // Outside the pause test: a pause stops the runner, the cells and the dumpers, while the
        // coins and the track's growth go on.
        if (GameCoinManager* coins = m_CoinManager.Get()) coins->OnUpdate();
        CreateNewCellsIfNeeded(false);
    }
    // Copied each frame, so this component's flag overrides whatever was written to TempData since
    // the last one.
    TempData::IsInvincible = IsInvincible;
}

// ---- runs

void csVelloway::StartNewGame() {
    if (!SaveData::CompletedTutorial()) {
        platform::Analytics::LogEvent("tutorial_begin", "step", "began");
        TempData::CurrentSubTheme = enCellSubTheme::Tutorial;
    }
    TempData::ResetData();
    // The player is built before the state turns to Playing, since that state lets Update drive
    // the runner.
    CreatePlayer();
    TempData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    if (SaveData::CurrentCharacter() == kSweetie)
        Mission::AddProgressToMissions(MissionType::RunAsSweetie, 1);
}

void csVelloway::EndGame() {
    // The environment is unloaded after the cells are gone and while CurrentTheme still names it.
    // CreateCells below loads one again.
    DestroyAllCells();
    SpokeEnvironmentManager::Instance().UnloadEnvironment(TempData::CurrentTheme);
    ResetData();
    // ResetData has just put the area back to Default, so the draw comes after it. An unfinished
    // tutorial keeps the Tutorial area.
    if (SaveData::CompletedTutorial())
        TempData::CurrentSubTheme = engine::Random::Range(0, 100) < kStartAreaRoll
                                        ? enCellSubTheme::Park1
                                        : enCellSubTheme::Default;
    // Lowered before the track is rebuilt, so that the first cell dressed gets a starting coin
    // pattern again.
    spawnedStartingSet = false;
    CreateCells();
    ApplyInstantCameraTransform(CutsceneCameraTransform::WZR2_MAINMENU, false);
}

void csVelloway::RunAgain() {
    TempData::ResetData();
    DestroyAllCells();
    // Has to come before CreateCells, which reads the area to choose the cells after the start
    // tile.
    ResetData();
    CreateCells();
    StartNewGame();
}

void csVelloway::ResetData() {
    TempData::CurrentSubTheme =
        SaveData::CompletedTutorial() ? enCellSubTheme::Default : enCellSubTheme::Tutorial;
    TempData::DistanceThisRun = 0;
    WZSegmentManager::ResetData();
}

void csVelloway::CreatePlayer() {
    if (GamePlayer* runner = m_GamePlayer.Get()) runner->CreatePlayer();
}

void csVelloway::CreateCharacter(bool fromRoutine, bool fromMenu) {
    // A direct call builds the model at once. The routine waits for the end of the frame and looks
    // the runner up only then, as it may have gone in the meantime.
    if (!fromRoutine) {
        if (GamePlayer* runner = m_GamePlayer.Get()) runner->CreateCharacterModel(fromMenu);
        return;
    }
    StartRoutine(CreateChar(fromMenu));
}

engine::Routine csVelloway::CreateChar(bool fromMenu) {
    AWAIT(engine::EndOfFrame());
    if (GamePlayer* runner = m_GamePlayer.Get()) runner->CreateCharacterModel(fromMenu);
}

// ---- services over the obstacles of every cell

void csVelloway::StopObstacleSounds() {
    for (const auto& cell : m_cells) cell->StopSounds();
}

void csVelloway::StopObstacleMovement() {
    for (const auto& cell : m_cells) cell->StopMovement();
}

void csVelloway::MuteObstacles(bool mute) {
    for (const auto& cell : m_cells) cell->Mute(mute);
    // The rocket is reached through the runner, not through a cell, so the loop above does not
    // cover it.
    if (GamePlayer* runner = m_GamePlayer.Get()) runner->MuteRocket(mute);
}

void csVelloway::PauseObstacleAudio(bool paused) {
    for (const auto& cell : m_cells) cell->Pause(paused);
}

engine::Transform* csVelloway::CheckIfCollides(engine::Vec3 point) {
    constexpr float kPointTest = 0.001f;
    // One physics query comes first: when nothing touches a tiny sphere at the point, no cell has
    // to be searched. After that the first cell in track order that reports a hit gives the
    // answer.
    if (!engine::Physics::CheckSphere(point, kPointTest)) return nullptr;
    for (const auto& cell : m_cells)
        if (engine::Transform* hit = cell->CheckIfCollideWithAnObstacle(point)) return hit;
    return nullptr;
}

void csVelloway::RemoveNearbyObstacles() {
    for (const auto& cell : m_cells) cell->RemoveObstaclesIfNear();
}

void csVelloway::RemoveObstaclesPastRainbow(engine::Vec3 rainbowLocation) {
    for (const auto& cell : m_cells) cell->RemoveObstaclesIfPastRainbow(rainbowLocation);
}

void csVelloway::ShowRainbow() {
    RainbowWall* rainbow = RainbowObject.Get();
    const stCell* cell = TempData::PlayerCurrentCell.get();
    if (!rainbow) return;
    rainbow->Owner().SetActive(true);
    // With a model, the wall hangs from it and takes a local place. A cell without one gives a
    // place in world space instead. With no cell at all, the wall loses its parent and is not
    // placed anew.
    const ZQManagedObject* model = cell ? cell->CellModel().get() : nullptr;
    engine::Transform* parent = model ? model->Transform() : nullptr;
    rainbow->GetTransform().SetParent(parent, false);
    if (parent)
        rainbow->GetTransform().SetLocalPosition(kRainbowPlace);
    else if (cell)
        rainbow->GetTransform().SetPosition(cell->CellPosition + kRainbowPlace);
    rainbow->StartRainbow();
}

// ---- the camera and the pets' cosmetics

void csVelloway::ApplyCameraTransform(const CutsceneCameraTransform& preset, float time) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Position and rotation share one curve and one duration, so both arrive together.
    const engine::TweenOptions glide{.Curve = engine::Ease::Out};
    engine::TweenPosition::Begin(camera->Owner(), time, preset.CamPosition, glide);
    engine::TweenRotation::Begin(camera->Owner(), time, preset.CamRotation, glide);
}

void csVelloway::ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool deferred) {
    if (deferred) {
        StartRoutine(LateCameraMove(preset));
        return;
    }
    if (engine::Camera* camera = engine::Camera::Main()) preset.ApplyTo(camera->GetTransform());
}

// Takes the preset by value, because the caller's object may be gone by the end of the frame. It
// then calls back with deferred false, so it does not queue itself again.
engine::Routine csVelloway::LateCameraMove(CutsceneCameraTransform preset) {
    AWAIT(engine::EndOfFrame());
    ApplyInstantCameraTransform(preset, false);
}

void csVelloway::ChangeAttachments(AttachmentManager& attachments, bool isMenu) {
    if (const GamePlayer* runner = GamePlayer::m_GamePlayer.Get())
        DressPet(attachments, *runner, isMenu);
    else
        ClearAttachments(attachments);
}

// The leading :: picks the free function. Without it the call would find this member and recurse
// without end.
void csVelloway::ClearAttachments(AttachmentManager& attachments) {
    ::ClearAttachments(attachments);
}

// ---- the track

int csVelloway::RunnerPlace() const {
    // Gives -1 when the runner has no cell or its cell is not in the list, as after
    // DestroyAllCells. Test for that before using the result as an index.
    const auto at = std::ranges::find(m_cells, TempData::PlayerCurrentCell);
    return at == m_cells.end() ? -1 : int(at - m_cells.begin());
}

bool csVelloway::IsRunnerCell(const std::shared_ptr<stCell>& cell) const {
    return cell == TempData::PlayerCurrentCell;
}

void csVelloway::ReleaseAndRemoveAt(std::size_t place) {
    // The local copy keeps the cell alive past the erase, so Release works on a cell the list no
    // longer shows. Later places move down by one, which is why the loops that call this walk from
    // the back.
    const std::shared_ptr<stCell> cell = m_cells[place];
    m_cells.erase(m_cells.begin() + std::ptrdiff_t(place));
    cell->Release();
}

void csVelloway::CreateCells() {
    TempData::CurrentTheme = enCellTheme::NewYork;
    SpokeEnvironmentManager::Instance().LoadEnvironment(TempData::CurrentTheme);
    auto start =
        std::make_shared<stCell>(engine::Vec3{0}, enCellDir::North, enCellType::StartTile, nullptr);
    m_cells.push_back(start);
    if (HollywoodPack.Sky)
        if (engine::SceneLighting* lighting = engine::SceneLighting::Current())
            lighting->SetSettings(*HollywoodPack.Sky);
    // One empty straight follows the start tile before the segments begin; the tutorial goes to
    // its segments at once.
    if (TempData::CurrentSubTheme != enCellSubTheme::Tutorial)
        TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
    // Forced, because PlayerCurrentCell does not point into the new track yet and the test of the
    // runner's place would hold the growth back.
    CreateNewCellsIfNeeded(true);
}

// Tops up the queue, releases cells behind the runner, places the queued tiles and dresses the
// nearest cells, in that order. A forced call skips both the wait for the runner's progress and
// the release, as a track being built or rebuilt needs.
void csVelloway::CreateNewCellsIfNeeded(bool forceCreate) {
    // The queue is topped up only while the track is short of cells.
    for (int pass = 0; pass < kMaxTopUpPasses && TempData::TileSpawnList.size() < kTrackCells &&
                       m_cells.size() < kTrackCells;
         ++pass) {
        // During a coin sprint or on the death rocket a pass queues one empty straight; otherwise
        // it asks for one segment.
        const GamePlayer* runner = m_GamePlayer.Get();
        if (TempData::CoinSprintEnabled ||
            (runner && runner->currentPlayerState == PlayerState::DeathRocket))
            TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
        else
            WZSegmentManager::AddSegments(1);
    }

    const int runnerPlace = RunnerPlace();
    // In normal play the track moves on only when the runner has a cell behind and PlayerTimer is
    // past kReleasePoint. The queue may have been filled by then all the same.
    if (!forceCreate && !(runnerPlace >= 1 && TempData::PlayerTimer > kReleasePoint)) return;
    // Goes from high places to low, so erasing one does not shift those still to be visited. If
    // CELL_POS_BEFORE_REMOVE were 2 and the runner stood at place 5, places 3, 2, 1 and 0 would go
    // and place 4 would stay.
    if (!forceCreate)
        for (int place = runnerPlace - CELL_POS_BEFORE_REMOVE; place >= 0; --place)
            if (!IsRunnerCell(m_cells[std::size_t(place)])) ReleaseAndRemoveAt(std::size_t(place));
    if (m_cells.empty()) return;

    // Taken after the release and before the growth, so it is the place of the first new cell,
    // where the obstacle loop starts.
    const std::size_t placedBefore = m_cells.size();
    CreateNextCell(m_cells.back(), int(placedBefore));
    // An area change inside the dressing drops and regrows cells, so the list is read afresh.
    for (std::size_t place = 0; place < m_cells.size() && place < kDressedCells; ++place) {
        const std::shared_ptr<stCell> cell = m_cells[place];
        // Returns at once for a dressed cell, so the work falls on cells that have newly come
        // within the first kDressedCells places.
        InitializeTile(*cell);
        if (!spawnedStartingSet) {
            spawnedStartingSet = true;
            SpawnStartingCoins(*cell);
        }
    }
    // New cells get their obstacles even when they are too far along to have a model yet. If an
    // area change regrew the track above, the nested call has already served its own cells, and
    // their flags make this loop pass over them.
    for (std::size_t place = placedBefore; place < m_cells.size(); ++place) {
        const std::shared_ptr<stCell> cell = m_cells[place];
        InitializeTileObstacles(*cell);
    }
}

// previous is taken by value, so it stays valid while push_back moves the list's storage. The
// result tells whether at least one cell was placed. Tiles held back by a junction stay queued for
// a later call.
bool csVelloway::CreateNextCell(std::shared_ptr<stCell> previous, int /*cellCount*/) {
    bool placed = false;
    while (!TempData::TileSpawnList.empty()) {
        // A junction waits for the runner to choose; no cell is ever made one.
        if (previous->CellDirectionSecondary != enCellDir::None && !previous->Visited) break;
        const std::shared_ptr<ZQTile> tile = TempData::TileSpawnList.front();
        TempData::TileSpawnList.pop_front();
        // The new cell takes over the heading of the one before and starts one cell length further
        // on: behind a cell at the origin, the third cell placed stands three lengths away.
        const enCellDir direction = previous->CellDirection;
        auto cell = std::make_shared<stCell>(previous->CellPosition + StepAlong(direction),
                                             direction, tile->Type, previous);
        cell->TileDefinition = tile;
        cell->CellTheme = TempData::CurrentTheme;
        // Stamped with the area of this moment. DestroyAndCreate reads it later to learn in which
        // area the track ended.
        cell->CellSubTheme = TempData::CurrentSubTheme;
        Link(previous, cell, direction);
        m_cells.push_back(cell);
        previous = std::move(cell);
        placed = true;
    }
    return placed;
}

void csVelloway::InitializeTile(stCell& cell) {
    if (cell.HasInitialized) return;
    // Set first: an area change regrows the track from inside CreateCellModel, and that regrowth
    // must not dress this cell again.
    cell.HasInitialized = true;
    CreateCellModel(cell);
    CreateCoins(cell);
    InitializeTilePowerups(cell);
}

void csVelloway::InitializeTilePowerups(stCell& cell) {
    if (cell.HasInitializedPowerups) return;
    // The draws may end early and leave slots empty. The flag goes up all the same, so they are
    // not repeated for the cell.
    CreatePowerups(cell);
    cell.HasInitializedPowerups = true;
}

void csVelloway::InitializeTileObstacles(stCell& cell) {
    // Kept apart from HasInitialized, because obstacles are placed as soon as the cell exists,
    // while its model may come much later.
    if (cell.HasInitializedObstacles) return;
    CreateObstacles(cell);
    cell.HasInitializedObstacles = true;
}

void csVelloway::CreateCellModel(stCell& cell) {
    const engine::Quat rotation = engine::Euler(0, YawDegrees(cell.CellDirection), 0);
    // A lambda, so the neighbour is looked up only for the types that ask. A missing next cell
    // counts as not straight.
    const auto nextIsStraight = [&] {
        const std::shared_ptr<stCell> next = cell.GetNextCell();
        return next && next->CellType == enCellType::Run;
    };
    engine::Template model;
    switch (cell.CellType) {
        case enCellType::StartTile:
            model = SpokeEnvironmentHelper::GetStartTile(cell);
            break;
        case enCellType::Run:
            model = SpokeEnvironmentHelper::GetRandomStraightTile(cell, nextIsStraight());
            break;
        case enCellType::CrossRoad:
            model = SpokeEnvironmentHelper::GetRandomCrossroadTile(cell, nextIsStraight());
            break;
        case enCellType::AreaTransition: {
            const auto candidates = TransitionCandidates(TempData::CurrentSubTheme);
            // Range leaves its upper bound out, so three candidates give an index of 0, 1 or 2.
            const enCellSubTheme newArea =
                candidates[std::size_t(engine::Random::Range(0, int(candidates.size())))];
            model = SpokeEnvironmentHelper::GetTransition(cell, newArea);
            if (model)
                cell.SetCellModel(PoolingManager::Create(model, cell.CellPosition, rotation));
            cell.SetToTheme(newArea);
            // Changed before the clearing below, so that the regrown cells are stamped with the
            // new area.
            TempData::CurrentSubTheme = newArea;
            // What is queued or undressed was chosen for the old area, so it is dropped and grown
            // anew. The model is already placed, hence the return past the shared placement below.
            ClearUninitilized();
            return;
        }
        default:
            return;  // a coin burst stands without a model
    }
    // A model the registry could not give leaves the cell bare; the registry has said why.
    if (model) cell.SetCellModel(PoolingManager::Create(model, cell.CellPosition, rotation));
}

void csVelloway::ClearUninitilized() {
    TempData::TileSpawnList.clear();
    WZTrashDumperManager::Release();
    // The transition cell that led here is already marked as initialized, so it survives with the
    // dressed cells, and the new ones join on behind it.
    for (std::size_t place = m_cells.size(); place-- > 0;)
        if (!IsRunnerCell(m_cells[place]) && !m_cells[place]->HasInitialized)
            ReleaseAndRemoveAt(place);
    TempData::TileSpawnList.clear();
    CreateNewCellsIfNeeded(true);
}

void csVelloway::DestroyAllCells() {
    TempData::TileSpawnList.clear();
    WZTrashDumperManager::Release();
    // Takes the runner's cell too, though PlayerCurrentCell may still hold it. Until that points
    // into a new track, RunnerPlace gives -1 and only a forced call grows the track.
    for (std::size_t place = m_cells.size(); place-- > 0;) ReleaseAndRemoveAt(place);
    m_cells = {};
}

void csVelloway::CreateResurrectionCells() {
    // Held across DestroyAllCells, so that its theme can be read afterwards.
    const std::shared_ptr<stCell> diedOn = TempData::PlayerCurrentCell;
    DestroyAllCells();
    TempData::TileSpawnList.clear();
    auto cell =
        std::make_shared<stCell>(engine::Vec3{0}, enCellDir::North, enCellType::Run, nullptr);
    if (diedOn) cell->CellTheme = diedOn->CellTheme;
    m_cells.push_back(cell);
    // The first cell has no TileDefinition and so gets no authored coins or obstacles. These two
    // empty straights come next, ahead of the segments the top-up appends.
    TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
    TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
    CreateNewCellsIfNeeded(true);
    // Later unforced calls look for this cell in m_cells to find the runner's place; without it
    // the track would stop growing.
    TempData::PlayerCurrentCell = m_cells.front();
}

void csVelloway::DestroyAndCreate(bool endTutorial, bool fromCoinSprint) {
    TempData::TileSpawnList.clear();
    WZTrashDumperManager::Release();
    // The runner's cell and the two after it survive the cut, so the ground underfoot does not
    // change. With the runner at place 2 of a straight row, places 2, 3 and 4 stay and the others
    // go.
    const std::shared_ptr<stCell> runner = TempData::PlayerCurrentCell;
    const std::shared_ptr<stCell> next = runner ? runner->GetNextCell() : nullptr;
    const std::shared_ptr<stCell> afterNext = next ? next->GetNextCell() : nullptr;
    // The released cells are held until the walk below has gone through them.
    std::vector<std::shared_ptr<stCell>> released;
    for (std::size_t place = m_cells.size(); place-- > 0;) {
        if (endTutorial) TempData::CurrentSubTheme = enCellSubTheme::Default;
        const std::shared_ptr<stCell> cell = m_cells[place];
        if (cell == runner || cell == next || cell == afterNext) continue;
        released.push_back(cell);
        ReleaseAndRemoveAt(place);
    }
    if (fromCoinSprint && runner) {
        Log::Info("COIN SPRINT");
        std::shared_ptr<stCell> last = runner;
        while (std::shared_ptr<stCell> further = last->GetNextCell()) last = std::move(further);
        // The rebuilt track carries on in the area where the old one ended: a transition at the
        // end counts as the area it leads to, another cell as its own. In that second case an
        // ending tutorial keeps the Default set above.
        if (last->CellType == enCellType::AreaTransition) {
            Log::Info("Area Transition");
            TempData::CurrentSubTheme = last->ToTheme();
        } else if (!endTutorial) {
            Log::Info("correcting area Transition");
            TempData::CurrentSubTheme = last->CellSubTheme;
        }
    }
    TempData::TileSpawnList.clear();
    // Queued ahead of the top-up, so two empty straights separate the kept cells from the next
    // segments. After a coin sprint the segments follow directly.
    if (!fromCoinSprint) {
        TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
        TempData::TileSpawnList.push_back(ZQTile::StraightEmpty());
    }
    CreateNewCellsIfNeeded(true);
}

void csVelloway::RecreateCells() {
    DestroyAllCells();
    CreateCells();
}

void csVelloway::RecycleCell(stCell& cell) { cell.Release(); }

void csVelloway::LinkCells(const std::vector<std::shared_ptr<stCell>>& cellsToLink,
                           std::shared_ptr<stCell> previousCell, enCellDir direction) {
    // Each cell becomes the previous one of the next: A, B and C after P are linked as P-A, A-B
    // and B-C. With a null previousCell the first cell just gets no neighbour behind it.
    for (const auto& cell : cellsToLink) {
        cell->SetPrevious(previousCell);
        if (previousCell) Link(previousCell, cell, direction);
        previousCell = cell;
    }
}

bool csVelloway::IsStraightCell(const stCell& cell) {
    // Straight means that the neighbour opposite the heading exists: a cell heading North needs
    // one to the South. A neighbour that has been destroyed counts as absent.
    switch (cell.CellDirection) {
        case enCellDir::North:
            return !cell.NeighbourS.expired();
        case enCellDir::East:
            return !cell.NeighbourW.expired();
        case enCellDir::West:
            return !cell.NeighbourE.expired();
        case enCellDir::South:
            return !cell.NeighbourN.expired();
        default:
            return false;
    }
}

float csVelloway::GetCornerCellRotation(const stCell& cell, bool& left) {
    struct Corner {
        bool Present;
        float PresentAngle;
        bool PresentLeft;
        float AbsentAngle;
        bool AbsentLeft;
    };
    const bool west = !cell.NeighbourW.expired();
    const bool south = !cell.NeighbourS.expired();
    // One neighbour decides for each heading. Heading North, a western neighbour gives 270 degrees
    // and left true; without it the result is 90 and false. The absent case is taken for the other
    // side without looking for a neighbour there.
    Corner corner{};
    switch (cell.CellDirection) {
        case enCellDir::North:
            corner = {west, 270, true, 90, false};
            break;
        case enCellDir::East:
            corner = {south, 180, false, 0, true};
            break;
        case enCellDir::West:
            corner = {south, 180, true, 0, false};
            break;
        case enCellDir::South:
            corner = {west, 270, false, 90, true};
            break;
        default:
            left = false;
            return 0;
    }
    left = corner.Present ? corner.PresentLeft : corner.AbsentLeft;
    return corner.Present ? corner.PresentAngle : corner.AbsentAngle;
}

// ---- dressing a cell

void csVelloway::SpawnStartingCoins(stCell& cell) {
    // The caller has raised spawnedStartingSet by now, so a skipped pattern is not tried again on
    // the next cell.
    if (!SaveData::CompletedTutorial()) return;
    GameCoinManager* coins = GameCoinManager::GetInstance();
    if (!coins) return;
    const auto pattern =
        kStartingPatterns[std::size_t(engine::Random::Range(0, int(kStartingPatterns.size())))];
    // Of the cell's position only z counts. The third spot of pattern 1, {1.5, 16}, on a cell at z
    // 0 puts a coin at (1.5, 0.5, 16).
    for (const CoinSpot& spot : pattern)
        cell.m_Coins.emplace_back(
            coins->SpawnCoin({spot.Across, kStartingCoinHeight, cell.CellPosition.z + spot.Along}));
}

void csVelloway::CreateCoins(stCell& cell) {
    GameCoinManager* coins = m_CoinManager.Get();
    // A cell placed without a tile, such as the start tile, has no authored coins, and a coin
    // sprint leaves them out.
    if (!cell.TileDefinition || TempData::CoinSprintEnabled || !coins) return;
    for (const engine::Vec3& location : cell.TileDefinition->CoinLocations)
        cell.m_Coins.emplace_back(coins->SpawnCoin(location + cell.CellPosition));
    const GamePlayer* runner = m_GamePlayer.Get();
    const float timeScale = runner ? runner->PlayerUpdateTimeMultiplier : 1;
    const float boost = runner ? runner->boostMult : 1;
    // The boost is divided out of the run speed, and GenerateCurve receives it separately. With a
    // time scale of 1, a run speed of 2 and a boost of 2, the arc is 1 * (2 / 2) * 25 = 25 long.
    const float length = timeScale * (TempData::PlayerRunSpeed / boost) * kArcLengthPerSpeed;
    for (const ZQCoinCurveDefinition& arc : cell.TileDefinition->CoinCurves)
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *coins,
                                          arc.MinCoins, arc.MaxCoins, arc.JumpType, arc.FromCenter,
                                          boost);
}

void csVelloway::CreateObstacles(stCell& cell) {
    if (!cell.TileDefinition) return;
    for (const WZObstacleDefinition& definition : cell.TileDefinition->Obstacles)
        PlaceObstacle(cell, definition);
}

void csVelloway::PlaceObstacle(stCell& cell, const WZObstacleDefinition& definition) {
    std::shared_ptr<ZQManagedObject> model = CreateMeshForObstacleType(definition.Type);
    try {
        // If the constructor throws, nothing has been added to the list, and the model still held
        // here can go back to the pool.
        cell.m_ObstacleList.push_back(std::make_unique<WZObstacle>(model, definition, cell));
    } catch (const std::invalid_argument& error) {
        // One obstacle the level data cannot place leaves the rest of the cell as authored.
        Log::Error("csVelloway: tile \"{}\": {}", cell.TileDefinition->Name, error.what());
        PoolingManager::Recycle(model);
        return;
    }
    engine::GameObject& object = *model->SceneObject();
    // These coins are parented to the obstacle and passed on as authored, without the cell's
    // position that the tile's own coins have added.
    for (const engine::Vec3& location : definition.CoinLocations)
        CreateCoinsFromObstacle(cell, object, location);
}

std::shared_ptr<ZQManagedObject> csVelloway::CreateMeshForObstacleType(WZObstacleType type) {
    // The type's value is the index into Obstacles. A negative value would turn into a huge
    // size_t, so the one upper check covers both ends. Null means there is no template for the
    // type.
    const auto index = std::size_t(type);
    if (index >= Obstacles.size() || !Obstacles[index]) return nullptr;
    return PoolingManager::Create(Obstacles[index]);
}

void csVelloway::CreateCoinsFromObstacle(stCell& cell, engine::GameObject& parentObject,
                                         engine::Vec3 pos) {
    if (GameCoinManager* coins = m_CoinManager.Get())
        cell.m_Coins.emplace_back(coins->SpawnCoin(pos, &parentObject));
}

void csVelloway::CreatePowerups(stCell& cell) {
    if (!cell.TileDefinition || TempData::CoinSprintEnabled) return;
    for (const ZQPowerupDefinition& slot : cell.TileDefinition->Powerups) {
        const float chance =
            slot.UseGlobalPowerupChance ? GameConstants::GlobalPowerupChance() : slot.Chance;
        if (float(engine::Random::Range(0, 100)) > chance) continue;
        const engine::Vec3 place = cell.CellPosition + slot.Position;
        // Four even outcomes: 0 ends the tile's powerups, 1 asks for a letter, and 2 and 3 share
        // the last branch, so a slot that gets this far has one chance in two of a random powerup.
        switch (engine::Random::Range(0, 4)) {
            case 0:
                return;  // this slot and every later one of the tile stay empty
            case 1:
                if (DailyTaskManager* daily = DailyTaskManager::Manager.Get())
                    daily->SpawnLetter(cell, place);
                break;
            default: {
                const PowerUpType kind = GetRandomPowerupIndexFromArray();
                const engine::Template* recipe = GetPowerupObject(kind);
                // A kind without a template and a template left unset both leave the slot empty.
                if (recipe && *recipe)
                    cell.PowerUps.emplace_back(PoolingManager::Create(*recipe, place), kind);
            }
        }
    }
}

PowerUpType csVelloway::GetRandomPowerupIndexFromArray() const {
    // The odds are even for each entry, not for each kind: a kind entered twice comes up twice as
    // often.
    return randomPowerupsForSpawn[std::size_t(
        engine::Random::Range(0, int(randomPowerupsForSpawn.size())))];
}

const engine::Template* csVelloway::GetPowerupObject(PowerUpType type) const {
    // The result points into this object's own PowerupTemplates, so the caller must not delete it.
    // Null marks a kind that has no template.
    switch (type) {
        case PowerUpType::Invincibility:
            return &PowerupTemplates.InvincibilityTemplate;
        case PowerUpType::Magnet:
            return &PowerupTemplates.MagnetTemplate;
        case PowerUpType::ScoreMultiplier:
            return &PowerupTemplates.ScoreMultiplierTemplate;
        case PowerUpType::MonthlyCollectable:
            return &PowerupTemplates.MonthlyCollectable;
        case PowerUpType::MysteryBox:
            return &PowerupTemplates.MysteryBox;
        case PowerUpType::DoubleJump:
            return &PowerupTemplates.DoubleJump;
        default:
            return nullptr;
    }
}

// ---- small helpers

csVelloway::ScreenRect csVelloway::screenRect(float tx, float ty, float tw, float th) {
    // The arguments are fractions of the screen. On a screen of 1000 by 2000, (0.5, 0.25, 0.5,
    // 0.1) gives {500, 500, 500, 200}.
    const float width = float(engine::Screen::Width());
    const float height = float(engine::Screen::Height());
    return {width * tx, height * ty, width * tw, height * th};
}

float csVelloway::ConvertRange(float originalStart, float originalEnd, float newStart, float newEnd,
                               float value) {
    // The original range must not be empty, as its width is the divisor. The result is not
    // clamped: 5 in 0 to 10 becomes 50 in 0 to 100, and 15 becomes 150.
    const float scale = (newEnd - newStart) / (originalEnd - originalStart);
    return (value - originalStart) * scale + newStart;
}

float csVelloway::GetApproxXScale(const ZQManagedObject& object) {
    const engine::Transform* transform = object.Transform();
    if (!transform) return 0;
    // Compares the object's own local scale with those of its direct children, without multiplying
    // them together: a scale of 1 with children of 0.5 and 2 gives 2. Deeper descendants are not
    // looked at.
    float largest = transform->LocalScale().x;
    for (const engine::Transform* child : transform->Children())
        largest = std::max(largest, child->LocalScale().x);
    return largest;
}
