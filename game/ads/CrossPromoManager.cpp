/*
 * Keeps the consent as an integer preference, written as 1 or 0; any non-zero value reads as
 * consent.
 */
#include "game/ads/CrossPromoManager.h"

#include "engine/core/PrefsStore.h"

namespace Orvane::TamsaSDK {

bool CrossPromoManager::HasAdvertisingConsent() const {
    return engine::Prefs::GetInt(kConsentKey, 0) != 0;
}

void CrossPromoManager::SetAdvertisingConsent(bool consent) {
    engine::Prefs::SetInt(kConsentKey, consent ? 1 : 0);
}

}  // namespace Orvane::TamsaSDK
