/*
 * Holds the table of scenes that can be started by name, and the rule for where their data goes.
 * Small helpers wrap register functions of different signatures into the one that SceneEntry
 * stores, and mark the entry as diagnostic. A caller finds an entry, lets its mark decide the data
 * folder, then calls its registration. The table is built on first use and stays constant, so
 * pointers to its entries hold until the program exits.
 */
#include "app/SceneList.h"

#include "engine/core/SceneManager.h"
#include "game/diagnostics/AdsShowcaseScene.h"
#include "game/diagnostics/EffectsScene.h"
#include "game/diagnostics/PipelineDemoScene.h"
#include "game/diagnostics/RenderDemoScene.h"
#include "game/diagnostics/UiGalleryScene.h"
#include "game/scene/GameScene.h"

namespace Velkor {

namespace {

using Assets = std::filesystem::path;

// For scenes that read no assets: the folder is accepted and dropped.
SceneEntry Diagnostic(std::function<void(engine::SceneManager&, int)> registration) {
    return {[registration](engine::SceneManager& s, int index, const Assets&) {
                registration(s, index);
            },
            true};
}

// The page is captured by value, because the entry is called after this function has returned.
SceneEntry GalleryPage(EGalleryPage page) {
    return Diagnostic(
        [page](engine::SceneManager& s, int index) { RegisterUiGalleryScene(s, index, page); });
}

// The simulated ads with the game's own ad settings; `start` is asked for at once.
SceneEntry AdsShowcase(EAdsShowcaseStart start) {
    return {[start](engine::SceneManager& s, int index, const Assets& assets) {
                RegisterAdsShowcaseScene(s, index, assets, start);
            },
            true};
}

}  // namespace

// A std::map is sorted by key, so a listing of the names is alphabetical, whatever the order
// below.
const std::map<std::string, SceneEntry>& SceneList::All() {
    static const std::map<std::string, SceneEntry> scenes = {
        {"game", {&RegisterGameScene, false}},
        {"render-demo", Diagnostic(&RegisterRenderDemoScene)},
        {"pipeline-demo", Diagnostic(&RegisterPipelineDemoScene)},
        {"effects",
         {[](engine::SceneManager& s, int index, const Assets& assets) {
              // This scene is handed its own subfolder, not the whole assets folder.
              RegisterEffectsScene(s, index, assets / "effects");
          },
          true}},
        {"ads", AdsShowcase(EAdsShowcaseStart::Nothing)},
        {"ads-video", AdsShowcase(EAdsShowcaseStart::Video)},
        {"ads-interstitial", AdsShowcase(EAdsShowcaseStart::Interstitial)},
        {"ads-banner", AdsShowcase(EAdsShowcaseStart::Banner)},
        {"ui-gallery",
         Diagnostic([](engine::SceneManager& s, int index) { RegisterUiGalleryScene(s, index); })},
        {"ui-gallery-drawing", GalleryPage(EGalleryPage::Drawing)},
        {"ui-gallery-game", GalleryPage(EGalleryPage::Game)},
        {"ui-gallery-result", GalleryPage(EGalleryPage::Result)},
        {"ui-gallery-shop", GalleryPage(EGalleryPage::Shop)},
        {"ui-gallery-widgets", GalleryPage(EGalleryPage::Widgets)},
        {"ui-gallery-settings", GalleryPage(EGalleryPage::Settings)},
    };
    return scenes;
}

// Names match exactly; the result is null for an unknown one and must be checked before use.
const SceneEntry* SceneList::Find(const std::string& name) {
    const auto& scenes = All();
    const auto it = scenes.find(name);
    return it == scenes.end() ? nullptr : &it->second;
}

std::filesystem::path SceneList::DataFolder(
    const SceneEntry& entry, const std::optional<std::filesystem::path>& asked,
    const std::function<std::filesystem::path()>& playersFolder) {
    // A folder asked for wins for diagnostic scenes too.
    if (asked) return *asked;
    // The player's folder comes as a function so that it is looked up just when needed: a
    // diagnostic scene does not call it.
    return entry.diagnostic ? std::filesystem::path() : playersFolder();
}

}  // namespace Velkor
