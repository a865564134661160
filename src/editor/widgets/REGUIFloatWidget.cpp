/*
 * Keeps a number and its typed text side by side: typing updates the number when the text reads,
 * and the end of typing rewrites the text from the number. Owners call OnDraw each frame and may
 * hand back what they stored through Keep.
 */
#include "editor/widgets/REGUIFloatWidget.h"

#include <fmt/format.h>

#include "editor/util/REUtility.h"
#include "engine/core/Random.h"
#include "engine/gui/Gui.h"
#include "track/LevelFile.h"

using engine::gui::Gui;

namespace {

constexpr float kFieldWidth = 46;
constexpr int kUniqueNameRange = 999999999;

}  // namespace

// The field's id is built while name is still whole; m_Name, declared after m_UniqueName, takes it
// by move afterwards.
REGUIFloatWidget::REGUIFloatWidget(std::string name, float defaultValue)
    : m_TextString(REUtility::JSONParsing::GeneralNumber(defaultValue)),
      m_UniqueName(
          fmt::format("REGUIFloatWidget{}{}", name, engine::Random::Range(0, kUniqueNameRange))),
      m_Name(std::move(name)),
      m_Value(defaultValue) {}

float REGUIFloatWidget::OnDraw() {
    Gui::BeginRow();
    REUtility::Label(m_Name + ":");
    ++REUtility::DrawCalls;
    const Gui::FieldState field = Gui::TextField(m_UniqueName, m_TextString, kFieldWidth);
    Gui::EndRow();
    if (field.Focused && m_TextString != m_PreviousTextString) {
        if (const auto number = LevelFile::ParseDecimal(m_TextString)) m_Value = *number;
        m_PreviousTextString = m_TextString;
    }
    // The entry has ended: the text that was not taken goes.
    if (m_Editing && !field.Focused) m_TextString = REUtility::JSONParsing::GeneralNumber(m_Value);
    // Updated after the test above, which needs the previous draw's focus to notice that typing
    // has ended.
    m_Editing = field.Focused;
    return m_Value;
}

void REGUIFloatWidget::SetValue(float val) {
    m_Value = val;
    m_TextString = REUtility::JSONParsing::GeneralNumber(val);
}

void REGUIFloatWidget::Keep(float stored) {
    if (!m_Editing && stored != m_Value) SetValue(stored);
}

void REGUIFloatWidget::ParseTextValue(std::string text) {
    m_TextString = std::move(text);
    if (const auto number = LevelFile::ParseDecimal(m_TextString)) m_Value = *number;
    // Marks this text as already read, so the next draw does not parse it again.
    m_PreviousTextString = m_TextString;
}
