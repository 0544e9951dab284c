#pragma once

#include "game/ads/AdvertisementManager.h"
#include "game/ads/AnalyticsComponent.h"
#include "game/ads/CrossPromoManager.h"
#include "game/framework/DontDestroySingleton.h"

namespace Orvane::TamsaSDK {

/// The root of the SDK layer in the scene: at its creation step it makes sure its object carries
/// the consent component, the public advertisement manager and the analytics component,
/// publishes them, and starts the advertisement and the analytics. One lives for the whole run;
/// a later one destroys itself.
class OrvaneSDK : public Velkor::DontDestroySingleton<OrvaneSDK> {
public:
    void Awake() override;

    static Advertisement::AdvertisementManager* Advertisement() { return advertisement_.get(); }
    static AnalyticsComponent* Analytics() { return analytics_.get(); }
    static CrossPromoManager* CrossPromo() { return crossPromo_.get(); }

private:
    template <class T>
    T* Ensure();

    static inline engine::Ref<Advertisement::AdvertisementManager> advertisement_;
    static inline engine::Ref<AnalyticsComponent> analytics_;
    static inline engine::Ref<CrossPromoManager> crossPromo_;
};

}  // namespace Orvane::TamsaSDK
