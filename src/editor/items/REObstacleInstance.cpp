/*
 * Shows one obstacle of a tile: its model, a second model marking the end node, its inspector and
 * the views of its coin sets. Keys and widgets write to the record, and the record's change report
 * comes back through OnRecordChanged, which updates the model and widgets and marks the tile
 * dirty. The end marker is instead kept up by Update, which first applies the keys and then
 * matches the marker to the record. Coin models hang under the obstacle's model, so that model has
 * to be placed before them. Adding and removing coin sets is queued with REMain rather than done
 * while the inspector is drawing.
 */
#include "editor/items/REObstacleInstance.h"

#include <array>

#include <fmt/format.h>

#include "core/ZQDebug.h"
#include "editor/REMain.h"
#include "editor/RESettings.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "track/ObstacleModels.h"

using engine::Vec3;
using engine::gui::Gui;
using Change = REObstacleChange;

namespace {

// A kind past the table of the models shows the post box.
constexpr std::size_t kFallbackModel = 5;

// Lines lie this far above what they mark, so the surface does not hide them.
constexpr float kLineLift = 0.01f;
constexpr float kQuarterTurn = 90;

void DrawBox(const engine::Camera& camera, Vec3 min, Vec3 max, engine::Vec4 color) {
    // The bits of i choose the corner: 1 takes the larger x, 2 the larger y and 4 the larger z.
    // Corner 0 is therefore min, 7 is max, and 5 has the larger x and z. Starting edges only at
    // corners whose axis bit is clear draws each of the 12 edges once.
    const auto corner = [&](int i) {
        return Vec3{i & 1 ? max.x : min.x, i & 2 ? max.y : min.y, i & 4 ? max.z : min.z};
    };
    // Each edge joins two corners that differ along one axis.
    for (int i = 0; i < 8; ++i)
        for (const int axis : {1, 2, 4})
            if ((i & axis) == 0) Gui::Line(camera, corner(i), corner(i | axis), color);
}

}  // namespace

REObstacleInstance::REObstacleInstance(RETileInstance& parent, REObstacleData& data)
    : REItemInstance(parent, data),
      EditorCoinSets(*this, data.CoinSetData,
                     [this](RECoinSetInstance& set) {
                         // Runs for coin sets created after this view. Those the record already
                         // had get their views here without models, and AddToScene places them
                         // later.
                         PlaceCoinSet(set);
                         SetDirty();
                     }),
      m_ActivationDistanceWidget("Activation Distance", data.ActivationDistance()),
      m_RotationActivationDistanceWidget("Rotation Activation Distance",
                                         data.RotationActivationDistance()),
      m_SpeedWidget("Speed", data.Speed()),
      m_RotationSpeedWidget("Rotation Speed", data.RotationSpeed()) {
    m_StartPositionWidget.OnPositionChanged = [this](Vec3 node) { Data().SetStartPosition(node); };
    m_EndPositionWidget.OnPositionChanged = [this](Vec3 node) { Data().SetEndPosition(node); };
    m_StartRotationWidget.OnPositionChanged = [this](Vec3 r) { Data().SetStartRotation(r); };
    m_EndRotationWidget.OnPositionChanged = [this](Vec3 r) { Data().SetEndRotation(r); };
    // Subscribed after EditorCoinSets made its own subscription, so the removed set's view has
    // already gone when the tile is marked dirty.
    data.CoinSetData.Removed.Subscribe(*this, [this](RECoinSetData&) { SetDirty(); });
    // The node widgets and drop-downs got no values in the initializer list; this fills them.
    UpdateGUIWidgets();
}

std::string_view REObstacleInstance::GetMeshResourcePathFromType(WZObstacleType type) {
    // The index is checked because a type outside the table would otherwise read past its end.
    const auto index = std::size_t(type);
    return index < kObstacleModels.size() ? kObstacleModels[index]
                                          : kObstacleModels[kFallbackModel];
}

void REObstacleInstance::OnRecordChanged(Change change) {
    // While the obstacle is not in the scene there is no model to touch, and AddToScene will read
    // the record's current values. Only the start node is applied here, since the end marker is
    // matched to the record by FollowEndNode.
    switch (change) {
        case Change::Type:
            if (ObstacleMesh) SetMeshFromType(Data().ObsType());
            break;
        case Change::Positions:
            if (ObstacleMesh) ObstacleMesh->GetTransform().SetLocalPosition(Data().StartPosition());
            break;
        case Change::Rotations:
            if (ObstacleMesh)
                ObstacleMesh->GetTransform().SetLocalEulerAngles(Data().StartRotation());
            break;
        // Sounds, speeds, distances and the animation have no effect on the model. Coin set
        // changes also land here, as the coin set views follow their own records.
        default:
            break;
    }
    UpdateGUIWidgets();
    SetDirty();
}

