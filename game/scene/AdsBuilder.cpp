#include "game/scene/AdsBuilder.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/ads/AnalyticsInitializerSingleton.h"
#include "game/ads/OrvaneInternal.h"
#include "game/ads/OrvaneSDK.h"
#include "game/scene/AdsOverlayLayout.h"

namespace Velkor {

namespace {

void RegisterResources(const AdsData& data) {
    if (data.settings) {
        engine::Resources::RegisterAsset(Orvane::GameInfos::kResource,
                                         std::make_shared<Orvane::GameInfos>(*data.settings));
    }
    engine::Resources::RegisterAsset(
        Orvane::OrvaneCustomConstants::kResource,
        std::make_shared<Orvane::OrvaneCustomConstants>(data.constants));
    Screens::RegisterBannerBackgroundTemplate();
}

}  // namespace

void AdsBuilder::Build(const AdsData& data) {
    // The layer lives for the whole run: a reload finds it in place.
    if (Orvane::TamsaSDK::OrvaneSDK::Instance()) return;
    // A new root is a new run (in tests, a new engine): the layer's singletons load anew, and
    // none keeps the mediation service of an engine that is gone.
    Orvane::OrvaneInternal::Reset();
    RegisterResources(data);
    engine::GameObject* root = engine::GameObject::Create("OrvaneSDK");
    root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(kCanvasSortingOrder);
    // Its creation step copies the banner's background strip under the canvas, before the
    // banner and the full-screen ad, which are drawn over it.
    root->AddComponent<Orvane::TamsaSDK::OrvaneSDK>();
    Screens::BuildAdsOverlay(&root->transform());
    engine::GameObject::Create("AnalyticsInitializer")
        ->AddComponent<Orvane::AnalyticsInitializerSingleton>();
}

}  // namespace Velkor
