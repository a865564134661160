/*
 * Gives the item views their common tools: an inspector frame, placing and destroying models,
 * reading the movement keys, and finding a free spot for a new item. The key helpers only return a
 * movement, a turn or a new x; the calling view writes the result to its record. RECoinModels
 * builds on PlaceModel to keep one model per coin, where Place creates them, Move positions them
 * and Clear must come before they are placed again.
 */
#include "editor/items/REItemInstance.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "editor/RESettings.h"
#include "editor/util/REUtility.h"
#include "engine/anim/Model.h"
#include "engine/core/Resources.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"

using engine::Input;
using engine::Key;
using engine::Vec3;
using engine::gui::Gui;

namespace {

// Units, or degrees, per second while a key is held.
constexpr float kForwardSpeed = 8;
constexpr float kSidewaysSpeed = 4;
constexpr float kUpSpeed = 2;
constexpr float kTurnSpeed = 50;
// New items are laid this far apart, within this far of the tile's middle along it.
constexpr float kNewItemSpacing = 4;
constexpr float kReachAlongTile = 19.995f;

}  // namespace

bool REItemInstanceBase::DrawInspector(std::string_view header, const std::function<void()>& body) {
    DrawInspectorHeader(header);
    const engine::gui::Rect rect = InspectorRect();
    Gui::BeginArea("Inspector", rect, true);
    Gui::BeginScrollView("Inspector Scroll");
    body();
    Gui::EndScrollView();
    Gui::EndArea();
    return rect.Contains(Gui::MousePosition());
}

// Sets PolyCount to this one model's triangles, replacing the earlier count, so a view that places
// several models must correct it afterwards. The caller also sets the parent and the position.
engine::GameObject& REItemInstanceBase::PlaceModel(std::string_view resource) {
    const auto model = engine::Resources::Load<engine::Model>(resource);
    if (!model) throw std::runtime_error(fmt::format("no model \"{}\" to place", resource));
    engine::GameObject& placed = model->Instantiate();
    REUtility::ApplyMeshCollidersToObject(placed);
    REUtility::ApplyMouseSelectorsToObject(placed, *this);
    PolyCount = REUtility::CalculateObjectTriangleCount(placed);
    return placed;
}

// An empty handle is accepted, so callers need not check whether the model was ever placed.
void REItemInstanceBase::Destroy(engine::Handle<engine::GameObject>& model) {
    if (model) engine::GameObject::Destroy(model.Get());
    model = nullptr;
}

Vec3 REItemInstanceBase::HeldMovement(float deltaSeconds) {
    // Opposite keys cancel out. Holding W for a frame of 0.5 seconds gives z = 8 * 0.5 = 4.
    Vec3 move{0};
    if (Input::GetKey(Key::W)) move.z += kForwardSpeed;
    if (Input::GetKey(Key::S)) move.z -= kForwardSpeed;
    if (Input::GetKey(Key::A)) move.x -= kSidewaysSpeed;
    if (Input::GetKey(Key::D) && !REUtility::CommandControlHeld()) move.x += kSidewaysSpeed;
    if (Input::GetKey(Key::R)) move.y += kUpSpeed;
    if (Input::GetKey(Key::F)) move.y -= kUpSpeed;
    return move * deltaSeconds;
}

float REItemInstanceBase::HeldTurn(float deltaSeconds) {
    float turn = 0;
    if (Input::GetKey(Key::Q)) turn -= kTurnSpeed;
    if (Input::GetKey(Key::E)) turn += kTurnSpeed;
    return turn * deltaSeconds;
}

float REItemInstanceBase::LaneStepsPressed(float x) {
    // From x = 0.7, [ gives 0 and ] gives 1.5. With both pressed in one frame the second works on
    // the result of the first: 0 goes to -1.5 and back to 0.
    if (Input::GetKeyDown(Key::LeftBracket)) x = LaneStepLeft(x);
    if (Input::GetKeyDown(Key::RightBracket)) x = LaneStepRight(x);
    return x;
}

bool REItemInstanceBase::DuplicateKeyPressed() {
    return Input::GetKeyDown(Key::D) && REUtility::CommandControlHeld();
}

float REItemInstanceBase::StepToFreePlace(Vec3 made, const std::vector<Vec3>& taken) {
    // Half a spacing stays clear at each end: 19.995 - 2 = 17.995. For an item made at z = 0 with
    // that spot taken, z = 4 is tried next, then -4, 8 and -8.
    const float reach = kReachAlongTile - kNewItemSpacing / 2;
    for (int step = 0; float(step) * kNewItemSpacing <= 2 * reach; ++step) {
        // 0, +1, -1, +2, -2, ... spacings from where it was made.
        const float dz = float((step + 1) / 2 * (step % 2 == 0 ? -1 : 1)) * kNewItemSpacing;
        const float z = made.z + dz;
        if (std::abs(z) > reach) continue;
        const bool free = std::ranges::none_of(taken, [&](Vec3 other) {
            // Height is ignored. Lanes are 1.5 apart, less than the limit of 2, so an item in the
            // middle lane also blocks the outer ones.
            return std::abs(other.x - made.x) < kNewItemSpacing / 2 &&
                   std::abs(other.z - z) < kNewItemSpacing / 2;
        });
        if (free) return dz;
    }
    return 0;
}

std::string REItemInstanceBase::VectorText(Vec3 vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

// Adds to the coins already held, so Clear has to run before a second call. The result is 0 when
// count is 0.
int RECoinModels::Place(REItemInstanceBase& view, engine::Transform* owner, std::size_t count) {
    int coinTriangles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        engine::GameObject& coin = view.PlaceModel(kCoinModel);
        coin.GetTransform().SetParent(owner, false);
        m_Coins.emplace_back(&coin);
        if (i == 0) coinTriangles = view.PolyCount;
    }
    return coinTriangles;
}

void RECoinModels::Move(const std::vector<Vec3>& coins) const {
    // Stops at the shorter of the two lists.
    for (std::size_t i = 0; i < m_Coins.size() && i < coins.size(); ++i)
        if (m_Coins[i]) m_Coins[i]->GetTransform().SetLocalPosition(coins[i]);
}

// Emptying the list matters as much as destroying the models: empty() is how the row tells whether
// coins are laid.
void RECoinModels::Clear() {
    for (auto& coin : m_Coins) REItemInstanceBase::Destroy(coin);
    m_Coins.clear();
}

Vec3 RECoinModels::Middle(engine::Transform* owner) const {
    if (m_Coins.empty()) return owner ? owner->Position() : Vec3{0};
    Vec3 sum{0};
    for (const auto& coin : m_Coins)
        if (coin) sum += coin->GetTransform().Position();
    return sum / float(m_Coins.size());
}
