#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "engine/render/Mesh.h"

namespace Velkor {

/// Thrown by ReadMesh when a block that passed validation ends before its last section.
class MeshDataEndError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Turns a triangle mesh into a compact little-endian byte block and back. Block layout: vertex
/// count, triangle count and format bits (1 positions, 2 normals, 4 tangents, 8 texture
/// coordinates) as 32-bit ints, then the sections present in that order, without padding.
class MeshSerializer {
public:
    using Block = std::vector<std::uint8_t>;

    /// The outcome of a write, filled in on the main thread when the write ends.
    struct WriteResult {
        bool completed = false;
        std::optional<Block> block;  // none when no mesh was given or the write failed
        std::exception_ptr error;    // set when the write failed
        std::function<void(const WriteResult&)> onCompleted;  // called once, when completed
    };

    /// Starts writing `mesh` on the main thread, pausing 1 ms between sections; the result is
    /// shared with the caller and completes within a few frames of the running engine.
    static std::shared_ptr<WriteResult> WriteMesh(std::shared_ptr<const engine::Mesh> mesh);
    /// A new mesh read from `bytes`, or null when the block is rejected (the reason is logged).
    /// Throws MeshDataEndError when a valid header promises more data than the block holds.
    [[nodiscard]] static std::shared_ptr<engine::Mesh> ReadMesh(
        std::optional<std::span<const std::uint8_t>> bytes);
    [[nodiscard]] static std::shared_ptr<engine::Mesh> ReadMesh(const Block& bytes) {
        return ReadMesh(std::span<const std::uint8_t>(bytes));
    }

    static constexpr int kFormatPositions = 1;
    static constexpr int kFormatNormals = 2;
    static constexpr int kFormatTangents = 4;
    static constexpr int kFormatUv = 8;
    static constexpr int kMaxCount = 65535;
};

}  // namespace Velkor
