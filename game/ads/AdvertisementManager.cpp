/*
 * Forwards the game's ad requests to the internal manager, adding a wait before each banner
 * request and a strip behind the banner. Awake makes the strip as an inactive copy of a template,
 * and SetBannerDisplayed switches it on and off, called from here and from MAXManager::ShowBanner.
 * The wait is a coroutine that polls the provider, because a banner can only be shown once the
 * mediation service has started.
 */
#include "game/ads/AdvertisementManager.h"

#include "engine/core/Api.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/OrvaneInternal.h"

namespace Orvane::TamsaSDK::Advertisement {

namespace {

Internal::Advertisement::AdvertisementManager& InternalManager() {
    return OrvaneInternal::Advertisement();
}

}  // namespace

void AdvertisementManager::Awake() {
    const engine::GameObject* strip = engine::Resources::Load(kBannerBackgroundTemplate);
    // Without the template BannerBackground_ stays empty; SetBannerDisplayed then only keeps the
    // flag.
    if (!strip) return;
    engine::GameObject* copy = engine::Instantiate(*strip, &transform());
    copy->SetName(kBannerBackgroundTemplate);
    // Behind whatever else the SDK's object draws: the banner itself goes over it.
    copy->transform().SetAsFirstSibling();
    if (auto* rect = copy->GetComponent<engine::ui::RectTransform>()) {
        const float height = static_cast<float>(OrvaneInternal::Constants().BannerHeight);
        // Only the height comes from the constants; the width stays as the template has it.
        rect->SetSizeDelta({rect->SizeDelta().x, height});
    }
    // Matches the initial false of _bannerDisplayed, so the first SetBannerDisplayed(true) counts
    // as a change.
    copy->SetActive(false);
    BannerBackground_ = copy;
}

void AdvertisementManager::Update() { InternalManager().Update(); }

void AdvertisementManager::ShowRewardedVideo(AnswerCallback rewardedFinished) {
    InternalManager().ShowRewardedVideo(std::move(rewardedFinished));
}

void AdvertisementManager::ShowInterstitial(AnswerCallback onDone) {
    InternalManager().ShowInterstitial(std::move(onDone));
}

void AdvertisementManager::ShowBanner(DoneCallback onDone) {
    StartCoroutine(ShowBannerOnceStarted(std::move(onDone)));
}

engine::Routine AdvertisementManager::ShowBannerOnceStarted(DoneCallback onDone) {
    // Without a provider nothing will ever start: the internal manager answers at once then.
    co_await engine::WaitUntil([] {
        const auto* provider = InternalManager().Provider();
        return !provider || provider->IsInitialized();
    });
    InternalManager().ShowBanner([this, done = std::move(onDone)] {
        if (done) done();
        // With a provider, MAXManager::ShowBanner sets the same flag earlier, at the request
        // itself; the repeated value is dropped in SetBannerDisplayed.
        SetBannerDisplayed(true);
    });
}

void AdvertisementManager::HideBanner() {
    InternalManager().HideBanner();
    SetBannerDisplayed(false);
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    return InternalManager().IsRewardedVideoAvailable();
}

bool AdvertisementManager::IsInterstitialAvailable() {
    return InternalManager().IsInterstitialAvailable();
}

void AdvertisementManager::Initialize() { InternalManager().Initialize(); }

void AdvertisementManager::ShowTestSuite() { InternalManager().ShowTestSuite(); }

void AdvertisementManager::SetBannerDisplayed(bool displayed) {
    if (displayed == _bannerDisplayed) return;
    _bannerDisplayed = displayed;
    if (engine::GameObject* strip = BannerBackground_.get()) strip->SetActive(displayed);
}

}  // namespace Orvane::TamsaSDK::Advertisement
