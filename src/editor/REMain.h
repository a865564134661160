#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "editor/RESettings.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "platform/Log.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class csSmoothFollow;
class REBaseInstance;
class RESegmentInstance;
class RESelectableObject;
class RETileData;
class RETileInstance;

// One captured line of the game's log.
struct RELog {
    enum class Kind { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };
    Kind LType = Kind::Log;
    std::string Message;
};

// The level editor, the one component of the scene "Editor", on its camera. It holds the tiles
// and segments downloaded from the level web service (or made here), lays a workspace of them
// out in the 3D view, keeps the selection and the camera that follows it, runs what the GUI
// queued, and hands an edited level to a trial run of the game scene "main".
//
// By default it shows only the live-device panel: a download, a trial speed and "Play!". With
// DesktopGui it draws the desktop interface instead: the toolbox, the workspace hierarchy, the
// selection's inspector and the floating windows.
//
// GUI code never changes the editor's lists while it draws: it queues an operation, which the
// next update runs, the last queued first.
class REMain final : public engine::Component {
public:
    using Operation = std::function<void()>;

    // The in-memory level that creations save to and trial runs read.
    static constexpr std::string_view kWorkingFile = "tempeditorfile";
    // What a standalone build would load its level from.
    static constexpr std::string_view kStandaloneFile =
        "Assets/Resources/JSON/LevelData/ServerData";
    // The game scene a trial run plays in.
    static constexpr std::string_view kGameScene = "main";
    static constexpr std::size_t kMaxLogs = 5000;
    // Workspace objects stand side by side along x, two track cells apart.
    static constexpr float kWorkspaceSpacing = 79.98f;
    // The trial speed's bounds, the slowest run to a fast one.
    static constexpr float kSlowestTrialSpeed = 0.3f;
    static constexpr float kFastestTrialSpeed = 0.6f;
    // Segments heavier than this over the tiles on screen at once are slow on a phone: the
    // editor lists them, in red past the danger mark.
    static constexpr int kPolyWarning = 25000;
    static constexpr int kPolyDanger = 30000;

    // The editor of the loaded editor scene, or none.
    static inline engine::Handle<REMain> Instance;
    // Set while the game scene plays a level handed over from the editor: the level loaders then
    // read the editor's in-memory files instead of the shipped level data. Leaving a run for the
    // editor clears it.
    static inline bool IsInTestingMode = false;
    static inline float TestingSpeed = kSlowestTrialSpeed;
    // Set while the trial speed bar stands at its slowest: the trial run speeds up as usual.
    static inline bool IsIncrementingSpeed = false;
    // The game's log as the editor captured it, oldest first, at most kMaxLogs lines. Any
    // thread may write the log, so it is read a line at a time under its lock.
    static std::deque<RELog> DebugLogs();
    static void ForEachLog(const std::function<void(const RELog&)>& fn);

    // Scene-set: draw the desktop interface instead of the live-device panel, in a window of
    // this size at least, which it needs.
    bool DesktopGui = false;
    static constexpr int kDesktopWidth = 1280;
    static constexpr int kDesktopHeight = 900;

    REMain();
    ~REMain() override;

    // ---- records
    const std::vector<std::unique_ptr<RESegmentInstance>>& GetMasterSegmentList() const {
        return m_MasterSegments;
    }
    const std::vector<std::unique_ptr<RETileData>>& GetMasterTileList() const {
        return m_MasterTiles;
    }
    // The first tile of exactly this name, or nullptr.
    RETileData* GetTileByName(std::string_view name) const;
    // Whether a tile (or segment) of the editor has this name, or one is being renamed to it:
    // the level web service keeps one record of a kind per name.
    bool IsNameTaken(std::string_view name, bool isTile) const;

    // New records are saved at once, and uploaded.
    RESegmentInstance& CreateNewSegment(std::string name);
    RESegmentInstance& CreateNewSegment();
    RESegmentInstance& CreateNewSegmentInWorkspace(std::string name);
    std::unique_ptr<RETileInstance> CreateNewTile(std::string name);
    std::unique_ptr<RETileInstance> CreateNewTile();
    void CreateNewTileInWorkspace(std::string name);
    void CreateNewTileInSegment(RESegmentInstance& segment, std::string name);

