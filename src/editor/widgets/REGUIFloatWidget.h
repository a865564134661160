#pragma once

#include <string>

// A captioned number field of the inspectors. Its value follows the text while it is typed; text
// that does not read as a number keeps the last good value, and Return ends the entry. Once the
// entry ends the field shows the value it kept, so that it never shows what was not taken.
class REGUIFloatWidget final {
public:
    REGUIFloatWidget(std::string name, float defaultValue);

    // Draws the caption and the field; the value as it stands after the player's typing.
    float OnDraw();
    float Value() const { return m_Value; }
    const std::string& Text() const { return m_TextString; }
    // A value from the record: the field shows it in the number's own text.
    void SetValue(float val);
    // What the owner stored of the value (a whole number of it, one kept within bounds): the
    // field shows it unless it is being typed into.
    void Keep(float stored);
    void ParseTextValue(std::string text);

private:
    std::string m_TextString;
    std::string m_PreviousTextString;
    // Tells this field from every other of the same caption.
    std::string m_UniqueName;
    std::string m_Name;
    float m_Value;
    bool m_Editing = false;
};
