#include "services/ZQConsentForm.h"

#include "platform/PreferenceStore.h"
#include "services/ZQHouseAdManager.h"

bool ZQConsentForm::AdvertsAllowed() {
    if (!downloadedEEALocation) return false;
    return !isInEEAOrUnknown || platform::PreferenceStore::Shared().GetInt(kHasPickedConsent) == 1;
}

bool ZQConsentForm::isGermany() {
    return platform::PreferenceStore::Shared().GetInt(kIsGermany) > 0;
}

void ZQConsentForm::SetIsGermany(bool inGermany) {
    platform::PreferenceStore::Shared().SetInt(kIsGermany, inGermany ? 1 : 0);
}

bool ZQConsentForm::RefreshIsGermany() {
    SetIsGermany(ZQHouseAdManager::m_CountryCode == "DE");
    return isGermany();
}