void REObstacleInstance::SetDirty() { ParentOwner().SetDirty(); }

void REObstacleInstance::DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, !EditorCoinSets.empty(), [this] { OnClickedInHeirarchy(); });
    DrawExpandedGUI(level + 1);
}

void REObstacleInstance::DrawExpandedGUI(int level) {
    // Coin sets get rows only while the obstacle's row is expanded, one level deeper than it.
    if (!Expanded) return;
    for (const auto& set : EditorCoinSets) set->DrawGUIInHierarchy(level);
}

bool REObstacleInstance::DrawInspectorWindow() {
    return DrawInspector("Obstacle Inspector", [this] {
        REObstacleData& data = Data();
        ChooseMember(m_TypeDropDown, "Type:", data.ObsType(),
                     [&](WZObstacleType type) { data.SetObsType(type); });
        ChooseMember(m_HitSoundDropDown, "Hit Sound:", data.HitSound(),
                     [&](auto sound) { data.SetHitSound(sound); });
        ChooseMember(m_IdleSoundDropDown, "Idle Sound:", data.IdleSound(),
                     [&](auto sound) { data.SetIdleSound(sound); });
        ChooseMember(m_AnimationDropDown, "Animation Override:", data.AnimationOverride(),
                     [&](auto animation) { data.SetAnimationOverride(animation); });
        // The number fields are written back on each draw, whether or not the user touched them.
        // This works because the record ignores an equal value, so an idle inspector does not mark
        // the tile dirty. It also means the widgets must hold the record's values: a widget left
        // stale after a change made elsewhere would overwrite that change, which is why
        // OnRecordChanged reloads them.
        data.SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
        data.SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
        data.SetSpeed(m_SpeedWidget.OnDraw());
        data.SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
        REUtility::Label("Start/End Position:");
        m_StartPositionWidget.OnDraw();
        m_EndPositionWidget.OnDraw();
        REUtility::Label("Start/End Rotation:");
        m_StartRotationWidget.OnDraw();
        m_EndRotationWidget.OnDraw();
        Gui::Space(8);
        if (Gui::Button("Remove Obstacle from Tile")) ParentOwner().RemoveFromTile(*this);
        // The queued work holds a handle, not a reference, and checks it when it runs, because the
        // obstacle may have been removed in the meantime.
        if (Gui::Button("Add Coin Set") && REMain::Instance)
            REMain::Instance->QueueGUIOperation([record = engine::Handle<REObstacleData>{&data}] {
                if (!record) return;
                record->CreateNewCoinSet();
                // Apart from the obstacle's other coin sets.
                std::vector<Vec3> taken;
                // Append puts the new set last, so the loop stops one short of the end. With three
                // sets, 0 and 1 are taken and 2 is the newest; with one set, nothing is taken and
                // dz is 0. A single other set on the same spot gives dz = 4 if that still lies
                // within reach.
                const auto& sets = record->CoinSetData.All();
                for (std::size_t i = 0; i + 1 < sets.size(); ++i)
                    taken.push_back(sets[i]->Position());
                RECoinSetData& newest = *sets.back();
                const float dz = StepToFreePlace(newest.Position(), taken);
                newest.SetPosition(newest.Position() + Vec3{0, 0, dz});
            });
    });
}

std::string REObstacleInstance::GetHeirarchyName() const {
    return fmt::format("Obstacle: {}", MemberName(Data().ObsType()));
}

