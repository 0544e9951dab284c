/*
 * Converts a mesh to a byte block and back. WriteMesh starts a coroutine that copies the mesh
 * data, writes header and sections through BlockWriter with pauses between them, and fills a
 * result shared with the caller. ReadMesh checks the header, then reads the sections through
 * BlockReader. Nothing in the block marks where a section begins, so both sides must keep the same
 * order and the same format bits. A rejected block gives null, while one that ends too early
 * throws.
 */
#include "game/assembly/MeshSerializer.h"

#include <bit>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Task.h"

namespace Velkor {

namespace {

static_assert(sizeof(float) == 4 && sizeof(int) == 4, "the block stores 32-bit floats and ints");

// Appends little-endian 32-bit words.
class BlockWriter {
public:
    void Int(std::int32_t v) { Word(static_cast<std::uint32_t>(v)); }
    void Float(float v) { Word(std::bit_cast<std::uint32_t>(v)); }
    /// Every component of every vector, in order.
    template <glm::length_t N>
    void Vectors(const std::vector<glm::vec<N, float>>& list) {
        for (const auto& v : list)
            for (glm::length_t i = 0; i < N; ++i) Float(v[i]);
    }
    MeshSerializer::Block Take() { return std::move(bytes_); }

private:
    // Shifting puts the low byte first whatever the machine's own byte order: 0x01020304 is stored
    // as 04 03 02 01.
    void Word(std::uint32_t w) {
        for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<std::uint8_t>(w >> (8 * i)));
    }
    MeshSerializer::Block bytes_;
};

// Reads little-endian 32-bit words; running past the end throws.
class BlockReader {
public:
    explicit BlockReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    std::int32_t Int() { return static_cast<std::int32_t>(Word()); }
    float Float() { return std::bit_cast<float>(Word()); }
    /// Fills `count` vectors, component by component.
    template <glm::length_t N>
    void Vectors(std::vector<glm::vec<N, float>>& list, size_t count) {
        list.resize(count);
        for (auto& v : list)
            for (glm::length_t i = 0; i < N; ++i) v[i] = Float();
    }

private:
    std::uint32_t Word() {
        // `pos_` moves only after this check has passed, so it never exceeds the size and the
        // unsigned subtraction cannot wrap.
        if (bytes_.size() - pos_ < 4)
            throw MeshDataEndError("Unable to read beyond the end of the stream.");
        std::uint32_t w = 0;
        // Each byte is widened to unsigned before the shift; as a promoted int, a top byte of 128
        // or more would be shifted into the sign bit.
        for (int i = 0; i < 4; ++i)
            w |= static_cast<std::uint32_t>(bytes_[pos_ + static_cast<size_t>(i)]) << (8 * i);
        pos_ += 4;
        return w;
    }
    std::span<const std::uint8_t> bytes_;
    size_t pos_ = 0;
};

// The mesh's arrays, copied in one go before the later pauses, so a mesh changed meanwhile cannot
// mix old and new data in one block.
struct MeshSnapshot {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> uv;
    std::vector<int> indices;
};

// Both pointers are taken by value, so the coroutine keeps the mesh and the result alive across
// its pauses even if the caller drops them.
engine::Task RunWrite(std::shared_ptr<const engine::Mesh> mesh,
                      std::shared_ptr<MeshSerializer::WriteResult> result) {
    // Runs last, so whoever sees `completed` also finds the block or the error in place.
    auto finish = [&result] {
        result->completed = true;
        if (result->onCompleted) result->onCompleted(*result);
    };
    // A missing mesh completes with neither block nor error, which tells it apart from a failed
    // write.
    if (!mesh) {
        engine::Log::Info("No mesh given!");
        finish();
        co_return;
    }
    try {
        co_await engine::DelayMs(1);
        engine::Log::Warning("Binary write started");
        MeshSnapshot m{mesh->Vertices(), mesh->Normals(), mesh->Tangents(), mesh->Uv(),
                       mesh->Triangles()};
        // The position bit is set even for an empty mesh, because ReadMesh rejects a format
        // without it. Positions, normals and texture coordinates give 1 + 2 + 8 = 11.
        int format = MeshSerializer::kFormatPositions;
        if (!m.normals.empty()) format += MeshSerializer::kFormatNormals;
        if (!m.tangents.empty()) format += MeshSerializer::kFormatTangents;
        if (!m.uv.empty()) format += MeshSerializer::kFormatUv;
        BlockWriter w;
        w.Int(static_cast<std::int32_t>(m.positions.size()));
        w.Int(static_cast<std::int32_t>(m.indices.size() / 3));
        w.Int(format);
        co_await engine::DelayMs(1);
        w.Vectors(m.positions);
        co_await engine::DelayMs(1);
        w.Vectors(m.normals);
        co_await engine::DelayMs(1);
        w.Vectors(m.tangents);
        co_await engine::DelayMs(1);
        w.Vectors(m.uv);
        co_await engine::DelayMs(1);
        // Only whole triangles: the header counts indices / 3.
        const size_t indexCount = m.indices.size() / 3 * 3;
        for (size_t i = 0; i < indexCount; ++i) w.Int(m.indices[i]);
        MeshSerializer::Block block = w.Take();
        co_await engine::DelayMs(1);
        engine::Log::Warning("Binary write ended");
        // Handed over only after every section is written, so a failed write leaves no partial
        // block.
        result->block = std::move(block);
    } catch (...) {
        result->error = std::current_exception();
    }
    // Outside the try block, so an exception from the callback is not recorded as a write error.
    finish();
}

}  // namespace

