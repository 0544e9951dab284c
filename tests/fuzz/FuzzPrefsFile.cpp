// The prefs store's file reader: any file text reads without a fault, and the values it keeps,
// written the way the store writes them, read back whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/PrefsFileReader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::PrefsFileContents contents =
        engine::PrefsFileReader::Read(std::string_view(reinterpret_cast<const char*>(data), size));
    if (contents.unreadable && !contents.values.empty()) std::abort();
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, value] : contents.values) doc[key] = value;
    const auto reread = engine::PrefsFileReader::Read(
        doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    if (reread.unreadable || !reread.droppedKeys.empty() || reread.values != contents.values)
        std::abort();  // kept values must survive the next write
    return 0;
}
