#include "services/ZQConsentForm.h"

#include "platform/PreferenceStore.h"

bool ZQConsentForm::AdvertsAllowed() {
    if (!downloadedEEALocation) return false;
    return !isInEEAOrUnknown || platform::PreferenceStore::Shared().GetInt(kHasPickedConsent) == 1;
}
