/*
 * Passes a confirm request on to ZQMsgBox with no callback, and turns a text answer into a bool.
 */
#include "menus/ZQDialogBox.h"

#include "engine/core/GameObject.h"
#include "menus/ZQMsgBox.h"

void ZQDialogBox::showConfirmBox(std::string_view title, std::string_view message) {
    ZQMsgBox::Show(title, message, ZQMsgBoxType::OK);
}

void ZQDialogBox::YesNoCallback(std::string_view msg) {
    if (m_YesNoFunction) m_YesNoFunction(msg == "true");
    engine::GameObject::Destroy(&Owner());
}
