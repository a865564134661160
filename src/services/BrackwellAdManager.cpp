#include "services/BrackwellAdManager.h"

void PluginInterface::BrackwellAdManager::KXBanner::Hide() { isShowing = false; }