    // ---- the workspace in the 3D view
    void AddToWorkspace(RESegmentInstance& segment);
    void AddToWorkspace(std::unique_ptr<RETileInstance> view);
    void AddToWorkspace(RETileData& tile);
    void RemoveFromWorkspace(RESegmentInstance& segment);
    void RemoveFromWorkspace(RETileInstance& view);
    // Into the one selected segment, if exactly a segment is selected.
    void AddToSegment(RETileData& tile);
    void AddNewTileWithDataToSegment(RETileData& tile, RESegmentInstance& segment);
    const std::vector<engine::Handle<RESegmentInstance>>& WorkspaceSegments() const {
        return m_WorkspaceSegments;
    }
    const std::vector<std::unique_ptr<RETileInstance>>& WorkspaceTiles() const {
        return m_WorkspaceTiles;
    }

    // When the level web service confirms a deletion.
    void DeleteSegment(RESegmentInstance* segment);
    void DeleteTile(RETileData* tile);
    // The names of the segments that use the tile, each once, in the editor's order.
    std::vector<std::string> SegmentsUsing(const RETileData& tile) const;

    // ---- what the designer is told and what is not yet kept
    // The last thing that happened to the level: a save, a load, a download or a refusal.
    struct StatusLine {
        std::string Text;
        bool Problem = false;
    };
    const StatusLine& Status() const { return m_Status; }
    // Shows the line, and writes it to the log (a problem as a warning).
    void SetStatus(std::string text, bool problem = false);
    // Records changed since the level web service last took them, or on their way to it.
    bool HasUnsavedChanges() const;
    // "tile \"Road\"", "segment \"Loop\"" for each changed record.
    std::vector<std::string> UnsavedRecords() const;
    // Why a tile or segment may not be called this, in the designer's words; empty when it may.
    static std::string NameProblem(std::string_view name);

    // What other global coin settings would do to the level's coin sets.
    struct CoinSettingsImpact {
        int Tiles = 0;  // tiles with a coin that would move, come or go
        int Sets = 0;
        int CoinsBefore = 0;  // every coin set's coins in the level
        int CoinsAfter = 0;
        int SetsLeftEmpty = 0;  // sets that have coins now and would have none
    };
    CoinSettingsImpact ImpactOf(const RESettings::CoinSettings& settings) const;

    // ---- selection
    void SetSelectedHeirarchyObject(REBaseInstance& obj);
    bool IsObjectSelected(const REBaseInstance& obj) const;
    void UnselectObjectIfSelected(REBaseInstance& obj);
    void UnselectAllObjects();
    std::vector<REBaseInstance*> Selection() const;
    void ScheduleSelectHeirarchyObject(RESelectableObject& selectable);
    void SetCameraTarget(engine::Vec3 position) { m_CameraTargetTargetPosition = position; }

    // ---- level files, in the in-memory file store
    void Save(std::string_view name, bool saveOnline = true);
    static void SaveForStandaloneBuild();
    // Downloads every record from the level web service.
    void Load();
    // Reads both files of `name`, then once more those of the standalone build.
    void Load(std::string_view name);
    void ParseTile(const nlohmann::json& node);
    void ParseSegment(std::string_view name, const nlohmann::json& node);
    void ParseSegment(const nlohmann::json& node) { ParseSegment("", node); }
    void OverwriteTileData(RETileData& /*source*/, RETileData& /*dest*/) {}

    // ---- replies of the level web service
    void OnTileLoad(const std::string& name, const std::string& text);
    void OnSegmentLoad(const std::string& name, const std::string& text);
    void OnRenameSuccess(const std::string& sourceName, const std::string& newName, bool isTile);
    void OnDeleteResponse(const std::string& name, bool isTile);

