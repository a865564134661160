/*
 * Turns a mouse press into a selection of REObject: an empty handle is logged as an error, and
 * without a running editor nothing is selected.
 */
#include "editor/RESelectableObject.h"

#include "core/ZQDebug.h"
#include "editor/REBaseInstance.h"
#include "editor/REMain.h"
#include "engine/core/GameObject.h"
#include "platform/Log.h"

void RESelectableObject::OnMouseDown() {
    if (!REObject) {
        Log::Error("This selectable object has gone seriously wrong! ({})", Owner().Name());
        return;
    }
    ZQDebug::Log("Selected " + REObject->GetHeirarchyName());
    if (REMain* editor = REMain::Instance.Get()) editor->SetSelectedHeirarchyObject(*REObject);
}
