/*
 * Completes the SDK root's object on Awake, reusing components it already carries, then
 * initializes advertisement before analytics.
 */
#include "game/ads/OrvaneSDK.h"

#include "engine/core/GameObject.h"

namespace Orvane::TamsaSDK {

template <class T>
T* OrvaneSDK::Ensure() {
    T* component = gameObject()->GetComponent<T>();
    return component ? component : gameObject()->AddComponent<T>();
}

void OrvaneSDK::Awake() {
    DontDestroySingleton::Awake();
    // A duplicate stops here, leaving the static references on the first instance's components.
    if (Instance() != this) return;
    crossPromo_ = Ensure<CrossPromoManager>();
    advertisement_ = Ensure<Advertisement::AdvertisementManager>();
    analytics_ = Ensure<AnalyticsComponent>();
    advertisement_->Initialize();
    analytics_->Initialize();
}

}  // namespace Orvane::TamsaSDK
