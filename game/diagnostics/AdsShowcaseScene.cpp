/*
 * Registers a scene with one canvas that holds the ad buttons and their answers. Registration
 * loads the ad settings once, and the registered lambda passes them to Build, which lays out the
 * widgets, hands them to the showcase component and finally adds the ad layer from the same
 * settings.
 */
#include "game/diagnostics/AdsShowcaseScene.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/diagnostics/AdsShowcaseComponent.h"
#include "game/scene/AdsBuilder.h"
#include "game/scene/UiKit.h"

namespace Velkor {

namespace {

using namespace Screens;

void Build(const AdsData& data, EAdsShowcaseStart start) {
    engine::GameObject* canvasGo = engine::GameObject::Create("Canvas");
    canvasGo->AddComponent<engine::ui::Canvas>();
    engine::Transform* canvas = &canvasGo->transform();
    AddImage(Fill("Background", canvas), SpriteFactory::RoundedRect(2), P::kPanelTint);
    AddText(Place("Title", canvas, kTop, kTop, {0, -120}, {1000, 160}), "Ads", 110, P::kInk,
            Anchor::MiddleCenter, true);
    auto* showcase = canvasGo->AddComponent<AdsShowcaseComponent>();
    // The component's Start uses the three buttons without testing them, so they have to be
    // assigned here, before it runs.
    showcase->start = start;
    // The buttons are 170 high and step down by 220 (-360, -580, -800), which leaves gaps of 50;
    // the answers panel takes the next step at -1020.
    showcase->videoButton = ChunkyButton("Video", canvas, kTop, kTop, {0, -360}, {760, 170},
                                         P::kGreen, P::kGreenEdge, "Rewarded video", 64);
    showcase->interstitialButton =
        ChunkyButton("Interstitial", canvas, kTop, kTop, {0, -580}, {760, 170}, P::kBlue,
                     P::kBlueEdge, "Interstitial", 64);
    showcase->bannerButton = ChunkyButton("Banner", canvas, kTop, kTop, {0, -800}, {760, 170},
                                          P::kPurple, P::kPurpleEdge, "Banner", 64);
    RectTransform* log = Panel("Answers", canvas, kTop, kTop, {0, -1020}, {900, 640}, P::kPanel);
    showcase->answers = AddText(Fill("Text", T(log), 40), "", 48, P::kInk, Anchor::UpperCenter);
    AdsBuilder::Build(data);
}

}  // namespace

void RegisterAdsShowcaseScene(engine::SceneManager& scenes, int buildIndex,
                              const std::filesystem::path& assetsFolder, EAdsShowcaseStart start) {
    // Shared with the lambda, since the settings must outlive this call and serve each later
    // build.
    auto data = std::make_shared<const AdsData>(AdsData::Load(assetsFolder));
    scenes.Register(buildIndex, [data, start](engine::Scene&) { Build(*data, start); });
}

}  // namespace Velkor
