#include "runner/support/TrackStandIn.h"

#include <algorithm>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "menus/NMenuManager.h"
#include "runner/camera/CutsceneCameraTransform.h"
#include "save/TempData.h"
#include "track/Coin.h"
#include "track/CoinCircleGenerator.h"
#include "track/GameCoinManager.h"
#include "track/NoJumpZone.h"
#include "track/SmashObstacle.h"
#include "track/SpokeCharaceBikeManager.h"
#include "track/csVelloway.h"
#include "track/stCell.h"

namespace runnertest {

std::vector<std::shared_ptr<stCell>>& StandInCells() {
    static std::vector<std::shared_ptr<stCell>> cells;
    return cells;
}

namespace {

engine::Template& Pet() {
    static engine::Template pet;
    return pet;
}
bool g_PetLoaded = false;
SpokeCharacterAssetData g_PetEntry;

std::ptrdiff_t IndexOf(const stCell* cell) {
    const auto& cells = StandInCells();
    const auto found = std::ranges::find_if(cells, [&](const auto& c) { return c.get() == cell; });
    return found == cells.end() ? -1 : found - cells.begin();
}

std::shared_ptr<stCell> CellAt(std::ptrdiff_t index) {
    const auto& cells = StandInCells();
    return index >= 0 && index < std::ptrdiff_t(cells.size()) ? cells[std::size_t(index)] : nullptr;
}

struct Ring {
    engine::Vec3 Centre{0};
    std::vector<Coin*> Coins;
};
std::map<const CoinCircleGenerator*, Ring>& Rings() {
    static std::map<const CoinCircleGenerator*, Ring> rings;
    return rings;
}

void Record(std::string call) { MenuCalls().push_back(std::move(call)); }

}  // namespace

void SetStandInPet(engine::Template pet) {
    Pet() = std::move(pet);
    g_PetLoaded = false;
}

std::vector<std::string>& MenuCalls() {
    static std::vector<std::string> calls;
    return calls;
}

TrackCalls& Calls() {
    static TrackCalls calls;
    return calls;
}

}  // namespace runnertest

using runnertest::Calls;

// ---- the cell

std::shared_ptr<stCell> stCell::Previous() {
    return runnertest::CellAt(runnertest::IndexOf(this) - 1);
}

std::shared_ptr<stCell> stCell::GetNextCell() const {
    const std::ptrdiff_t at = runnertest::IndexOf(this);
    return at < 0 ? nullptr : runnertest::CellAt(at + 1);
}

void stCell::RemoveObstacles() {
    ++Calls().RemovedObstacles;
    for (std::size_t i = PowerUps.size(); i-- > 0;) PowerUps[i].Release();
    PowerUps.clear();
    m_CoinCircles.clear();
    if (GameCoinManager* pool = GameCoinManager::m_Instance.Get())
        for (const engine::Handle<Coin>& coin : m_Coins)
            if (coin) pool->DestroyCoin(*coin);
    m_Coins.clear();
}

// ---- the run controller

void csVelloway::StopObstacleSounds() { ++Calls().StopSounds; }
void csVelloway::StopObstacleMovement() { ++Calls().StopMovement; }
void csVelloway::ShowRainbow() { ++Calls().ShowRainbow; }
void csVelloway::DestroyAndCreate(bool, bool) { ++Calls().DestroyAndCreate; }

void csVelloway::CreateResurrectionCells() {
    ++Calls().ResurrectionCells;
    TempData::PlayerCurrentCell = m_cells.empty() ? nullptr : m_cells.front();
}

engine::Transform* csVelloway::CheckIfCollides(engine::Vec3 point) {
    for (engine::Collider* collider : engine::Physics::OverlapSphere(point, 0.001f))
        if (collider->Owner().Layer() == 0 && collider->WorldBounds().Contains(point))
            return &collider->GetTransform();
    return nullptr;
}

