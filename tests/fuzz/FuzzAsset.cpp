// The asset loader for one kind of asset (FUZZ_ASSET_KIND, set by the build): any file text
// loads or is refused with an error naming the file, never a fault or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AssetKinds.h"
#include "engine/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzz::AssetKind& kind = fuzz::FindAssetKind(FUZZ_ASSET_KIND);
    engine::LogCapture quiet;
    kind.load(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
