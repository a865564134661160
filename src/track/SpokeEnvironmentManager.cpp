#include "track/SpokeEnvironmentManager.h"

SpokeEnvironmentManager& SpokeEnvironmentManager::Instance() {
    static SpokeEnvironmentManager registry;
    return registry;
}

void SpokeEnvironmentManager::Initialise() { m_Initialised = true; }