void REObstacleInstance::UpdateGUIWidgets() {
    const REObstacleData& data = Data();
    m_StartPositionWidget.SetPosition(data.StartPosition());
    m_EndPositionWidget.SetPosition(data.EndPosition());
    m_StartRotationWidget.SetPosition(data.StartRotation());
    m_EndRotationWidget.SetPosition(data.EndRotation());
    m_ActivationDistanceWidget.SetValue(data.ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(data.RotationActivationDistance());
    m_SpeedWidget.SetValue(data.Speed());
    m_RotationSpeedWidget.SetValue(data.RotationSpeed());
    ShowMember(m_TypeDropDown, data.ObsType());
    ShowMember(m_HitSoundDropDown, data.HitSound());
    ShowMember(m_IdleSoundDropDown, data.IdleSound());
    ShowMember(m_AnimationDropDown, data.AnimationOverride());
}

void REObstacleInstance::OnLostFocusInHeirarchy() {
    // The marker belongs to editing the obstacle, so it goes with the focus. FollowEndNode builds
    // it again on a later Update if the nodes still differ.
    Destroy(ObstacleEndMesh);
    REItemInstance::OnLostFocusInHeirarchy();
}

void REObstacleInstance::AddToScene(engine::Transform* /*parent*/, Vec3 /*position*/) {
    // The model comes first: PlaceCoinSet does nothing without it, and SetMeshFromType starts by
    // clearing the coin models from the scene. Both parameters are unused, as the parent comes
    // from the tile view and the position from the record.
    SetMeshFromType(Data().ObsType());
    for (const auto& set : EditorCoinSets) PlaceCoinSet(*set);
}

void REObstacleInstance::PlaceCoinSet(RECoinSetInstance& set) {
    // Without an obstacle model there is nothing to hang the coins on. A set created at that time
    // is placed when the obstacle itself enters the scene.
    if (ObstacleMesh) set.AddToScene(&ObstacleMesh->GetTransform(), set.Data().Position());
}

void REObstacleInstance::SetMeshFromType(WZObstacleType type) {
    // Clears the previous model first, so changing the type does not leave two in the scene. It
    // also resets PolyCount, which PlaceModel then sets for the new model.
    RemoveFromScene();
    engine::GameObject& model = PlaceModel(GetMeshResourcePathFromType(type));
    // Measured before the model is placed, about its own origin.
    REUtility::CalculateColliderBounds(model, m_BoundsMin, m_BoundsMax);
    ObstacleMesh = &model;
    ParentObjectToTile(&model, &ParentOwner());
    // Set after parenting, because the record keeps its nodes in the tile's own frame.
    model.GetTransform().SetLocalPosition(Data().StartPosition());
    model.GetTransform().SetLocalEulerAngles(Data().StartRotation());
    UpdateGUIWidgets();
}

void REObstacleInstance::ParentObjectToTile(engine::GameObject* object, RETileInstance* tile) {
    // When a piece is missing, the reason is logged and the object keeps the parent it has.
    if (!tile) return ZQDebug::Log("ParentObjectToTile: tile null");
    if (!tile->TileMesh) return ZQDebug::Log("ParentObjectToTile: tile.TileMesh null");
    if (!object) return ZQDebug::Log("ParentObjectToTile: object null");
    object->GetTransform().SetParent(tile->GetCurrentTransform(), false);
}

void REObstacleInstance::RemoveFromScene() {
    // The coin sets go first, while the model they hang under still exists. They have to drop
    // their handles too, as placing coins adds to the list and would otherwise keep the old
    // entries.
    for (const auto& set : EditorCoinSets) set->RemoveFromScene();
    Destroy(ObstacleMesh);
    Destroy(ObstacleEndMesh);
    PolyCount = 0;
}

Vec3 REObstacleInstance::GetWorldPosition() const {
    // Shift selects the end node here just as it does in MoveWithKeys, so the position reported is
    // that of the node the keys are moving. Without a marker, Shift makes no difference.
    if (engine::Input::ShiftHeld() && ObstacleEndMesh)
        return ObstacleEndMesh->GetTransform().Position();
    return ObstacleMesh ? ObstacleMesh->GetTransform().Position() : Vec3{0};
}

void REObstacleInstance::OnPostRender() {
    ParentOwner().OnPostRender();
    const engine::Camera* camera = engine::Camera::Main();
    engine::Transform* tile = ParentOwner().GetCurrentTransform();
    if (!camera || !tile) return;
    const Vec3 lift{0, kLineLift, 0};
    const REObstacleData& data = Data();
    // An obstacle whose nodes coincide has no path to draw. The nodes are in the tile's frame and
    // are converted to world space before the lift is added.
    if (data.StartPosition() != data.EndPosition())
        Gui::Line(*camera, tile->TransformPoint(data.StartPosition()) + lift,
                  tile->TransformPoint(data.EndPosition()) + lift,
                  RESettings::LineObstaclePositionColor);
    // The bounds were measured about the model's own origin, so adding the world position puts the
    // box around the obstacle, or around the end marker while Shift is held. The box stays aligned
    // with the axes when the obstacle turns.
    const Vec3 at = GetWorldPosition() + lift;
    DrawBox(*camera, m_BoundsMin + at, m_BoundsMax + at, RESettings::BoundsColor);
}

engine::Transform* REObstacleInstance::GetCurrentTransform() {
    if (ObstacleMesh) return &ObstacleMesh->GetTransform();
    ZQDebug::Log(fmt::format("Bad Transform for REObstacleInstance[{}]", fmt::ptr(this)));
    return nullptr;
}

void REObstacleInstance::RemoveChild(REBaseInstance& child) {
    // A child that is not a coin set is ignored.
    auto* set = dynamic_cast<RECoinSetInstance*>(&child);
    REMain* editor = REMain::Instance.Get();
    if (!set || !editor) return;
    // The request comes from the coin set's own inspector button, so removing the set at once
    // would destroy the view while it is still drawing. The handles are checked when the operation
    // runs, as each object may have gone by then.
    editor->QueueGUIOperation([editor, record = engine::Handle<REObstacleData>{&Data()},
                               view = engine::Handle<RECoinSetInstance>{set},
                               setRecord = engine::Handle<RECoinSetData>{&set->Data()}] {
        // Unselected before the record goes, because RemoveCoinSet makes EditorCoinSets drop the
        // view.
        if (view) editor->UnselectObjectIfSelected(*view);
        if (record && setRecord) record->RemoveCoinSet(*setRecord);
    });
}

void REObstacleInstance::Update(float deltaSeconds) {
    // Keys come first, so the end marker shows this frame's movement and not the last one's.
    MoveWithKeys(deltaSeconds);
    FollowEndNode();
}

void REObstacleInstance::MoveWithKeys(float deltaSeconds) {
    using engine::Input;
    using engine::Key;
    REObstacleData& data = Data();
    const bool endOnly = Input::ShiftHeld();
    const Vec3 move = HeldMovement(deltaSeconds);
    const Vec3 turn{0, HeldTurn(deltaSeconds), 0};
    // Without Shift the start moves, and the end with it while the two stand together.
    const auto apply = [&](auto get, auto getEnd, auto set, auto setEnd, Vec3 by) {
        if (by == Vec3{0}) return;
        // With Shift held only the end node changes, which is how a standing obstacle is given a
        // path.
        if (endOnly) return (data.*setEnd)((data.*getEnd)() + by);
        // Read before the start is stored, since afterwards the two would differ. If both stand at
        // z = 2 and the step is 0.5, the start goes to 2.5 and the end follows to 2.5. The same
        // sum on equal values keeps them exactly equal, so no path appears by rounding.
        const bool together = (data.*get)() == (data.*getEnd)();
        (data.*set)((data.*get)() + by);
        if (together) (data.*setEnd)((data.*getEnd)() + by);
    };
    apply(&REObstacleData::StartPosition, &REObstacleData::EndPosition,
          &REObstacleData::SetStartPosition, &REObstacleData::SetEndPosition, move);
    apply(&REObstacleData::StartRotation, &REObstacleData::EndRotation,
          &REObstacleData::SetStartRotation, &REObstacleData::SetEndRotation, turn);

    if (Input::GetKeyDown(Key::Comma))
        data.SetStartRotation(data.StartRotation() + Vec3{0, kQuarterTurn, 0});
    if (Input::GetKeyDown(Key::Period))
        data.SetStartRotation(data.StartRotation() - Vec3{0, kQuarterTurn, 0});
    if (DuplicateKeyPressed()) ParentOwner().Duplicate(data);

    // Read after the held movement has been stored, so the lane step starts from where the node is
    // now.
    const Vec3 node = endOnly ? data.EndPosition() : data.StartPosition();
    const float steppedX = LaneStepsPressed(node.x);
    // Covers both no key pressed and a step that leads nowhere, such as ] at x = 1.5.
    if (steppedX == node.x) return;
    const Vec3 moved{steppedX, node.y, node.z};
    if (endOnly) return data.SetEndPosition(moved);
    // The same rule as for held movement: an obstacle without a path changes lane whole, and one
    // with a path moves only its start.
    const bool together = data.StartPosition() == data.EndPosition();
    data.SetStartPosition(moved);
    if (together) data.SetEndPosition(moved);
}

void REObstacleInstance::FollowEndNode() {
    const REObstacleData& data = Data();
    // Only the positions decide whether there is a marker; a difference in rotation alone does not
    // produce one.
    if (data.StartPosition() == data.EndPosition()) return Destroy(ObstacleEndMesh);
    if (!ObstacleEndMesh) {
        // PlaceModel also sets PolyCount to the marker's triangles, which is why the obstacle's
        // own are counted again below.
        engine::GameObject& marker = PlaceModel(GetMeshResourcePathFromType(data.ObsType()));
        ParentObjectToTile(&marker, &ParentOwner());
        ObstacleEndMesh = &marker;
        // The marker counts no triangles: only the obstacle itself stands in a run.
        PolyCount = ObstacleMesh ? REUtility::CalculateObjectTriangleCount(*ObstacleMesh) : 0;
    }
    // Applied on each Update and not only when the marker is made, so it also follows edits from
    // the inspector.
    ObstacleEndMesh->GetTransform().SetLocalPosition(data.EndPosition());
    ObstacleEndMesh->GetTransform().SetLocalEulerAngles(data.EndRotation());
}
