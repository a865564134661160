/*
 * Finds the template lazily; while it stays empty, each request tries again.
 */
#include "track/ZQSmartTemplate.h"

const engine::Template& ZQSmartTemplate::GetTemplate() {
    if (!templateObject) Load();
    return templateObject;
}

void ZQSmartTemplate::Load() {
    if (!templateName.empty()) templateObject = engine::Template::Find(templateName);
}
