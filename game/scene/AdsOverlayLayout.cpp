/*
 * Builds the simulated ads out of UI parts and stores pointers to the pieces that change in one
 * AdOverlayComponent. BuildAdsOverlay adds that component first, because both builders write into
 * it, then builds the banner and the full-screen ad in that order, so that the ad is drawn over
 * the banner. Both start switched off. The banner's background strip is separate: it is registered
 * as a template and not placed on the canvas here.
 */
#include "game/scene/AdsOverlayLayout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/ads/AdvertisementManager.h"
#include "game/scene/UiKit.h"

namespace Velkor::Screens {

namespace {

const glm::vec4 kAdBackdrop{0.03f, 0.04f, 0.1f, 1.0f};
const glm::vec4 kVideoFace{0.12f, 0.16f, 0.34f, 1.0f};
const glm::vec4 kVideoGlow{0.3f, 0.42f, 0.9f, 0.35f};
const glm::vec4 kBannerFace{0.98f, 0.97f, 0.92f, 1.0f};
const glm::vec4 kBannerStrip{0.12f, 0.13f, 0.2f, 1.0f};
constexpr float kBannerHeight = 130.0f;  // the banner itself, on its taller background strip

// The middle of the ad: a screen-like panel with the title, a play mark and the countdown.
void BuildVideoPanel(engine::Transform* ad, Orvane::AdOverlayComponent& overlay) {
    // Built before the face, so it is drawn behind it. Both have the same centre, and 980 by 1180
    // against 920 by 1120 leaves a rim of 30 units on each side.
    RectTransform* glow = Place("Glow", ad, kCentre, kCentre, {0, 120}, {980, 1180});
    AddImage(glow, SpriteFactory::RoundedRect(80), kVideoGlow);
    RectTransform* face =
        Panel("Screen", ad, kCentre, kCentre, {0, 120}, {920, 1120}, kVideoFace, 64);
    overlay.title = AddText(Place("Title", T(face), kTop, kTop, {0, -90}, {860, 180}), "Video", 130,
                            P::kWhite, Anchor::MiddleCenter, true);
    RectTransform* play = Place("Play", T(face), kCentre, kCentre, {0, 20}, {300, 300});
    AddImage(play, SpriteFactory::Circle(300), glm::vec4(1, 1, 1, 0.14f));
    IconImage(T(play), kCentre, kCentre, {12, 0}, 170,
              SpriteFactory::MakeIcon(SpriteFactory::Icon::Play, 170));
    RectTransform* timer = Place("Countdown", T(face), kBottom, kBottom, {0, 110}, {200, 200});
    AddImage(timer, SpriteFactory::Ring(200, 14), P::kGold);
    overlay.countdown = Label(T(timer), "5", 96, P::kWhite, true);
    // Sits on the ad, below the panel: the panel's lower edge is at 120 - 560 = -440, and the bar
    // spans -468 to -512.
    overlay.progress =
        BarSlider("Progress", ad, kCentre, kCentre, {0, -490}, {860, 44}, P::kGold, 0.0f);
    overlay.hint = AddText(Place("Hint", ad, kCentre, kCentre, {0, -580}, {960, 90}),
                           "Watch to the end for your reward", 46, glm::vec4(1, 1, 1, 0.8f),
                           Anchor::MiddleCenter);
}

void BuildFullScreenAd(engine::Transform* canvas, Orvane::AdOverlayComponent& overlay) {
    RectTransform* ad = Fill("Ad", canvas, -4.0f);  // past the screen's edges
    // Takes every pointer: nothing of the game under the ad can be pressed while it plays.
    // Sliced: a stretched plain square would fade towards its edges.
    AddImage(ad, SpriteFactory::RoundedRect(2), kAdBackdrop, true);
    RectTransform* tag = Place("AdTag", T(ad), kTopLeft, kTopLeft, {50, -60}, {130, 76});
    AddImage(tag, SpriteFactory::RoundedRect(20), P::kGold);
    Label(T(tag), "AD", 44, P::kInk, true)->SetEffect(Text::Effect::None);
    BuildVideoPanel(T(ad), overlay);
    overlay.closeButton = ChunkyButton("Close", T(ad), kTopRight, kTopRight, {-40, -40}, {300, 120},
                                       P::kRed, P::kRedEdge, "Close", 54);
    // The root holds the panel and the close button too, so switching this one object shows or
    // hides the whole ad.
    overlay.adRoot = ad->gameObject();
    ad->gameObject()->SetActive(false);
}

void BuildBanner(engine::Transform* canvas, Orvane::AdOverlayComponent& overlay) {
    RectTransform* banner =
        Place("Banner", canvas, kBottom, kBottom, {0, 10}, {1040, kBannerHeight});
    AddImage(banner, SpriteFactory::RoundedRect(24), kBannerFace);
    RectTransform* tag = Place("AdTag", T(banner), kLeft, kLeft, {24, 0}, {96, 60});
    AddImage(tag, SpriteFactory::RoundedRect(16), P::kGold);
    Label(T(tag), "AD", 34, P::kInk, true)->SetEffect(Text::Effect::None);
    // Measured from the banner's middle, the tag ends at -520 + 24 + 96 = -400 and the text box
    // starts at 40 - 380 = -340, so they stay 60 units apart.
    AddText(Place("Text", T(banner), kCentre, kCentre, {40, 0}, {760, 100}), "Simulated banner", 50,
            P::kInk, Anchor::MiddleCenter, true);
    overlay.banner = banner->gameObject();
    banner->gameObject()->SetActive(false);
}

}  // namespace

Orvane::AdOverlayComponent* BuildAdsOverlay(engine::Transform* canvas) {
    // It sits on the canvas's object, not under either root, so hiding an ad does not switch off
    // the component that holds the pointers.
    auto* overlay = canvas->gameObject()->AddComponent<Orvane::AdOverlayComponent>();
    BuildBanner(canvas, *overlay);
    BuildFullScreenAd(canvas, *overlay);
    return overlay;
}

void RegisterBannerBackgroundTemplate() {
    const char* name =
        Orvane::TamsaSDK::Advertisement::AdvertisementManager::kBannerBackgroundTemplate;
    if (engine::Resources::Load(name)) return;
    engine::GameObject* strip = engine::Resources::CreateTemplate(name);
    auto* rect = strip->AddComponent<RectTransform>();
    rect->SetAnchors(kBottomLeft, kBottomRight);
    // With the pivot on the bottom edge, a height set later grows the strip upwards from the
    // screen's edge.
    rect->SetPivot(kBottom);
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 0});  // full width; the height is BannerHeight
    AddImage(rect, SpriteFactory::RoundedRect(2), kBannerStrip);
}

}  // namespace Velkor::Screens
