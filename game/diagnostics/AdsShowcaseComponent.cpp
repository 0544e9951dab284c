/*
 * Connects three buttons to the ad layer and lists the answers it gives. Start hooks up the
 * clicks; Update can press one button by itself, so an automatic request takes the same path as a
 * click. Answers come back through callbacks to Note, which rebuilds the shown text.
 */
#include "game/diagnostics/AdsShowcaseComponent.h"

#include "engine/core/Format.h"
#include "game/ads/OrvaneSDK.h"

namespace Velkor {

namespace {

Orvane::TamsaSDK::Advertisement::AdvertisementManager* Ads() {
    return Orvane::TamsaSDK::OrvaneSDK::Advertisement();
}

}  // namespace

void AdsShowcaseComponent::Start() {
    // An ad may answer after this component is gone, so the callbacks hold a Ref and test it
    // before calling Note.
    const engine::Ref<AdsShowcaseComponent> self(this);
    auto note = [self](const char* what) {
        return [self, what](bool answer) {
            if (self) self->Note(engine::Format("{0}: {1}", what, answer));
        };
    };
    videoButton->onClick().AddListener(
        [note] { Ads()->ShowRewardedVideo(note("Rewarded video")); });
    interstitialButton->onClick().AddListener(
        [note] { Ads()->ShowInterstitial(note("Interstitial")); });
    bannerButton->onClick().AddListener([self] {
        if (Ads()->BannerDisplayed()) {
            Ads()->HideBanner();
            return;
        }
        Ads()->ShowBanner([self] {
            if (self) self->Note("Banner: up");
        });
    });
}

void AdsShowcaseComponent::Update() {
    // Stays null while the wanted ad is not ready; start is then kept and tried again next frame.
    const engine::Ref<engine::ui::Button>* button = nullptr;
    switch (start) {
        case EAdsShowcaseStart::Nothing: return;
        case EAdsShowcaseStart::Video:
            if (Ads()->IsRewardedVideoAvailable()) button = &videoButton;
            break;
        case EAdsShowcaseStart::Interstitial:
            if (Ads()->IsInterstitialAvailable()) button = &interstitialButton;
            break;
        case EAdsShowcaseStart::Banner: button = &bannerButton; break;
    }
    if (!button) return;
    // Cleared before the click, so the request goes out once.
    start = EAdsShowcaseStart::Nothing;
    (*button)->onClick().Invoke();
}

void AdsShowcaseComponent::Note(const std::string& line) {
    // Newest line first: with "a" logged, noting "b" gives "b", then "a" below it.
    log_ = line + (log_.empty() ? "" : "\n" + log_);
    if (answers) answers->SetText(log_);
}

}  // namespace Velkor
