/*
 * Ties a coin curve's record to its inspector widgets and its coin models. Inspector edits go to
 * the record's setters; the record lays its preview again and reports Coins, then the change
 * itself. OnRecordChanged answers with fresh models, widget values and a dirty tile.
 */
#include "editor/items/RECoinCurveInstance.h"

#include "editor/level/RETileInstance.h"
#include "editor/util/REUtility.h"
#include "engine/gui/Gui.h"

using engine::Vec3;
using engine::gui::Gui;

RECoinCurveInstance::RECoinCurveInstance(RETileInstance& parent, RECoinCurveData& data)
    : RECoinRowInstance(parent, data),
      m_CurrentSpeedWidget("Current Speed", data.CurrentSpeed()),
      m_MinCoinsWidget("Min Coins", float(data.MinCoins())),
      m_MaxCoinsWidget("Max Coins", float(data.MaxCoins())) {
    m_PositionWidget.OnPositionChanged = [this](Vec3 position) { Data().SetPosition(position); };
    // The initialisers give start values to the three number widgets only; this fills in the
    // position and the jump type as well.
    UpdateGUIWidgets();
}

void RECoinCurveInstance::OnRecordChanged(RECoinCurveChange change) {
    // A new preview may hold another number of coins; the change it comes with follows.
    FollowCoins(change == RECoinCurveChange::Coins);
    // Going on here would refresh the widgets and mark the tile dirty twice for one edit.
    if (change == RECoinCurveChange::Coins) return;
    UpdateGUIWidgets();
    ParentOwner().SetDirty();
}

bool RECoinCurveInstance::DrawInspectorWindow() {
    return DrawInspector("Coin Set Inspector", [this] {
        RECoinCurveData& data = Data();
        REUtility::Label("Position:");
        m_PositionWidget.OnDraw();
        Gui::Space(8);
        Gui::Label("");
        Gui::Space(8);
        data.SetCurrentSpeed(m_CurrentSpeedWidget.OnDraw());
        data.SetMinCoins(int(m_MinCoinsWidget.OnDraw()));
        // The cast cuts towards zero, so 6.9 is stored as 6; the widget is then handed the count
        // the record really holds.
        m_MinCoinsWidget.Keep(float(data.MinCoins()));
        data.SetMaxCoins(int(m_MaxCoinsWidget.OnDraw()));
        m_MaxCoinsWidget.Keep(float(data.MaxCoins()));
        Gui::Space(8);
        ChooseMember(m_JumpTypeDropDown, "Type Of Jump:", data.JumpType(),
                     [&](RECoinCurveData::JumpKind jump) { data.SetJumpType(jump); });
        Gui::Space(8);
        bool fromCenter = data.FromCenter();
        // The toggle works on a local copy, so that the change passes through the setter and the
        // preview is laid again.
        if (Gui::Toggle("From Center", fromCenter)) data.SetFromCenter(fromCenter);
        Gui::Space(8);
        if (Gui::Button("Remove Coin")) ParentOwner().RemoveChild(*this);
    });
}

std::string RECoinCurveInstance::GetHeirarchyName() const {
    return "Coin Curve " + VectorText(Data().Position());
}

void RECoinCurveInstance::UpdateGUIWidgets() {
    const RECoinCurveData& data = Data();
    m_PositionWidget.SetPosition(data.Position());
    m_CurrentSpeedWidget.SetValue(data.CurrentSpeed());
    m_MinCoinsWidget.SetValue(float(data.MinCoins()));
    m_MaxCoinsWidget.SetValue(float(data.MaxCoins()));
    ShowMember(m_JumpTypeDropDown, data.JumpType());
}
