#pragma once

#include <optional>

namespace engine {
class SceneManager;
}

namespace Velkor {

/// The pages of the UI gallery, in the order of its tour; the settings page (the drawing page
/// with its settings panel open) is not on the tour.
enum class EGalleryPage { Drawing, Game, Result, Shop, Widgets, Settings };

/// Registers under `buildIndex` a scene built in code that shows the game's five screens with
/// placeholder content (and a sheet of every widget), run by the real state pipeline: the menu
/// and drawing screens first, then, every two seconds, the next page. With `hold` it shows only
/// that page. The buttons work: shop and close, start, retry.
void RegisterUiGalleryScene(engine::SceneManager& scenes, int buildIndex,
                            std::optional<EGalleryPage> hold = std::nullopt);

}  // namespace Velkor
