#include "engine/platform/WebPage.h"

#if defined(__EMSCRIPTEN__)
#include <sys/stat.h>

#include <cstdint>
#include <string>

#include <emscripten.h>

#include "engine/platform/AppLifecycle.h"
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
namespace {
// What the folder's files were at the last sync: a replaced file has a new inode.
std::uint64_t FolderStamp() {
    std::uint64_t stamp = 0;
    for (const char* name : {"prefs.json", "analytics.jsonl"}) {
        struct stat info {};
        const std::string path = std::string(WebPage::kSaveFolder) + "/" + name;
        if (::stat(path.c_str(), &info) == 0) {
            stamp = stamp * 1000003u + static_cast<std::uint64_t>(info.st_ino) * 31u +
                    static_cast<std::uint64_t>(info.st_size);
        }
    }
    return stamp;
}

std::uint64_t g_syncedStamp = 0;
}  // namespace

extern "C" void game_web_library();  // web/library.js

void WebPage::Start() { game_web_library(); }

void WebPage::KeepSaves() {
    const std::uint64_t stamp = FolderStamp();
    if (stamp == g_syncedStamp) return;
    g_syncedStamp = stamp;
    // The page's writer queues a sync that asks while another is running.
    EM_ASM({
        if (Module.gameKeepSaves) Module.gameKeepSaves();
    });
}
#else
void WebPage::KeepSaves() {}
void WebPage::Start() {}
#endif

}  // namespace engine

#if defined(__EMSCRIPTEN__)
/// Called by the page when it is hidden or closed (a phone's home button, a closed tab): the
/// game's pause saves, and the save goes to the browser's storage before the page may be gone.
extern "C" EMSCRIPTEN_KEEPALIVE void game_page_hidden() {
    engine::AppLifecycle::Pause();
    engine::WebPage::KeepSaves();
}
#endif
