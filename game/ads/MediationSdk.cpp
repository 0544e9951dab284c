/*
 * Simulates an ad service with timers and three slots: banner, interstitial and rewarded. A load
 * request only arms a slot's countdown. Advance, fed by BeginFrame with unscaled frame time, runs
 * the countdowns down and raises the load events, then ages the ad on screen through AdvanceShown.
 * Showing and closing raise their events inside the call itself, so handlers can re-enter this
 * class; state is therefore updated before an event goes out.
 */
#include "game/ads/MediationSdk.h"

#include "engine/core/Engine.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace Orvane {

MediationSdk::MediationSdk(EAdsPolicy policy, SimulatedAdTimings timings)
    : policy_(policy), timings_(timings) {}

void MediationSdk::InitializeSdk() {
    // A second call while starting or started is dropped, so the countdown is not restarted and
    // the started event is raised once.
    if (initialized_ || startLeft_ >= 0.0f) return;
    startLeft_ = timings_.startSeconds;
}

void MediationSdk::CreateBanner(const std::string& adUnit) {
    banner_ = {adUnit, timings_.loadSeconds, false};
}

void MediationSdk::ShowBanner(const std::string& adUnit) {
    if (adUnit != banner_.adUnit) return;
    bannerShown_ = true;
    // The expanded event waits for Advance to find the banner both shown and filled, so ShowBanner
    // may come before the load ends, though not before CreateBanner has named the unit.
    bannerExpandPending_ = true;
}

void MediationSdk::HideBanner(const std::string& adUnit) {
    if (adUnit == banner_.adUnit) bannerShown_ = false;
}

void MediationSdk::LoadInterstitial(const std::string& adUnit) {
    // Repeating a request neither restarts a running load nor discards a filled ad. After a failed
    // load or a showing both conditions are false, so the same unit can load again; another unit
    // replaces the slot.
    if (interstitial_.adUnit == adUnit && (interstitial_.ready || interstitial_.loadLeft >= 0.0f))
        return;
    interstitial_ = {adUnit, timings_.loadSeconds, false};
}

bool MediationSdk::IsInterstitialReady(const std::string& adUnit) const {
    return interstitial_.ready && interstitial_.adUnit == adUnit;
}

void MediationSdk::ShowInterstitial(const std::string& adUnit) {
    // An ad already on screen decides the reason even if this unit is not ready either. The
    // refusal leaves the slot as it was, so a filled ad can still be shown later.
    if (shown_ || !IsInterstitialReady(adUnit)) {
        OnInterstitialDisplayFailedEvent.Invoke(adUnit, shown_ ? kAlreadyShowing : kNoFill,
                                                Info(adUnit));
        return;
    }
    Show(interstitial_, EFormat::Interstitial, adUnit);
    OnInterstitialDisplayedEvent.Invoke(adUnit, Info(adUnit));
}

void MediationSdk::LoadRewardedAd(const std::string& adUnit) {
    if (rewarded_.adUnit == adUnit && (rewarded_.ready || rewarded_.loadLeft >= 0.0f)) return;
    rewarded_ = {adUnit, timings_.loadSeconds, false};
}

bool MediationSdk::IsRewardedAdReady(const std::string& adUnit) const {
    return rewarded_.ready && rewarded_.adUnit == adUnit;
}

void MediationSdk::ShowRewardedAd(const std::string& adUnit) {
    if (shown_ || !IsRewardedAdReady(adUnit)) {
        OnRewardedAdDisplayFailedEvent.Invoke(adUnit, shown_ ? kAlreadyShowing : kNoFill,
                                              Info(adUnit));
        return;
    }
    Show(rewarded_, EFormat::Rewarded, adUnit);
    OnRewardedAdDisplayedEvent.Invoke(adUnit, Info(adUnit));
}

void MediationSdk::Show(Slot& slot, EFormat format, const std::string& adUnit) {
    slot.ready = false;  // an ad plays once; the next one must be loaded
    const float length =
        format == EFormat::Rewarded ? timings_.rewardedSeconds : timings_.interstitialSeconds;
    shown_ = ShownAd{format, adUnit, 0.0f, length, false};
    // Copied because the slot may be reloaded while this ad plays, and AdvanceLoad would then
    // overwrite the slot's answer.
    shownAnswer_ = slot.answer;
    engine::Log::InfoF("[Simulated mediation] showing {0}: {1}",
                       format == EFormat::Rewarded ? "rewarded video" : "interstitial", adUnit);
}

