#pragma once

#include "engine/core/Transform.h"
#include "game/ads/AdOverlayComponent.h"

namespace Velkor::Screens {

/// The simulated ads on screen, built under the SDK's own canvas: the full-screen ad (hidden)
/// and the banner strip (hidden), wired to a new AdOverlayComponent on `canvas`'s object.
Orvane::AdOverlayComponent* BuildAdsOverlay(engine::Transform* canvas);

/// Registers the "BannerBackground" template: a plain strip along the bottom of the screen whose
/// height the advertisement manager sets; does nothing when it exists already.
void RegisterBannerBackgroundTemplate();

}  // namespace Velkor::Screens
