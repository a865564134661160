/*
 * Shows one coin set in the editor and lets its inspector edit it. Edits go from the widgets into
 * the record; a change reported by the record comes back through OnRecordChanged, which refreshes
 * the coin models, reloads the widgets and marks the parent dirty.
 */
#include "editor/items/RECoinSetInstance.h"

#include <fmt/format.h>

#include "editor/util/REUtility.h"
#include "engine/gui/Gui.h"

using engine::Vec3;
using engine::gui::Gui;

RECoinSetInstance::RECoinSetInstance(REBaseInstance& parent, RECoinSetData& data)
    : RECoinRowInstance(parent, data),
      m_XOffsetWidget("X Offset", data.XOffset()),
      m_YOffsetWidget("Y Offset", data.YOffset()),
      m_ZOffsetWidget("Z Offset", data.ZOffset()),
      m_CoinNumOffsetWidget("Coin Num Offset", float(data.CoinNumOffset())) {
    m_PositionWidget.OnPositionChanged = [this](Vec3 position) { Data().SetPosition(position); };
    UpdateGUIWidgets();
}

void RECoinSetInstance::OnRecordChanged(RECoinSetChange change) {
    // Only a Coins change lays the models afresh; for other changes FollowCoins just moves the
    // ones it has.
    FollowCoins(change == RECoinSetChange::Coins);
    UpdateGUIWidgets();
    Parent().SetDirty();
}

bool RECoinSetInstance::DrawInspectorWindow() {
    return DrawInspector("Coin Set Inspector", [this] {
        RECoinSetData& data = Data();
        REUtility::Label("Position:");
        m_PositionWidget.OnDraw();
        Gui::Space(8);
        bool curved = data.Curved();
        if (Gui::Toggle("Curved", curved)) data.SetCurved(curved);
        Gui::Space(8);
        data.SetXOffset(m_XOffsetWidget.OnDraw());
        data.SetYOffset(m_YOffsetWidget.OnDraw());
        data.SetZOffset(m_ZOffsetWidget.OnDraw());
        // The widget holds a float and the record whole coins. The cast cuts toward zero, so 2.7
        // becomes 2, and Keep then gets the number the record holds after the store.
        data.SetCoinNumOffset(int(m_CoinNumOffsetWidget.OnDraw()));
        m_CoinNumOffsetWidget.Keep(float(data.CoinNumOffset()));
        Gui::Space(8);
        if (Gui::Button("Remove Coin")) Parent().RemoveChild(*this);
    });
}

std::string RECoinSetInstance::GetHeirarchyName() const {
    return "Coin Set " + VectorText(Data().Position());
}

void RECoinSetInstance::UpdateGUIWidgets() {
    const RECoinSetData& data = Data();
    m_PositionWidget.SetPosition(data.Position());
    m_XOffsetWidget.SetValue(data.XOffset());
    m_YOffsetWidget.SetValue(data.YOffset());
    m_ZOffsetWidget.SetValue(data.ZOffset());
    m_CoinNumOffsetWidget.SetValue(float(data.CoinNumOffset()));
}