EAdsPolicy MediationSdk::NextAnswer() {
    if (policy_ != EAdsPolicy::Mixed) return policy_;
    // Mostly watched, sometimes closed early, now and then no fill: every path, in a sequence
    // that is the same in every run.
    static constexpr EAdsPolicy kSequence[] = {
        EAdsPolicy::Watch, EAdsPolicy::Close, EAdsPolicy::Watch, EAdsPolicy::None,
        EAdsPolicy::Watch, EAdsPolicy::Close, EAdsPolicy::Watch};
    // Banner loads draw from the sequence too. If the first three loads end in one step, the
    // banner gets Watch, the interstitial Close and the rewarded video Watch; the eighth draw (7 %
    // 7 = 0) begins again at Watch.
    return kSequence[mixedDraws_++ % std::size(kSequence)];
}

void MediationSdk::ShowMediationDebugger() {
    engine::Log::InfoF("[Simulated mediation] started: {0}, policy {1}, key set: {2}, consent: {3}",
                       initialized_, static_cast<int>(policy_), HasSdkKey(), consent_);
}

void MediationSdk::CloseAd() {
    if (!shown_) return;
    // The copy outlives the reset, which comes before the hidden event so that a handler finds the
    // screen free and can show another ad.
    const ShownAd closed = *shown_;
    shown_.reset();
    const AdInfo info = Info(closed.adUnit);
    if (closed.format == EFormat::Rewarded)
        OnRewardedAdHiddenEvent.Invoke(closed.adUnit, info);
    else
        OnInterstitialHiddenEvent.Invoke(closed.adUnit, info);
}

void MediationSdk::BeginFrame() {
    Advance(static_cast<float>(engine::Engine::Current().GetClock().UnscaledDeltaTime()));
}

void MediationSdk::Advance(float seconds) {
    if (startLeft_ >= 0.0f) {
        startLeft_ -= seconds;
        if (startLeft_ < 0.0f) {
            initialized_ = true;
            OnSdkInitializedEvent.Invoke();
        }
    }
    // Loads requested before the start has finished keep their full time until then.
    if (!initialized_) return;
    AdvanceLoad(banner_, seconds, OnBannerLoadedEvent, OnBannerLoadFailedEvent);
    if (bannerExpandPending_ && BannerVisible()) {
        bannerExpandPending_ = false;
        engine::Log::InfoF("[Simulated mediation] banner on screen: {0}", banner_.adUnit);
        OnBannerExpandedEvent.Invoke(banner_.adUnit, Info(banner_.adUnit));
    }
    AdvanceLoad(interstitial_, seconds, OnInterstitialLoadedEvent, OnInterstitialLoadFailedEvent);
    AdvanceLoad(rewarded_, seconds, OnRewardedAdLoadedEvent, OnRewardedAdLoadFailedEvent);
    AdvanceShown(seconds);
}

void MediationSdk::AdvanceLoad(Slot& slot, float seconds, const AdEvent& loaded,
                               const FailEvent& failed) {
    if (slot.loadLeft < 0.0f) return;
    slot.loadLeft -= seconds;
    // Exactly zero still counts as loading: a 1.0 s load in 0.5 s steps goes to 0.5, 0.0, then
    // -0.5, and ends on the third step.
    if (slot.loadLeft >= 0.0f) return;
    slot.loadLeft = -1.0f;
    const std::string adUnit = slot.adUnit;  // a handler may start the next load
    slot.answer = NextAnswer();
    if (slot.answer == EAdsPolicy::None) {
        failed.Invoke(adUnit, kNoFill);
        return;
    }
    slot.ready = true;
    if (&slot == &banner_) engine::Log::InfoF("[Simulated mediation] banner filled: {0}", adUnit);
    loaded.Invoke(adUnit, Info(adUnit));
}

void MediationSdk::AdvanceShown(float seconds) {
    if (!shown_) return;
    shown_->elapsed += seconds;
    // The flag keeps the reward to one per showing, since under the Player policy the ad can stay
    // up past its end. Rewarding before the closing checks puts the reward ahead of the hidden
    // event even when one long step covers both.
    if (shown_->format == EFormat::Rewarded && !shown_->rewarded &&
        shown_->elapsed >= shown_->length && shownAnswer_ != EAdsPolicy::Close) {
        shown_->rewarded = true;
        const std::string adUnit = shown_->adUnit;
        OnRewardedAdReceivedRewardEvent.Invoke(adUnit, Info(adUnit));
        if (!shown_) return;  // a handler closed it
    }
    // With the default timings a Close ad goes at 1.0 s, a watched video at 5.5 s and a watched
    // interstitial at 3.5 s. Under Player neither condition holds, so the ad stays until CloseAd
    // is called.
    const bool closeEarly =
        shownAnswer_ == EAdsPolicy::Close && shown_->elapsed >= timings_.closeEarlySeconds;
    const bool closeAtEnd = shownAnswer_ == EAdsPolicy::Watch &&
                            shown_->elapsed >= shown_->length + timings_.closeAfterEndSeconds;
    if (closeEarly || closeAtEnd) CloseAd();
}

}  // namespace Orvane
