#pragma once

#include <filesystem>

#include "game/diagnostics/AdsShowcaseComponent.h"

namespace engine {
class SceneManager;
}

namespace Velkor {

/// Registers under `buildIndex` a scene that shows the simulated ads: buttons that ask for a
/// rewarded video, an interstitial and the banner, and the answers they got. The ad layer is the
/// game's own, with the settings of `assetsFolder`. `start` is asked for as soon as it can be
/// (for screenshots of the ads on screen).
void RegisterAdsShowcaseScene(engine::SceneManager& scenes, int buildIndex,
                              const std::filesystem::path& assetsFolder, EAdsShowcaseStart start);

}  // namespace Velkor
