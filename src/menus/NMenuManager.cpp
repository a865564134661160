#include "menus/NMenuManager.h"

#include "platform/Log.h"
#include "save/DailyTaskManager.h"

void NMenuManager::Awake() { Manager = this; }

// The heads-up display's queue takes these once it exists; until then the log shows them.
void NMenuManager::SendNotification(std::string_view title, std::string_view message) {
    Log::Info("NMenuManager: notification \"{}\": {}", title, message);
}

void NMenuManager::SendLetterNotification() {
    const DailyTaskManager* daily = DailyTaskManager::Manager.Get();
    if (!daily) return;
    Log::Info("NMenuManager: letter notification \"{}\" over \"{}\"", daily->GetCurrentProgress(),
              daily->GetCurrentWord());
}
