/*
 * Connects the game's ad requests to the mediation service. Initialize takes the engine's module,
 * adds standing handlers owned by this object, which keep ads loaded and report impressions, and
 * starts the service. A video or interstitial request is recorded in its Request, gets one-shot
 * handlers owned by that Request's address, and ends in Answer, reached from a service event or
 * from the timeout in Update. Banner callbacks wait in a list until the banner expands. Initialize
 * must run before an ad can be shown, and Update must keep being called for the timeout to work.
 */
#include "game/ads/MAXManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/AdvertisementManager.h"
#include "game/ads/CrossPromoManager.h"
#include "game/ads/InternalAnalyticsManager.h"
#include "game/ads/OrvaneInternal.h"
#include "game/ads/OrvaneSDK.h"

namespace Orvane::Internal::Advertisement {

namespace {

// Unscaled time, so the answer timeout keeps running while the game's own time is slowed or
// stopped.
double RealSeconds() { return engine::Engine::Current().GetClock().UnscaledTime(); }

}  // namespace

MAXManager::MAXManager(const GameInfos& settings, EConfigurationType type)
    : settings_(settings), ConfigurationType_(type) {}

MAXManager::~MAXManager() {
    // The service is the engine's module: at the end of the program the engine may be gone
    // already, and with it every handler.
    if (!sdk_ || !engine::Engine::HasCurrent()) return;
    // If another engine is current by now, its module differs from sdk_; the old pointer is only
    // compared, not dereferenced.
    if (engine::Engine::Current().FindModule<MediationSdk>() != sdk_) return;
    // Handlers have three owners: this object for the standing ones and each Request for its
    // one-shot ones. All capture this, so none may stay behind.
    Unsubscribe(this);
    RemoveRequestHandlers(rewarded_);
    RemoveRequestHandlers(interstitial_);
}

void MAXManager::Initialize() {
    if (sdk_) return;
    sdk_ = &engine::Engine::Current().Module<MediationSdk>();
    // Subscribing comes before InitializeSdk, so the started notification cannot be missed.
    RegisterHandlers();
    sdk_->SetSdkKey(Units().MediationAppId);
    sdk_->InitializeSdk();
    const TamsaSDK::CrossPromoManager* consent = TamsaSDK::OrvaneSDK::CrossPromo();
    // Without a consent component the service is told there is no consent.
    sdk_->SetHasUserConsent(consent && consent->HasAdvertisingConsent());
}

void MAXManager::RegisterHandlers() {
    MediationSdk& sdk = *sdk_;
    sdk.OnSdkInitializedEvent.Add([this] { OnSdkInitialized(); }, this);
    // Keeping ads loaded: the next one is asked for as soon as the last one is used up or failed.
    const std::string interstitial = Units().InterstitialId;
    const std::string rewarded = Units().RewardedVideoId;
    // The unit id is captured by value because the handler outlives this function's locals. The
    // variadic parameter lets one lambda serve events with different arguments: a hidden event
    // passes two, a display failure three.
    auto reloadInterstitial = [this, interstitial](auto&&...) {
        sdk_->LoadInterstitial(interstitial);
    };
    auto reloadRewarded = [this, rewarded](auto&&...) { sdk_->LoadRewardedAd(rewarded); };
    sdk.OnInterstitialHiddenEvent.Add(reloadInterstitial, this);
    sdk.OnInterstitialLoadFailedEvent.Add(reloadInterstitial, this);
    sdk.OnInterstitialDisplayFailedEvent.Add(reloadInterstitial, this);
    sdk.OnRewardedAdDisplayedEvent.Add(reloadRewarded, this);
    sdk.OnRewardedAdHiddenEvent.Add(reloadRewarded, this);
    sdk.OnRewardedAdLoadFailedEvent.Add(reloadRewarded, this);
    sdk.OnRewardedAdDisplayFailedEvent.Add(reloadRewarded, this);
    sdk.OnBannerLoadFailedEvent.Add(
        [](const std::string&, const std::string&) {
            engine::Log::Error("[OrvaneTamsa MAXManager] MaxBannerLoadedFailed");
        },
        this);
    // Impressions.
    sdk.OnBannerLoadedEvent.Add(
        [this](const std::string& unit, const AdInfo& info) {
            ReportImpression(Analytics::kBannerImpression, unit, info);
        },
        this);
    sdk.OnInterstitialDisplayedEvent.Add(
        [this](const std::string& unit, const AdInfo& info) {
            ReportImpression(Analytics::kInterstitialImpression, unit, info);
        },
        this);
    sdk.OnRewardedAdDisplayedEvent.Add(
        [this](const std::string& unit, const AdInfo& info) {
            ReportImpression(Analytics::kRewardedVideoImpression, unit, info);
        },
        this);
    sdk.OnBannerExpandedEvent.Add(
        [this](const std::string& unit, const AdInfo& info) {
            // A banner on screen is an impression of its fill, reported before the callers
            // go on.
            ReportImpression(Analytics::kBannerImpression, unit, info);
            // The list is moved out before the callbacks run, so one that calls ShowBanner again
            // adds to bannerWaiting_ and not to the vector being walked.
            std::vector<DoneCallback> waiting = std::move(bannerWaiting_);
            bannerWaiting_.clear();
            for (DoneCallback& done : waiting) {
                if (done) done();
            }
        },
        this);
}

// Makes the first load requests; later ones come from the reload handlers.
void MAXManager::OnSdkInitialized() {
    IsInitialized_ = true;
    sdk_->CreateBanner(Units().BannerId);
    sdk_->LoadInterstitial(Units().InterstitialId);
    sdk_->LoadRewardedAd(Units().RewardedVideoId);
}

void MAXManager::ReportImpression(const char* event, const std::string& adUnit,
                                  const AdInfo& info) {
    // The fields are filled by position and are all strings, so this order must match
    // AdImpression: a swap would still compile. A revenue of 0.0125 goes out as the text "0.0125".
    OrvaneInternal::Analytics().ReportAdImpression(
        {event, adUnit, Analytics::AnalyticsManager::RevenueText(info.revenue), sdk_->CountryCode(),
         info.networkName});
}

// `what` is stored as a bare pointer and read later by Update, so it must outlive the request; the
// callers pass literals.
void MAXManager::Begin(Request& request, const char* what, AnswerCallback answer) {
    request.what = what;
    request.answer = std::move(answer);
    request.since = RealSeconds();
    request.active = true;
}

void MAXManager::Answer(Request& request, bool value) {
    if (!request.active) return;
    request.active = false;
    RemoveRequestHandlers(request);
    // The callback is moved out and run last, when the request is already inactive and empty, so
    // it may start a new request of the same kind without that one being overwritten here.
    AnswerCallback answer = std::move(request.answer);
    request.answer = nullptr;
    if (answer) answer(value);
}

void MAXManager::RemoveRequestHandlers(Request& request) { Unsubscribe(&request); }

// Goes through all of the service's events, including ones without a handler here, so a new
// subscription to any of them needs no change. Needs sdk_ to be set.
void MAXManager::Unsubscribe(const void* owner) {
    MediationSdk& sdk = *sdk_;
    sdk.OnSdkInitializedEvent.RemoveOwner(owner);
    sdk.OnBannerLoadedEvent.RemoveOwner(owner);
    sdk.OnBannerLoadFailedEvent.RemoveOwner(owner);
    sdk.OnBannerExpandedEvent.RemoveOwner(owner);
    sdk.OnInterstitialLoadedEvent.RemoveOwner(owner);
    sdk.OnInterstitialLoadFailedEvent.RemoveOwner(owner);
    sdk.OnInterstitialDisplayedEvent.RemoveOwner(owner);
    sdk.OnInterstitialDisplayFailedEvent.RemoveOwner(owner);
    sdk.OnInterstitialHiddenEvent.RemoveOwner(owner);
    sdk.OnRewardedAdLoadedEvent.RemoveOwner(owner);
    sdk.OnRewardedAdLoadFailedEvent.RemoveOwner(owner);
    sdk.OnRewardedAdDisplayedEvent.RemoveOwner(owner);
    sdk.OnRewardedAdDisplayFailedEvent.RemoveOwner(owner);
    sdk.OnRewardedAdReceivedRewardEvent.RemoveOwner(owner);
    sdk.OnRewardedAdHiddenEvent.RemoveOwner(owner);
}

void MAXManager::ShowRewardedVideo(AnswerCallback rewardedFinished) {
    // A second request while a video plays (a tap on claim under it) would share the one
    // video's notifications and answer both; it is refused instead.
    if (rewarded_.active) {
        engine::Log::Warning("[OrvaneTamsa MAXManager] A rewarded video is already showing");
        if (rewardedFinished) rewardedFinished(false);
        return;
    }
    if (!IsRewardedVideoAvailable()) {
        if (rewardedFinished) rewardedFinished(false);
        return;
    }
    // The request is active and its handlers are in place before the ad is shown, so even a
    // notification raised inside ShowRewardedAd would find them.
    Begin(rewarded_, "Rewarded video", std::move(rewardedFinished));
    // The Request's address is the owner key, so Answer removes these handlers and leaves the
    // reload and impression handlers of `this` alone.
    Request* request = &rewarded_;
    sdk_->OnRewardedAdReceivedRewardEvent.Add(
        [this](const std::string&, const AdInfo&) { Answer(rewarded_, true); }, request);
    // Closing means false only if no reward came first. A 5 s video closed after 1 s answers
    // false; one watched to its end answers true on the reward, and this handler is gone before
    // the later closing.
    sdk_->OnRewardedAdHiddenEvent.Add(
        [this](const std::string&, const AdInfo&) { Answer(rewarded_, false); }, request);
    sdk_->OnRewardedAdDisplayFailedEvent.Add(
        [this](const std::string&, const std::string& error, const AdInfo&) {
            engine::Log::Error(error);
            Answer(rewarded_, false);
        },
        request);
    sdk_->ShowRewardedAd(Units().RewardedVideoId);
}

void MAXManager::ShowInterstitial(AnswerCallback onDone) {
    if (interstitial_.active) {
        engine::Log::Warning("[OrvaneTamsa MAXManager] An interstitial is already showing");
        if (onDone) onDone(false);
        return;
    }
    if (!IsInterstitialAvailable()) {
        engine::Log::Info("Interstitial is not ready");
        if (onDone) onDone(false);
        return;
    }
    Begin(interstitial_, "Interstitial", std::move(onDone));
    Request* request = &interstitial_;
    // An interstitial has no reward to earn, so closing it counts as success however long it was
    // on screen.
    sdk_->OnInterstitialHiddenEvent.Add(
        [this](const std::string&, const AdInfo&) { Answer(interstitial_, true); }, request);
    sdk_->OnInterstitialDisplayFailedEvent.Add(
        [this](const std::string&, const std::string&, const AdInfo&) {
            Answer(interstitial_, false);
        },
        request);
    sdk_->ShowInterstitial(Units().InterstitialId);
}

void MAXManager::ShowBanner(DoneCallback onDone) {
    if (!sdk_) return;
    // Queued before the service is asked, so an expansion raised inside the call would still reach
    // it. One expansion answers every waiting callback.
    bannerWaiting_.push_back(std::move(onDone));
    sdk_->ShowBanner(Units().BannerId);
    if (TamsaSDK::Advertisement::AdvertisementManager* shown = TamsaSDK::OrvaneSDK::Advertisement())
        shown->SetBannerDisplayed(true);
}

void MAXManager::HideBanner() {
    if (sdk_) sdk_->HideBanner(Units().BannerId);
}

bool MAXManager::IsRewardedVideoAvailable() {
    // False before Initialize, which also makes the two Show methods refuse before they touch a
    // null sdk_.
    return sdk_ && sdk_->IsRewardedAdReady(Units().RewardedVideoId);
}

bool MAXManager::IsInterstitialAvailable() {
    return sdk_ && sdk_->IsInterstitialReady(Units().InterstitialId);
}

void MAXManager::ShowTestSuite() {
    if (sdk_) sdk_->ShowMediationDebugger();
}

void MAXManager::Update() {
    for (Request* request : {&rewarded_, &interstitial_}) {
        // A request begun at 40 s is still awaited at 159 s and answered false from 160 s on. Only
        // the waiting ends; the ad itself is not closed.
        if (!request->active || RealSeconds() - request->since < kAnswerTimeoutSeconds) continue;
        engine::Log::WarningF(
            "[OrvaneTamsa MAXManager] {0} gave no answer in {1} s; answered False", request->what,
            kAnswerTimeoutSeconds);
        Answer(*request, false);
    }
}

}  // namespace Orvane::Internal::Advertisement
