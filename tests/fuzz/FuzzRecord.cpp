// Stored-record loader: any text under the save key loads (or takes the unreadable path) and
// never stops the game; a record once loaded saves and loads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Api.h"
#include "game/framework/PlayerData.h"
#include "game/framework/SaveExtension.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Engine* engine = new engine::Engine();  // memory-only prefs, kept for speed
    engine->GetPrefs().DeleteAll();  // texts kept aside by earlier inputs would pile up
    engine::LogCapture quiet;
    engine::Prefs::SetString("saveKey", std::string(reinterpret_cast<const char*>(data), size));
    const Velkor::PlayerData loaded = Velkor::SaveExtension::Load("saveKey", Velkor::PlayerData{});
    Velkor::SaveExtension::Save(loaded, "saveKey");
    const std::string saved = engine::Prefs::GetString("saveKey");
    const Velkor::PlayerData again = Velkor::SaveExtension::Load("saveKey", Velkor::PlayerData{});
    Velkor::SaveExtension::Save(again, "saveKey");
    if (engine::Prefs::GetString("saveKey") != saved) std::abort();  // a save that drifts
    return 0;
}