    // Hands the edited level to a trial run of the game scene, once the level web service has
    // taken what changed; while it refuses, the editor stays and says so.
    void StartTest();
    // Escape: the editor closes the game, unless there are changes the level service has not
    // been sent, which it asks about first.
    void QuitWhenSafe();
    // Closing the window asks as Escape does; closing it again while asked is the answer.
    bool OnApplicationCloseRequest() override;
    // Saves and uploads every change, and closes the game once the service has taken them all.
    void SaveAndQuit();
    // Records changed since they were last sent, and sends still under way.
    int UnsavedCount() const;
    static void DebugLogCallback(std::string_view condition, std::string_view stackTrace,
                                 RELog::Kind kind);

    void QueueGUIOperation(Operation operation) {
        PendingGUIOperations.push_back(std::move(operation));
    }
    std::vector<Operation> PendingGUIOperations;
    bool RequiresRefresh = false;
    bool HasInteractedWithGUILastFrame = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void RunPendingOperations();
    void QuitOnceUploaded();
    // Opens the quit dialog when there are changes to lose; false when there are none.
    bool AskBeforeQuitting();
    void UpdateSelection(float dt);
    void WatchScreenSize();
    void UpdateCamera(float dt);
    void ReadGridAndSpeedKeys(float dt);
    void RelayWorkspace();
    void OnGUI();
    void OnPostRender();
    void DrawLiveDevicePanel();
    void DrawDesktopGui();
    bool DrawToolbox();
    bool DrawWorkspaceHierarchy();
    void DrawPolyCountWarning();
    void DrawStatusLine();
    void Unselect(REBaseInstance& obj);
    void Select(REBaseInstance& obj);
    void PlaceWorkspace();
    // Saves under the working name, uploading what changed, and puts an upload that fails back
    // among the changes.
    std::string SegmentsDocument(bool saveOnline);
    std::string TilesDocument(bool saveOnline);
    // Sends a changed record with its text; one the service does not take is marked changed
    // again, for the next save.
    template <class Record>
    void Upload(Record& record, const std::string& name, const std::string& text, bool isTile);
    // How many of each kind it added.
    std::pair<int, int> LoadLevelFiles(std::string_view name);
    bool m_QuitWhenUploaded = false;
    void ReceivedRecord();
    void HandOverToTrial();
    template <class Record>
    void UploadIfChanged(Record& record, const std::string& name, const std::string& text,
                         bool isTile);
    void OnUploaded(bool stored, const std::string& name, bool isTile, const std::string& why);

    std::vector<std::unique_ptr<RESegmentInstance>> m_MasterSegments;
    std::vector<std::unique_ptr<RETileData>> m_MasterTiles;
    std::vector<engine::Handle<RESegmentInstance>> m_WorkspaceSegments;
    std::vector<std::unique_ptr<RETileInstance>> m_WorkspaceTiles;
    std::vector<engine::Handle<REBaseInstance>> m_SelectedHierarchyObjects;
    engine::Handle<engine::Camera> m_MainCamera;
    engine::Handle<csSmoothFollow> m_SmoothFollowCamera;
    engine::Handle<engine::GameObject> m_CameraTarget;
    engine::Vec3 m_CameraTargetPosition{0};
    engine::Vec3 m_CameraTargetTargetPosition{0};
    float m_CameraZoom = 1;
    float m_CameraHeight = 1;
    bool m_PolyWarning = false;
    engine::Vec2 m_ScreenSize{0};
    bool m_HasEverDownloaded = false;
    std::string m_LastUpdateTime;
    engine::Handle<RESelectableObject> m_ScheduledSelectableObj;
    engine::Vec2 m_ScreenBeforeDesktop{0};
    StatusLine m_Status;
    // The uploads of the saves still being answered: sent, refused, and the first reason.
    int m_UploadsSent = 0;
    int m_UploadsAnswered = 0;
    int m_UploadsRefused = 0;
    std::string m_FirstRefusal;
    // Changed records the last save kept back, their renaming or deletion unanswered.
    int m_HeldBack = 0;
    // Changed records the last save kept back because the level never downloaded.
    int m_NotDownloaded = 0;
    // A download of the level has ended well in this editor.
    bool m_HasDownloaded = false;
    // A trial run was asked for and waits for the answers to its save.
    bool m_TrialWaitsForSave = false;
    // Records the running download brought.
    int m_TilesDownloaded = 0;
    int m_SegmentsDownloaded = 0;
};
