/*
 * Shows a loose coin as one model under its tile and keeps that model and the position widget in
 * step with the record. An edit in the widget sets the record's position, and the record's change
 * report comes back through OnRecordChanged to move the model.
 */
#include "editor/items/RECoinInstance.h"

#include "core/ZQDebug.h"
#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "engine/gui/Gui.h"

using engine::Vec3;
using engine::gui::Gui;

RECoinInstance::RECoinInstance(RETileInstance& parent, RECoinData& data)
    : REItemInstance(parent, data) {
    m_PositionWidget.OnPositionChanged = [this](Vec3 position) { Data().SetPosition(position); };
}

// Loose coins are never saved, so moving one changes nothing to upload.
void RECoinInstance::OnRecordChanged(RECoinChange /*change*/) {
    SetPosition(Data().Position());
    UpdateGUIWidgets();
}

bool RECoinInstance::DrawInspectorWindow() {
    return DrawInspector("Coin Inspector", [this] {
        REUtility::Label("Position:");
        m_PositionWidget.OnDraw();
        Gui::Space(8);
        if (Gui::Button("Remove Coin from Tile")) ParentOwner().RemoveFromTile(*this);
    });
}

std::string RECoinInstance::GetHeirarchyName() const {
    return "Coin " + VectorText(Data().Position());
}

void RECoinInstance::AddToScene(engine::Transform* /*parent*/, Vec3 position) {
    ZQDebug::Log("RECoinInstance._AddToScene");
    // Adding a coin that is already in the scene first destroys its old model, so that no second
    // one stays behind.
    RemoveFromScene();
    engine::GameObject& coin = PlaceModel(kCoinModel);
    coin.GetTransform().SetParent(ParentOwner().GetCurrentTransform(), false);
    CoinMesh = &coin;
    // CoinMesh has to be set by now, since SetPosition does nothing without a model.
    SetPosition(position);
}

void RECoinInstance::SetPosition(Vec3 position) {
    if (CoinMesh) CoinMesh->GetTransform().SetLocalPosition(position);
}

void RECoinInstance::RemoveFromScene() {
    Destroy(CoinMesh);
    PolyCount = 0;
}

Vec3 RECoinInstance::GetWorldPosition() const {
    // Without a model the tile's own position stands in, and the origin when the tile has no
    // transform either.
    if (CoinMesh) return CoinMesh->GetTransform().Position();
    engine::Transform* tile = ParentOwner().GetCurrentTransform();
    return tile ? tile->Position() : Vec3{0};
}
