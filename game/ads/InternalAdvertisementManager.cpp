/*
 * Passes ad requests on to a provider that exists only when settings were given; without one, a
 * show request is answered at once. Rewarded videos and interstitials share
 * _lastInterstitialShowed: the answer to either stamps it, and WithinInterval reads it before the
 * next interstitial is passed on.
 */
#include "game/ads/InternalAdvertisementManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/ads/InternalAnalyticsManager.h"
#include "game/ads/OrvaneInternal.h"

namespace Orvane::Internal::Advertisement {

namespace {

constexpr const char* kNotPresent = "Advertisement configuration not present";
constexpr const char* kNoPresent = "Advertisement configuration no present";

}  // namespace

AdvertisementManager::AdvertisementManager(const GameInfos* settings,
                                           const OrvaneCustomConstants& constants, LocalClock now)
    : interstitialDelay_(constants.InterstitialDelay), now_(now ? std::move(now) : &LocalNow) {
    // Null settings leave the pointer empty, which is why each forwarding method tests it first.
    if (settings) _advertisement = std::make_unique<MAXManager>(*settings);
}

AdvertisementManager::LocalTime AdvertisementManager::LocalNow() {
    // The wall clock is read once per process, so the distance between two results comes from the
    // engine's time alone and a changed system clock does not disturb the interval. Without a
    // current engine the result stays at launch.
    static const LocalTime launch = std::chrono::system_clock::now();
    const double since =
        engine::Engine::HasCurrent() ? engine::Engine::Current().GetClock().UnscaledTime() : 0.0;
    return launch + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                        std::chrono::duration<double>(since));
}

void AdvertisementManager::Initialize() {
    if (!_advertisement) {
        engine::Log::Info(kNotPresent);
        return;
    }
    _advertisement->Initialize();
}

void AdvertisementManager::ShowRewardedVideo(AnswerCallback rewardedFinished) {
    if (!_advertisement) {
        if (rewardedFinished) rewardedFinished(false);
        engine::Log::Info(kNoPresent);
        return;
    }
    // The answer may come frames later, so the callback is moved into the lambda, and this manager
    // must still exist when it runs. The time is stamped whether or not the video was watched to
    // its end, and after the caller's callback has returned.
    _advertisement->ShowRewardedVideo([this, done = std::move(rewardedFinished)](bool watched) {
        if (done) done(watched);
        _lastInterstitialShowed = now_();
    });
}

bool AdvertisementManager::WithinInterval() const {
    // Before any ad the earliest moment stands: the first request after launch always passes
    // (and "now minus the earliest moment" would not fit the clock's type).
    if (_lastInterstitialShowed == LocalTime::min()) return false;
    const std::chrono::duration<double> since = now_() - _lastInterstitialShowed;
    // With a delay of 30, a request 29.9 seconds after the stamp is held back and one at 30.0
    // passes.
    return since.count() < static_cast<double>(interstitialDelay_);
}

void AdvertisementManager::ShowInterstitial(AnswerCallback onDone) {
    if (!_advertisement) {
        if (onDone) onDone(false);
        engine::Log::Info(kNotPresent);
        return;
    }
    if (WithinInterval()) {
        // A request held back is answered without touching the stamp, so asking repeatedly does
        // not lengthen the wait.
        if (onDone) onDone(false);
        return;
    }
    _advertisement->ShowInterstitial([this, done = std::move(onDone)](bool shown) {
        if (done) done(shown);
        _lastInterstitialShowed = now_();
    });
}

void AdvertisementManager::ShowBanner(DoneCallback onDone) {
    if (!_advertisement) {
        // The completion runs even though no banner appears, so a caller waiting for it can go on;
        // the callback has no argument to tell the difference.
        if (onDone) onDone();
        engine::Log::Info(kNotPresent);
        return;
    }
    // The provider reports the banner's impression with its fill's fields once it is up.
    _advertisement->ShowBanner(std::move(onDone));
}

void AdvertisementManager::HideBanner() {
    if (!_advertisement) {
        engine::Log::Info(kNotPresent);
        return;
    }
    _advertisement->HideBanner();
}

bool AdvertisementManager::IsRewardedVideoAvailable() {
    if (!_advertisement) {
        engine::Log::Info(kNotPresent);
        return false;
    }
    return _advertisement->IsRewardedVideoAvailable();
}

bool AdvertisementManager::IsInterstitialAvailable() {
    if (!_advertisement) {
        engine::Log::Info(kNotPresent);
        return false;
    }
    return _advertisement->IsInterstitialAvailable();
}

void AdvertisementManager::ShowTestSuite() {
    if (!_advertisement) {
        engine::Log::Info(kNoPresent);
        return;
    }
    _advertisement->ShowTestSuite();
}

void AdvertisementManager::Update() {
    // Runs every frame, so a missing provider is passed over silently here instead of being
    // logged.
    if (_advertisement) _advertisement->Update();
}

}  // namespace Orvane::Internal::Advertisement