std::shared_ptr<MeshSerializer::WriteResult> MeshSerializer::WriteMesh(
    std::shared_ptr<const engine::Mesh> mesh) {
    auto result = std::make_shared<WriteResult>();
    RunWrite(std::move(mesh), result);
    return result;
}

std::shared_ptr<engine::Mesh> MeshSerializer::ReadMesh(
    std::optional<std::span<const std::uint8_t>> bytes) {
    // The header is three 4-byte ints; with 12 bytes present, reading it cannot run past the end.
    if (!bytes || bytes->size() < 12) {
        engine::Log::Info("Invalid mesh file!");
        return nullptr;
    }
    BlockReader r(*bytes);
    const std::int32_t vertexCount = r.Int();
    const std::int32_t triangleCount = r.Int();
    const std::int32_t format = r.Int();
    engine::Log::InfoF("Vert count: {0}, tris count: {1}, format: {2}", vertexCount, triangleCount,
                       format);
    // Both counts are checked before they size any vector, so a corrupt header cannot request a
    // negative or huge allocation.
    if (vertexCount < 0 || vertexCount > kMaxCount) {
        engine::Log::Info("Invalid vertex count in the mesh data!");
        return nullptr;
    }
    if (triangleCount < 0 || triangleCount > kMaxCount) {
        engine::Log::Info("Invalid triangle count in the mesh data!");
        return nullptr;
    }
    // The four bits add up to 15. A format of 6 is in range but lacks positions, so it is rejected
    // too.
    if (format < 1 || format > 15 || (format & kFormatPositions) == 0) {
        engine::Log::Info("Invalid vertex format in the mesh data!");
        return nullptr;
    }
    const auto v = static_cast<size_t>(vertexCount);
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec4> tangents;
    std::vector<glm::vec2> uv;
    // A section whose bit is clear is skipped and its vector stays empty. Bytes after the last
    // index are ignored.
    r.Vectors(positions, v);
    if (format & kFormatNormals) r.Vectors(normals, v);
    if (format & kFormatTangents) r.Vectors(tangents, v);
    if (format & kFormatUv) r.Vectors(uv, v);
    std::vector<int> indices(static_cast<size_t>(triangleCount) * 3);
    for (int& i : indices) i = r.Int();

    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetNormals(std::move(normals));
    mesh->SetTangents(std::move(tangents));
    mesh->SetUv(std::move(uv));
    // A triangle naming a vertex the block does not hold would be drawn from outside the
    // vertex buffer; such a block is corrupt.
    if (!mesh->SetTriangles(std::move(indices))) {
        engine::Log::Info("Invalid triangle index in the mesh data!");
        return nullptr;
    }
    return mesh;
}

}  // namespace Velkor
