#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "editor/REBaseInstance.h"
#include "editor/items/REItemRecord.h"
#include "editor/widgets/MemberChoice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// The view half of the five item kinds: what every item view of a tile does alike. A view
// belongs to one parent view (a tile view, or for coin sets an obstacle view too) and shows one
// record, which it follows from its construction: its models in the 3D view under the parent's,
// its row in the hierarchy, its inspector, and the keys that move it while it is selected.
class REItemInstanceBase : public REBaseInstance {
public:
    friend class RECoinModels;

    REBaseInstance& Parent() const { return m_Parent; }

    // The header and a scrolling panel in the inspector's place around `body`. True when the
    // mouse is over the inspector.
    bool DrawInspector(std::string_view header, const std::function<void()>& body);

protected:
    explicit REItemInstanceBase(REBaseInstance& parent) : m_Parent(parent) {}

    // A copy of the model at `resource` under the parent's models, pickable: every mesh gets a
    // collider, and every collider selects this view. Throws when the model is missing: the
    // models are the game's own.
    engine::GameObject& PlaceModel(std::string_view resource);
    static void Destroy(engine::Handle<engine::GameObject>& model);

    // The movement the held keys give for this frame: W and S along z, A and D across, R and F
    // up and down. D moves only without Control or Command, which make it the copy key.
    static engine::Vec3 HeldMovement(float deltaSeconds);
    // Turning by Q and E, in degrees about y, for this frame.
    static float HeldTurn(float deltaSeconds);
    // A lane to the left or right of x: the outer lane, or back to the middle.
    static float LaneStepLeft(float x) { return x <= 0 ? -kLaneOffset : 0; }
    static float LaneStepRight(float x) { return x >= 0 ? kLaneOffset : 0; }
    // Applies [ and ] to x.
    static float LaneStepsPressed(float x);
    static bool DuplicateKeyPressed();

public:
    // Items are made on one spot, where the second would hide the first. How far along z to move
    // one made at `made` to the nearest place, outwards from it along its lane and within a tile,
    // that none of the `taken` places holds; 0 where it is free, or where the tile is full.
    static float StepToFreePlace(engine::Vec3 made, const std::vector<engine::Vec3>& taken);

protected:
    // How the engine writes a vector for people: "(0.0, 0.5, 2.7)".
    static std::string VectorText(engine::Vec3 vector);

    static constexpr float kLaneOffset = 1.5f;

private:
    REBaseInstance& m_Parent;
};

// A view of one record kind, subscribed to its record from construction for as long as it lives.
template <class RecordT, class ParentT>
class REItemInstance : public REItemInstanceBase {
public:
    using Record = RecordT;
    using ParentView = ParentT;

    Record& Data() const { return m_Data; }
    ParentView& ParentOwner() const { return m_Owner; }

    // What most kinds do alike; the obstacle, with its children and two nodes, has its own.
    void DrawGUIInHierarchy(int level) override {
        DrawHierarchyRow(level, false, [this] { OnClickedInHeirarchy(); });
    }
    void OnClickedInHeirarchy() override {
        UpdateGUIWidgets();
        REItemInstanceBase::OnClickedInHeirarchy();
    }
    void OnPostRender() override { m_Owner.OnPostRender(); }
    void Update(float deltaSeconds) override {
        if constexpr (requires(Record & record) { record.SetPosition(record.Position()); })
            MoveByKeys(deltaSeconds);
    }

protected:
    REItemInstance(ParentView& parent, Record& data)
        : REItemInstanceBase(parent), m_Owner(parent), m_Data(data) {
        data.Changed.Subscribe(
            *this, [this](typename Record::ChangeType change) { OnRecordChanged(change); });
    }

    virtual void OnRecordChanged(typename Record::ChangeType change) = 0;

    // The keys of an item with one position: held keys move it, [ and ] step it between lanes,
    // and the copy key asks the parent for a copy.
    void MoveByKeys(float deltaSeconds) {
        Record& data = Data();
        const engine::Vec3 move = HeldMovement(deltaSeconds);
        if (move != engine::Vec3{0}) data.SetPosition(data.Position() + move);
        if (DuplicateKeyPressed()) m_Owner.Duplicate(data);
        const engine::Vec3 at = data.Position();
        data.SetPosition({LaneStepsPressed(at.x), at.y, at.z});
    }

private:
    ParentView& m_Owner;
    Record& m_Data;
};