void csVelloway::ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool) {
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->GetTransform().SetPosition(preset.CamPosition);
        camera->GetTransform().SetEulerAngles(preset.CamRotation);
    }
}

void csVelloway::ChangeAttachments(AttachmentManager&, bool) {}

// ---- coins

void GameCoinManager::DestroyCoin(Coin& coin, CoinDestroyReason) {
    coin.IsActive = false;
    coin.Position = {0, -10000, 0};
    coin.GetTransform().SetPosition(coin.Position);
}

void CoinCircleGenerator::OnStart(stCell&, GameCoinManager&, int, engine::Vec3 centre) {
    runnertest::Rings()[this].Centre = centre;
    active = true;
    moveTarget = 0.5f;
    ringSpeed = 3;
}

engine::Vec3 CoinCircleGenerator::GetRingPos() const {
    const auto found = runnertest::Rings().find(this);
    return found == runnertest::Rings().end() ? engine::Vec3{0, 1000, 0} : found->second.Centre;
}

void CoinCircleGenerator::ApplyMagnet(engine::Vec3) {}

// ---- obstacles and markers

void SmashObstacle::OnHit(bool) { ++Calls().Smashed; }

bool NoJumpZone::IsInNoJumpZone(engine::Vec3 position) {
    for (const NoJumpZone* zone : engine::FindObjectsOfType<NoJumpZone>()) {
        const engine::Vec3 gap = position - zone->GetTransform().Position();
        if (glm::dot(gap, gap) < zone->Radius * zone->Radius) return true;
    }
    return false;
}

// ---- the pet registry

bool SpokeCharacterAssetData::IsLoaded() const { return runnertest::g_PetLoaded; }
void SpokeCharacterAssetData::Load() { runnertest::g_PetLoaded = bool(runnertest::Pet()); }
engine::Template SpokeCharacterAssetData::ObjectData() const { return runnertest::Pet(); }

SpokeCharacterAssetData* SpokeCharaceBikeManager::GetCharacter(int id, int) {
    return id >= 0 && id < 9 ? &runnertest::g_PetEntry : nullptr;
}
void SpokeCharaceBikeManager::ClearCharacters() { runnertest::g_PetLoaded = false; }

// ---- the menus

void NMenuManager::UpdateCoinDisplay() {}
void NMenuManager::UpdateMultiplyerDisplay() { runnertest::Record("UpdateMultiplyerDisplay"); }
void NMenuManager::OnHideStartingConsumables() {}
void NMenuManager::OpenResurrectionMenu() { runnertest::Record("OpenResurrectionMenu"); }
void NMenuManager::OpenResurrectionWhiteBack() { runnertest::Record("OpenResurrectionWhiteBack"); }
void NMenuManager::CloseResurrectionWhiteBack() {
    runnertest::Record("CloseResurrectionWhiteBack");
}
void NMenuManager::HideNotEnoughGemsMenu() { runnertest::Record("HideNotEnoughGemsMenu"); }
void NMenuManager::DisplayHighScores(bool giftBox) {
    runnertest::Record(giftBox ? "DisplayHighScores hidden" : "DisplayHighScores shown");
}
void NMenuManager::OnDeathMenuShow() { runnertest::Record("OnDeathMenuShow"); }
void NMenuManager::PushDeathMenu() { runnertest::Record("PushDeathMenu"); }
void NMenuManager::PushGiftBoxMenu(bool show) {
    runnertest::Record(show ? "PushGiftBoxMenu shown" : "PushGiftBoxMenu hidden");
}
void NMenuManager::PushMegaGiftBoxMenu(bool show) {
    runnertest::Record(show ? "PushMegaGiftBoxMenu shown" : "PushMegaGiftBoxMenu hidden");
}
void NMenuManager::PopMenu(bool showNextMenu) {
    runnertest::Record(showNextMenu ? "PopMenu" : "PopMenu quietly");
}
