// The mesh reader: any block is read or rejected, never read out of bounds.
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/core/Api.h"
#include "game/assembly/MeshSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogCapture quiet;
    try {
        (void)Velkor::MeshSerializer::ReadMesh(std::span<const std::uint8_t>(data, size));
    } catch (const Velkor::MeshDataEndError&) {
        // A promised section that the block does not hold: the documented outcome.
    }
    return 0;
}
