/*
 * Mirrors the mediation module's state onto the overlay by polling it on every Update. The only
 * action sent back is the close button's, and the overlay hides once the module reports no ad.
 * Every part is optional and skipped when unset.
 */
#include "game/ads/AdOverlayComponent.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/ads/MediationSdk.h"

namespace Orvane {

namespace {

MediationSdk& Sdk() { return engine::Engine::Current().Module<MediationSdk>(); }

template <class T>
void Show(const engine::Ref<T>& part, bool on) {
    if (!part) return;
    engine::GameObject* go = part->gameObject();
    // SetActive is called only on a real change, not on every frame.
    if (go->ActiveSelf() != on) go->SetActive(on);
}

void Show(const engine::Ref<engine::GameObject>& part, bool on) {
    if (part && part->ActiveSelf() != on) part->SetActive(on);
}

}  // namespace

std::string AdOverlayComponent::CountdownText(float secondsLeft) {
    // Written as a negation so that NaN also yields empty text.
    if (!(secondsLeft > 0.0f)) return "";
    // Rounding up shows 3 for 2.1 seconds and keeps 1 until time runs out.
    return std::to_string(static_cast<int>(std::ceil(secondsLeft)));
}

void AdOverlayComponent::Start() {
    if (closeButton) closeButton->onClick().AddListener([] { Sdk().CloseAd(); });
    // Brings the parts in line with the module at once instead of waiting for the next Update.
    Update();
}

void AdOverlayComponent::Update() {
    MediationSdk& sdk = Sdk();
    Show(banner, sdk.BannerVisible());
    const MediationSdk::ShownAd* ad = sdk.AdOnScreen();
    Show(adRoot, ad != nullptr);
    if (!ad) return;
    const bool video = ad->format == MediationSdk::EFormat::Rewarded;
    const float left = ad->length - ad->elapsed;
    if (title) title->SetText(video ? "Video" : "Ad break");
    if (countdown) countdown->SetText(CountdownText(left));
    // The length check avoids dividing by zero, and the cap holds the bar at full if elapsed
    // passes the length.
    if (progress && ad->length > 0.0f) progress->SetValue(std::min(1.0f, ad->elapsed / ad->length));
    // Closing a video before its end gives no reward: the hint says so.
    if (hint)
        hint->SetText(!video        ? ""
                      : left > 0.0f ? "Watch to the end for your reward"
                                    : "Reward earned!");
}

}  // namespace Orvane