// One coin model for each coin of a coin set or a coin curve, under its owner's models.
class RECoinModels final {
public:
    static constexpr const char* kCoinModel = "Powerups/Scamperly/Coin";

    // Returns the triangles of one coin.
    int Place(REItemInstanceBase& view, engine::Transform* owner, std::size_t count);
    void Move(const std::vector<engine::Vec3>& coins) const;
    void Clear();
    bool empty() const { return m_Coins.empty(); }
    // The middle of the coins, or the owner's place without coins.
    engine::Vec3 Middle(engine::Transform* owner) const;

private:
    std::vector<engine::Handle<engine::GameObject>> m_Coins;
};

// The view of a record that lays a row of coins, coin sets and coin curves: a coin model for each
// coin, under the parent's models, laid again when the count changes.
template <class RecordT, class ParentT>
class RECoinRowInstance : public REItemInstance<RecordT, ParentT> {
public:
    // A row counts four coins' worth of triangles, however many it has.
    static constexpr int kCountedCoins = 4;

    void AddToScene(engine::Transform* /*parent*/, engine::Vec3 /*position*/) override {
        const int coinTriangles = m_Coins.Place(*this, this->ParentOwner().GetCurrentTransform(),
                                                this->Data().CoinPositions().size());
        this->PolyCount = kCountedCoins * coinTriangles;
        SetPosition(this->Data().Position());
    }
    void SetPosition(engine::Vec3 /*position*/) override {
        m_Coins.Move(this->Data().CoinPositions());
    }
    void RemoveFromScene() override {
        m_Coins.Clear();
        this->PolyCount = 0;
    }
    engine::Vec3 GetWorldPosition() const override {
        return m_Coins.Middle(this->ParentOwner().GetCurrentTransform());
    }

protected:
    using REItemInstance<RecordT, ParentT>::REItemInstance;

    // Lays the coins again where their number may have changed, and moves them otherwise.
    void FollowCoins(bool countMayDiffer) {
        if (countMayDiffer && !m_Coins.empty()) {
            RemoveFromScene();
            AddToScene(nullptr, this->Data().Position());
        }
        SetPosition(this->Data().Position());
    }

private:
    RECoinModels m_Coins;
};

// The item views that follow one list of records: a view of each, in the list's order, made and
// dropped as the records come and go. `created` places a view made later, as its parent wants.
template <class View>
class REItemViews final {
public:
    using Record = typename View::Record;
    using Parent = typename View::ParentView;

    REItemViews(Parent& parent, REItemList<Record>& list, std::function<void(View&)> created = {})
        : m_Parent(parent), m_Created(std::move(created)) {
        for (const auto& record : list) m_Views.push_back(std::make_unique<View>(parent, *record));
        list.Created.Subscribe(parent, [this](Record& record) { Add(record); });
        list.Removed.Subscribe(parent, [this](Record& record) { Drop(record); });
    }
    REItemViews(const REItemViews&) = delete;
    REItemViews& operator=(const REItemViews&) = delete;

    auto begin() const { return m_Views.begin(); }
    auto end() const { return m_Views.end(); }
    std::size_t size() const { return m_Views.size(); }
    bool empty() const { return m_Views.empty(); }
    View& operator[](std::size_t index) const { return *m_Views[index]; }

    // Stops following the list: the parent no longer shows its record.
    void Detach() { m_Following = false; }

private:
    void Add(Record& record) {
        if (!m_Following) return;
        View& view = *m_Views.emplace_back(std::make_unique<View>(m_Parent, record));
        if (m_Created) m_Created(view);
    }
    // The first view of the record leaves the scene and goes.
    void Drop(Record& record) {
        if (!m_Following) return;
        const auto found = std::ranges::find_if(
            m_Views, [&](const auto& view) { return &view->Data() == &record; });
        if (found == m_Views.end()) return;
        const std::unique_ptr<View> gone = std::move(*found);
        m_Views.erase(found);
        gone->RemoveFromScene();
    }

    Parent& m_Parent;
    std::function<void(View&)> m_Created;
    std::vector<std::unique_ptr<View>> m_Views;
    bool m_Following = true;
};
