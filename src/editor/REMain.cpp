// The editor's life, frame, camera, selection and workspace.
#include "editor/REMain.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>

#include <fmt/format.h>

#include "core/ZQDebug.h"
#include "editor/REDataStore.h"
#include "editor/RESelectableObject.h"
#include "editor/RESettings.h"
#include "editor/level/RESegmentInstance.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "editor/windows/BaseWindow.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/QuitDialog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "runner/camera/csSmoothFollow.h"

using engine::Input;
using engine::Key;
using engine::Vec3;

namespace {

// The camera's rig: how far it may fall behind its target, how stiffly it follows, and how
// quickly the target catches up with the selection.
constexpr float kCameraMaxDistance = 100;
constexpr float kCameraDamping = 20;
// The target closes dt times this share of its remaining gap each frame: a frame of 0.016 s covers
// 16 percent of it, and one of 0.1 s or longer covers it all.
constexpr float kCameraCatchUp = 10;
constexpr float kCameraTurnSpeed = 140;  // degrees per second on the arrow keys
// Negative, so that a positive wheel reading lowers zoom and height and brings the camera closer,
// as the Up key does.
constexpr float kZoomPerWheelStep = -0.00003f;
constexpr float kLeastZoom = 0.01f;
constexpr float kZoomFloorForSpeed = 0.1f;  // zooming from near nothing still moves
constexpr float kRigScale = 30;             // zoom and height of 1 stand this far off
// Per second while the grid and speed keys are held.
constexpr float kGridStepPerSecond = 0.2f;
// Going from the slowest trial speed to the fastest, 0.3 to 0.6, takes a key held for 1.5 seconds.
constexpr float kTrialSpeedPerSecond = 0.2f;

// Mutex guards Lines alone. EditorOpen is atomic because the log listener reads it on whichever
// thread writes, without taking the lock.
struct CapturedLog {
    std::mutex Mutex;
    std::deque<RELog> Lines;
    // The log is the whole game's; the editor keeps what is written while it is open, and not
    // what the game's menus and runs write, trial runs included.
    std::atomic<bool> EditorOpen = false;
};

CapturedLog& Captured() {
    static CapturedLog log;
    return log;
}

// Levels other than Error and Warning all become plain Log lines. Exception never comes from here,
// so the stack trace is added just for callers that pass that kind to DebugLogCallback themselves.
RELog::Kind KindOf(Log::Level level) {
    switch (level) {
        case Log::Level::Error:
            return RELog::Kind::Error;
        case Log::Level::Warning:
            return RELog::Kind::Warning;
        default:
            return RELog::Kind::Log;
    }
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the classes
// its unique_ptr lists hold, and destroying those lists needs the complete types.
REMain::REMain() = default;

REMain::~REMain() = default;

// Copies the whole deque under the lock, up to kMaxLogs strings, so the caller may keep the result
// while other threads go on logging. ForEachLog avoids the copy.
std::deque<RELog> REMain::DebugLogs() {
    CapturedLog& log = Captured();
    const std::scoped_lock lock{log.Mutex};
    return log.Lines;
}

// The lock is held while fn runs, and std::mutex is not recursive: fn must not call DebugLogs,
// ForEachLog or DebugLogCallback, and a slow fn holds up the threads that are adding lines.
void REMain::ForEachLog(const std::function<void(const RELog&)>& fn) {
    CapturedLog& log = Captured();
    const std::scoped_lock lock{log.Mutex};
    for (const RELog& line : log.Lines) fn(line);
}

void REMain::DebugLogCallback(std::string_view condition, std::string_view stackTrace,
                              RELog::Kind kind) {
    RELog line{.LType = kind, .Message = std::string{condition}};
    if (kind == RELog::Kind::Exception) line.Message += "\n" + std::string{stackTrace};
    {
        CapturedLog& log = Captured();
        const std::scoped_lock lock{log.Mutex};
        log.Lines.push_back(std::move(line));
        while (log.Lines.size() > kMaxLogs) log.Lines.pop_front();
    }
    // The log may be written on any thread; windows open on the main one.
    if (kind == RELog::Kind::Error || kind == RELog::Kind::Exception)
        engine::World::Instance().Post([] {
            // Checked when the posted call runs, not when it is posted: the editor may have been
            // destroyed in between, and then no window should open.
            if (Instance) RunEdit::BaseWindow::GetWindow<RunEdit::DebugLogWindow>().Open();
        });
}

// ---- life

void REMain::Awake() {
    // The handlers are attached here because Start begins the download, and its replies arrive
    // through these notifications.
    REDataStore& store = REDataStore::Instance();
    store.OnTileLoad.Subscribe(*this, [this](const std::string& name, const std::string& text) {
        OnTileLoad(name, text);
    });
    store.OnSegmentLoad.Subscribe(*this, [this](const std::string& name, const std::string& text) {
        OnSegmentLoad(name, text);
    });
    store.OnRenameSuccess.Subscribe(
        *this, [this](const std::string& from, const std::string& to, bool isTile) {
            OnRenameSuccess(from, to, isTile);
        });
    store.OnDeleteResponse.Subscribe(
        *this, [this](const std::string& name, bool isTile) { OnDeleteResponse(name, isTile); });
    store.OnRefused.Subscribe(*this, [this](const std::string& why) { SetStatus(why, true); });
    // The reason for a failure is ignored here because the store also reports a failed download
    // through OnRefused, which the handler above shows as a problem.
    store.OnDownloaded.Subscribe(*this, [this](bool downloaded, const std::string& /*why*/) {
        if (!downloaded) return;
        m_HasDownloaded = true;
        SetStatus(fmt::format("Downloaded {} and {}.",
                              REUtility::Counted(m_TilesDownloaded, "tile"),
                              REUtility::Counted(m_SegmentsDownloaded, "segment")));
        // Zeroed after the status text has been built from the counts, so that the next download
        // starts counting from nothing.
        m_TilesDownloaded = m_SegmentsDownloaded = 0;
    });
    engine::gui::Gui::Pass().Subscribe(*this, [this] { OnGUI(); });
    // The fonts load before the first pass draws with them.
    RESettings::LabelSelectedStyle();
}

void REMain::Start() {
    Instance = this;
    m_MainCamera = GetComponent<engine::Camera>();
    if (!m_MainCamera) m_MainCamera = engine::Camera::Main();
    if (m_MainCamera) {
        // The camera follows this separate object rather than a selected one, so it can glide
        // between selections, stand at the middle of several and be turned with the arrow keys.
        engine::GameObject& target = engine::GameObject::Create("Camera Target");
        m_CameraTarget = &target;
        auto& follow = m_MainCamera->Owner().AddComponent<csSmoothFollow>();
        follow.SetNewTarget(&target.GetTransform());
        follow.MaxDistance = kCameraMaxDistance;
        follow.rotationDamping = follow.heightDamping = follow.distanceDamping = kCameraDamping;
        m_SmoothFollowCamera = &follow;
    }
    m_CameraZoom = m_CameraHeight = 1;
    if (DesktopGui) {
        m_ScreenBeforeDesktop = {engine::Screen::Width(), engine::Screen::Height()};
        // Each side only grows: a window of 1920 by 800 is asked to become 1920 by 900. The size
        // before is kept so that OnDestroy can put it back.
        engine::Screen::RequestSize({std::max(engine::Screen::Width(), kDesktopWidth),
                                     std::max(engine::Screen::Height(), kDesktopHeight)});
    }
    // The level's coins were laid by the settings the editor last ran with.
    RESettings::LoadKeptCoinSettings();
    if (!IsInTestingMode) Load();
    // Static, so the listener is registered once however often the editor scene is loaded. It
    // captures no editor, so it may outlive this one; the EditorOpen flag decides whether a line
    // is kept.
    static const Log::Listener capture{[](Log::Level level, std::string_view text) {
        if (Captured().EditorOpen) DebugLogCallback(text, {}, KindOf(level));
    }};
    Captured().EditorOpen = !IsInTestingMode;
    RunEdit::BaseWindow::ReportRefreshRequired();
}

void REMain::OnDestroy() {
    // Cleared first, so that whatever the teardown below writes to the log is no longer captured.
    Captured().EditorOpen = false;
    // Another editor may have put itself in Instance already; in that case its pointer and its
    // windows are left alone.
    if (Instance == this) {
        Instance = nullptr;
        RunEdit::BaseWindow::DestroyAllWindows();
    }
    // The game is portrait again.
    if (DesktopGui && m_ScreenBeforeDesktop.x > 0)
        engine::Screen::RequestSize(glm::ivec2{m_ScreenBeforeDesktop});
    // Views let go of their models now: the scene's objects are going anyway.
    m_SelectedHierarchyObjects.clear();
    // Views go before the data they show: workspace tiles and the segments, which hold tile views
    // of their own, are destroyed while the RETileData in m_MasterTiles still exists. Keep the
    // master tiles last.
    m_WorkspaceTiles.clear();
    m_WorkspaceSegments.clear();
    m_MasterSegments.clear();
    m_MasterTiles.clear();
}

// ---- the frame

void REMain::Update() {
    if (IsInTestingMode) return;
    const float dt = engine::Time::DeltaTime();
    // Queued operations run before the rest of the frame, so the camera, the selection and the
    // relaying below already see the lists as the operations left them.
    RunPendingOperations();
    UpdateCamera(dt);
    if (!HasInteractedWithGUILastFrame && m_ScheduledSelectableObj &&
        m_ScheduledSelectableObj->REObject)
        SetSelectedHeirarchyObject(*m_ScheduledSelectableObj->REObject);
    // Reset only after UpdateCamera and the scheduled selection have read it. Cleared earlier, a
    // click or wheel turn meant for a panel would also reach the 3D view.
    HasInteractedWithGUILastFrame = false;
    m_ScheduledSelectableObj = nullptr;
    if (RequiresRefresh) RelayWorkspace();
    for (const auto& segment : m_WorkspaceSegments)
        if (segment) segment->SetMaxPolyCount(segment->GetMaxPolys(RESegmentInstance::kPolyWindow));
    // Keys typed into a field are text, not commands.
    const bool typing = engine::gui::Gui::WantsKeyboard();
    if (!typing) UpdateSelection(dt);
    if (!typing) ReadGridAndSpeedKeys(dt);
    WatchScreenSize();
    if (!typing && Input::GetKeyDown(Key::Escape)) QuitWhenSafe();
    QuitOnceUploaded();
}

// Counts requests as well as changed records, renamings and deletions included: two changed
// records and one deletion under way give 3. Quitting without a question needs 0.
int REMain::UnsavedCount() const {
    return int(UnsavedRecords().size()) + REDataStore::RequestsInProgress;
}

void REMain::QuitWhenSafe() {
    auto& dialog = RunEdit::BaseWindow::GetWindow<RunEdit::QuitDialog>();
    // Escape again keeps the editor open.
    if (dialog.IsOpen()) {
        dialog.Close();
        return;
    }
    if (!AskBeforeQuitting()) engine::World::Instance().RequestQuit();
}

// False lets the window close; true means that the quit dialog has been opened instead. With the
// dialog already open, a second attempt to close counts as the answer and goes through.
bool REMain::OnApplicationCloseRequest() {
    if (IsInTestingMode || RunEdit::BaseWindow::GetWindow<RunEdit::QuitDialog>().IsOpen())
        return false;
    return AskBeforeQuitting();
}

bool REMain::AskBeforeQuitting() {
    // The live-device panel changes nothing, so it has nothing to lose.
    if (!DesktopGui || UnsavedCount() == 0) return false;
    // Calls off an earlier SaveAndQuit that is still waiting, since otherwise the game could close
    // by itself while the dialog is asking.
    m_QuitWhenUploaded = false;
    RunEdit::BaseWindow::GetWindow<RunEdit::QuitDialog>().Open();
    return true;
}

void REMain::SaveAndQuit() {
    Save(kStandaloneFile, true);
    // Nothing closes here. QuitOnceUploaded looks at this flag on each update and acts once no
    // request is left unanswered.
    m_QuitWhenUploaded = true;
}

// An upload the service refuses is a change again: the dialog then stays to say so.
void REMain::QuitOnceUploaded() {
    if (!m_QuitWhenUploaded || REDataStore::RequestsInProgress > 0) return;
    // Cleared before the outcome is known, so one request to quit is settled once. If changes
    // remain, the designer has to choose again in the dialog.
    m_QuitWhenUploaded = false;
    if (UnsavedCount() == 0)
        engine::World::Instance().RequestQuit();
    else
        RunEdit::BaseWindow::GetWindow<RunEdit::QuitDialog>().Open();
}

// Last queued first; one that fails is logged and the rest still run.
void REMain::RunPendingOperations() {
    std::vector<Operation> operations;
    // Swapping empties the queue before anything runs. An operation may therefore queue another
    // without disturbing this loop, and the new one waits for the next update.
    std::swap(operations, PendingGUIOperations);
    for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
        try {
            (*it)();
        } catch (const std::exception& error) {
            Log::Error("REMain: a queued operation failed: {}", error.what());
        }
    }
}

void REMain::UpdateSelection(float dt) {
    // Selection returns a fresh list, so an Update may select or unselect objects without breaking
    // the loop. The pointers are plain ones, though, so it must not destroy another selected
    // object.
    for (REBaseInstance* selected : Selection()) selected->Update(dt);
}

void REMain::WatchScreenSize() {
    const engine::Vec2 size{engine::Screen::Width(), engine::Screen::Height()};
    // m_ScreenSize starts at zero, so the first update always reports a change and gives windows
    // and selected objects their initial size.
    if (size == m_ScreenSize) return;
    m_ScreenSize = size;
    RunEdit::BaseWindow::ReportResolutionChange();
    for (REBaseInstance* selected : Selection()) selected->OnScreenSizeChanged();
}

void REMain::ReadGridAndSpeedKeys(float dt) {
    if (Input::GetKey(Key::Minus)) RESettings::Gridstep -= kGridStepPerSecond * dt;
    if (Input::GetKey(Key::Equals)) RESettings::Gridstep += kGridStepPerSecond * dt;
    if (Input::GetKey(Key::Backspace)) RESettings::Gridstep = RESettings::kDefaultGridstep;
    // Applied after all three keys, so no combination of them leaves the grid step below the
    // minimum. Backspace is read after the other two and wins over them while held.
    RESettings::Gridstep = std::max(RESettings::Gridstep, RESettings::kMinimumGridstep);
    if (Input::GetKey(Key::Comma))
        TestingSpeed = std::max(kSlowestTrialSpeed, TestingSpeed - kTrialSpeedPerSecond * dt);
    if (Input::GetKey(Key::Period))
        TestingSpeed = std::min(kFastestTrialSpeed, TestingSpeed + kTrialSpeedPerSecond * dt);
}

void REMain::UpdateCamera(float dt) {
    const std::vector<REBaseInstance*> selected = Selection();
    // With nothing selected the last goal stays, which is what lets SetCameraTarget take effect;
    // with a selection it is overwritten here every frame. Two objects at x 0 and 79.98 put the
    // goal at 39.99.
    if (!selected.empty()) {
        Vec3 sum{0};
        for (REBaseInstance* obj : selected) sum += obj->GetWorldPosition();
        m_CameraTargetTargetPosition = sum / float(selected.size());
    }
    // The clamp matters on slow frames: at dt 0.5 the factor would be 5, throwing the target far
    // past its goal instead of landing on it.
    m_CameraTargetPosition = glm::mix(m_CameraTargetPosition, m_CameraTargetTargetPosition,
                                      std::clamp(dt * kCameraCatchUp, 0.0f, 1.0f));
    if (m_CameraTarget) {
        engine::Transform& target = m_CameraTarget->GetTransform();
        target.SetPosition(m_CameraTargetPosition);
        if (Input::GetKey(Key::Left)) target.Rotate({0, kCameraTurnSpeed * dt, 0});
        if (Input::GetKey(Key::Right)) target.Rotate({0, -kCameraTurnSpeed * dt, 0});
    }

    float step = 0;
    if (Input::GetKey(Key::Up)) step -= dt;
    if (Input::GetKey(Key::Down)) step += dt;
    // The wheel over a panel or window scrolls it, not the camera.
    const engine::Vec2 mouse = Input::MousePosition();
    // The mouse's y is flipped for the GUI, which counts from the opposite edge: on a screen 900
    // high, y 100 is asked about as 800.
    const bool overGui =
        engine::gui::Gui::Covers({mouse.x, float(engine::Screen::Height()) - mouse.y});
    if (!HasInteractedWithGUILastFrame && !overGui) step += Input::MouseWheel() * kZoomPerWheelStep;
    // With Control or Command held only the height changes.
    if (!REUtility::CommandControlHeld())
        m_CameraZoom += step * std::max(m_CameraZoom, kZoomFloorForSpeed);
    // The step scales with the current value, so zooming feels even at any distance: a step of 0.1
    // adds 0.2 at a height of 2. Below 0.1 the floor takes over, so at 0.05 the same step still
    // adds 0.01.
    m_CameraHeight += step * std::max(m_CameraHeight, kZoomFloorForSpeed);
    // Keeps the factor above zero however long Up is held; times kRigScale, the closest the rig
    // gets is 0.3.
    m_CameraZoom = std::max(m_CameraZoom, kLeastZoom);
    m_CameraHeight = std::max(m_CameraHeight, kLeastZoom);
    if (m_SmoothFollowCamera) {
        m_SmoothFollowCamera->height = m_CameraHeight * kRigScale;
        m_SmoothFollowCamera->TargetDistance = m_CameraZoom * kRigScale;
    }
    if (m_MainCamera && !engine::gui::Gui::WantsKeyboard()) {
        if (Input::GetKeyDown(Key::P)) m_MainCamera->SetOrthographic(false);
        if (Input::GetKeyDown(Key::O)) m_MainCamera->SetOrthographic(true);
    }
}

// ---- selection

std::vector<REBaseInstance*> REMain::Selection() const {
    // Handles whose object has been destroyed are skipped but stay in the member list until the
    // next Unselect or UnselectAllObjects. Callers should count this result, not
    // m_SelectedHierarchyObjects.
    std::vector<REBaseInstance*> live;
    for (const auto& selected : m_SelectedHierarchyObjects)
        if (selected) live.push_back(selected.Get());
    return live;
}

bool REMain::IsObjectSelected(const REBaseInstance& obj) const {
    return std::ranges::any_of(m_SelectedHierarchyObjects,
                               [&](const auto& selected) { return selected.Get() == &obj; });
}

void REMain::SetSelectedHeirarchyObject(REBaseInstance& obj) {
    if (REUtility::CommandControlHeld()) {
        if (IsObjectSelected(obj))
            Unselect(obj);
        else
            Select(obj);
        return;
    }
    // Choosing the sole selected object again does nothing, which spares it a loss and regain of
    // focus. When it is one of several, the code goes on and narrows the selection to it.
    if (IsObjectSelected(obj) && Selection().size() < 2) return;
    UnselectAllObjects();
    Select(obj);
}

void REMain::Select(REBaseInstance& obj) {
    // Does not check for duplicates; SetSelectedHeirarchyObject makes sure that the object is not
    // in the list before calling.
    m_SelectedHierarchyObjects.emplace_back(&obj);
    obj.Selected = true;
    obj.OnGainedFocusInHeirarchy();
}

void REMain::Unselect(REBaseInstance& obj) {
    obj.Selected = false;
    obj.OnLostFocusInHeirarchy();
    std::erase_if(m_SelectedHierarchyObjects,
                  [&](const auto& selected) { return !selected || selected.Get() == &obj; });
}

void REMain::UnselectObjectIfSelected(REBaseInstance& obj) {
    if (IsObjectSelected(obj)) Unselect(obj);
}

void REMain::UnselectAllObjects() {
    for (REBaseInstance* selected : Selection()) {
        selected->Selected = false;
        selected->OnLostFocusInHeirarchy();
    }
    // Cleared after the callbacks, so IsObjectSelected still answers true inside
    // OnLostFocusInHeirarchy, although Selected is already false.
    m_SelectedHierarchyObjects.clear();
}

void REMain::ScheduleSelectHeirarchyObject(RESelectableObject& selectable) {
    // Only remembered here: a later call before the next update replaces it, and Update drops it
    // if the GUI was used in the meantime.
    m_ScheduledSelectableObj = &selectable;
}

// ---- the workspace

namespace {

// Index 0 stands at the origin and index 2 at x 159.96.
Vec3 WorkspacePlace(std::size_t index) { return {float(index) * REMain::kWorkspaceSpacing, 0, 0}; }

}  // namespace

void REMain::AddToWorkspace(RESegmentInstance& segment) {
    RequiresRefresh = true;
    if (std::ranges::find(m_WorkspaceSegments, engine::Handle<RESegmentInstance>{&segment}) !=
        m_WorkspaceSegments.end()) {
        ZQDebug::Log("Workspace already contains this segment: " + segment.Name());
        return;
    }
    m_WorkspaceSegments.emplace_back(&segment);
    // The segment is already in the list, hence size minus one. Workspace tiles stand after the
    // segments, so they are now one place short until the refresh requested above lays everything
    // out again.
    segment.AddToScene(nullptr, WorkspacePlace(m_WorkspaceSegments.size() - 1));
    SetSelectedHeirarchyObject(segment);
}

void REMain::AddToWorkspace(std::unique_ptr<RETileInstance> view) {
    // The reference is to the view itself, not to its slot in the vector, so it stays valid when
    // the vector grows.
    RETileInstance& added = *m_WorkspaceTiles.emplace_back(std::move(view));
    added.CurrentParent = nullptr;
    added.AddToScene(nullptr,
                     WorkspacePlace(m_WorkspaceSegments.size() + m_WorkspaceTiles.size() - 1));
    SetSelectedHeirarchyObject(added);
    RequiresRefresh = true;
}

void REMain::AddToWorkspace(RETileData& tile) {
    // Makes a new view each time, so one tile can stand in the workspace more than once, with all
    // its views sharing the same data.
    AddToWorkspace(std::make_unique<RETileInstance>(tile));
}

void REMain::RemoveFromWorkspace(RESegmentInstance& segment) {
    const auto held =
        std::ranges::find(m_WorkspaceSegments, engine::Handle<RESegmentInstance>{&segment});
    if (held != m_WorkspaceSegments.end()) {
        m_WorkspaceSegments.erase(held);
        // The workspace holds just a handle to the segment; m_MasterSegments owns it, so it leaves
        // the scene but lives on.
        segment.RemoveFromScene();
    }
    UnselectObjectIfSelected(segment);
    RequiresRefresh = true;
}

void REMain::RemoveFromWorkspace(RETileInstance& view) {
    // Unselecting and leaving the scene come first because the erase below destroys a view that
    // the workspace owns. The caller's reference is dead after this returns.
    UnselectObjectIfSelected(view);
    view.RemoveFromScene();
    const auto held =
        std::ranges::find_if(m_WorkspaceTiles, [&](const auto& t) { return t.get() == &view; });
    if (held != m_WorkspaceTiles.end()) m_WorkspaceTiles.erase(held);
    RequiresRefresh = true;
}

void REMain::AddToSegment(RETileData& tile) {
    const std::vector<REBaseInstance*> selected = Selection();
    if (selected.size() != 1) return;
    if (auto* segment = dynamic_cast<RESegmentInstance*>(selected.front()))
        AddNewTileWithDataToSegment(tile, *segment);
}

void REMain::AddNewTileWithDataToSegment(RETileData& tile, RESegmentInstance& segment) {
    segment.AddTileToSegment(std::make_unique<RETileInstance>(tile), true);
}

void REMain::RelayWorkspace() {
    for (std::size_t i = 0; i < m_WorkspaceSegments.size(); ++i) {
        // A destroyed segment is skipped but keeps its index, so its place in the row stays empty
        // and the others do not close up.
        if (!m_WorkspaceSegments[i]) continue;
        m_WorkspaceSegments[i]->Refresh();
        m_WorkspaceSegments[i]->SetPosition(WorkspacePlace(i));
    }
    for (std::size_t i = 0; i < m_WorkspaceTiles.size(); ++i) {
        m_WorkspaceTiles[i]->Refresh();
        m_WorkspaceTiles[i]->SetPosition(WorkspacePlace(m_WorkspaceSegments.size() + i));
    }
    RequiresRefresh = false;
}

void REMain::DeleteSegment(RESegmentInstance* segment) {
    if (!segment) return;
    UnselectObjectIfSelected(*segment);
    // Must precede the erase, which destroys the segment: removing it from the workspace still
    // calls into it.
    RemoveFromWorkspace(*segment);
    std::erase_if(m_MasterSegments, [&](const auto& held) { return held.get() == segment; });
}

// A tile that goes leaves every segment that used it too: a segment naming a tile the level does
// not have would stop the game's loading of the whole level.
void REMain::DeleteTile(RETileData* tile) {
    if (!tile) return;
    // Runs from the back because RemoveFromWorkspace erases from this same list; going forward,
    // the view after each erased one would be missed.
    for (std::size_t i = m_WorkspaceTiles.size(); i-- > 0;)
        if (&m_WorkspaceTiles[i]->Data() == tile) RemoveFromWorkspace(*m_WorkspaceTiles[i]);
    // Only segments that really lost the tile are marked changed, so the next save uploads them
    // without it and leaves the others alone.
    for (const auto& segment : m_MasterSegments)
        if (segment->RemoveTile(*tile)) segment->SetIsDirty(true);
    // The data goes last, once no workspace view or segment shows it any more; after this, the
    // caller's pointer is dead.
    for (std::size_t i = m_MasterTiles.size(); i-- > 0;)
        if (m_MasterTiles[i].get() == tile)
            m_MasterTiles.erase(m_MasterTiles.begin() + std::ptrdiff_t(i));
}
