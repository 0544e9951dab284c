#pragma once

#include <filesystem>

namespace engine {

/// The browser page around the game: the player's data folder kept in the browser's storage
/// (IndexedDB, through emscripten's IDBFS, mounted and read by the page before the game starts)
/// and the page's own pause. Everything here does nothing outside the browser.
class WebPage {
public:
    /// The folder the page mounts on the browser's storage.
    static constexpr const char* kSaveFolder = "/save";
    /// Writes the data folder to the browser's storage when a file in it was replaced since the
    /// last call (every save replaces its file whole, so a save shows as a new file).
    static void KeepSaves();
    /// Once, before the first frame: brings in the page's JavaScript that SDL needs.
    static void Start();
};

}  // namespace engine
