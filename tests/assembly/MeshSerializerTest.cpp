/*
 * Checks that a mesh written to a block of bytes reads back the same, and that malformed blocks
 * are turned down. Small helpers put blocks together by hand, a 12-byte header followed by the
 * data, so the reader is tested without relying on the writer. Reading is a plain call, but
 * writing is spread over engine frames, so those tests create an Engine and step it until the
 * shared result says it is complete. The log is captured as well, because the reason for a refusal
 * is reported there.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "engine/core/Api.h"
#include "game/assembly/MeshSerializer.h"

using Velkor::MeshSerializer;
using Block = MeshSerializer::Block;

namespace {

// Writes the lowest byte first, so 65535 becomes FF FF 00 00. The cast to unsigned lets negative
// counts such as -1 go through the shift as four FF bytes.
void PutInt(Block& b, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
// Stores the bit pattern of the float, not its rounded value.
void PutFloat(Block& b, float f) { PutInt(b, std::bit_cast<std::int32_t>(f)); }

// The order is vertex count, triangle count, format. The format is a set of bits: 1 for positions,
// which is required, and 8 for texture coordinates, with 15 meaning all four sections.
Block Header(std::int32_t v, std::int32_t t, std::int32_t f) {
    Block b;
    PutInt(b, v);
    PutInt(b, t);
    PutInt(b, f);
    return b;
}

// Runs frames until the write completes (it pauses one frame per section).
std::shared_ptr<MeshSerializer::WriteResult> WriteAndWait(
    engine::Engine& e, std::shared_ptr<const engine::Mesh> mesh) {
    auto result = MeshSerializer::WriteMesh(std::move(mesh));
    // The cap of 60 frames lets a write that never completes fail an assertion instead of hanging
    // the run.
    for (int i = 0; i < 60 && !result->completed; ++i) e.Frame();
    return result;
}

}  // namespace

TEST(MeshSerializer, RejectsShortBlocksAndBadHeaders) {
    struct Case {
        Block bytes;
        const char* message;
    };
    // Eleven bytes are one short of a header. Formats 0 and 16 fall outside 1 to 15, while 2 and
    // 14 are inside but lack the bit for positions.
    const Case cases[] = {
        {Block(11, 0), "Invalid mesh file!"},
        {Block{}, "Invalid mesh file!"},
        {Header(-1, 0, 1), "Invalid vertex count in the mesh data!"},
        {Header(65536, 0, 1), "Invalid vertex count in the mesh data!"},
        {Header(0, -1, 1), "Invalid triangle count in the mesh data!"},
        {Header(0, 65536, 1), "Invalid triangle count in the mesh data!"},
        {Header(0, 0, 0), "Invalid vertex format in the mesh data!"},
        {Header(0, 0, 16), "Invalid vertex format in the mesh data!"},
        {Header(0, 0, 2), "Invalid vertex format in the mesh data!"},
        {Header(0, 0, 14), "Invalid vertex format in the mesh data!"},
        // The vertex count is checked before the format.
        {Header(70000, 0, 0), "Invalid vertex count in the mesh data!"},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        EXPECT_EQ(MeshSerializer::ReadMesh(c.bytes), nullptr) << c.message;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Info, c.message)) << c.message;
        // A block too short for a header logs only the refusal; otherwise the header's values are
        // logged first, which makes two lines.
        EXPECT_EQ(log.Count(engine::LogLevel::Info), c.bytes.size() < 12 ? 1 : 2) << c.message;
    }
    engine::LogCapture log;
    EXPECT_EQ(MeshSerializer::ReadMesh(std::nullopt), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Invalid mesh file!"));
}

TEST(MeshSerializer, EmptyBlockGivesEmptyMeshAndLogsHeader) {
    engine::LogCapture log;
    auto mesh = MeshSerializer::ReadMesh(Header(0, 0, 1));
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 0);
    EXPECT_TRUE(mesh->Triangles().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Vert count: 0, tris count: 0, format: 1"));
}

TEST(MeshSerializer, AcceptsTheLargestVertexCount) {
    // 65535 is the last count accepted, as 65536 is refused in the table above.
    Block b = Header(65535, 1, 1);
    for (int i = 0; i < 65535; ++i) {
        PutFloat(b, static_cast<float>(i));
        PutFloat(b, 0.5f);
        PutFloat(b, -1.0f);
    }
    // The last vertex has index 65534, which would turn into -2 if it were ever held in a signed
    // 16-bit number.
    for (int i : {0, 1, 65534}) PutInt(b, i);
    engine::LogCapture log;
    auto mesh = MeshSerializer::ReadMesh(b);
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->VertexCount(), 65535);
    EXPECT_EQ(mesh->Vertices()[65534], glm::vec3(65534.0f, 0.5f, -1.0f));
    EXPECT_EQ(mesh->Triangles(), (std::vector<int>{0, 1, 65534}));
}

TEST(MeshSerializer, TruncatedBlockThrowsEndOfData) {
    // The header promises two vertices, 24 bytes, but only 4 bytes follow. Running out of data
    // throws, unlike a bad header, which gives a null mesh.
    Block b = Header(2, 0, 1);
    PutFloat(b, 1.0f);
    engine::LogCapture log;
    EXPECT_THROW((void)MeshSerializer::ReadMesh(b), Velkor::MeshDataEndError);
}

// Guards against a corrupt block producing a mesh whose triangles reach past its vertices.
TEST(MeshSerializer, RejectsTriangleIndexOutsideTheVertices) {
    Block b = Header(1, 1, 1);
    for (int i = 0; i < 3; ++i) PutFloat(b, 0.0f);
    // With a single vertex, 0 is the only valid index, so the 5 must sink the whole mesh.
    for (int i : {0, 0, 5}) PutInt(b, i);
    engine::LogCapture log;
    EXPECT_EQ(MeshSerializer::ReadMesh(b), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Invalid triangle index in the mesh data!"));
}

TEST(MeshSerializer, PositionsAndUvWriteFormatNineAndReadBack) {
    engine::Engine e;
    auto mesh = std::make_shared<engine::Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0.25f}});
    mesh->SetUv({{0, 0}, {1, 0}, {0, 1}});
    mesh->SetTriangles({0, 2, 1});
    engine::LogCapture log;
    auto result = WriteAndWait(e, mesh);
    ASSERT_TRUE(result->completed);
    ASSERT_TRUE(result->block.has_value());
    const Block& b = *result->block;
    // Header 12, positions 36, texture coordinates 24 and one triangle of three 4-byte indices 12,
    // which makes 84 bytes.
    ASSERT_EQ(b.size(), 12u + 3 * 12 + 3 * 8 + 12);
    std::int32_t header[3];
    std::memcpy(header, b.data(), 12);
    EXPECT_EQ(header[0], 3);
    EXPECT_EQ(header[1], 1);
    // 9 is 1 for positions plus 8 for texture coordinates; the sections left out read back as
    // empty lists.
    EXPECT_EQ(header[2], 9);
    EXPECT_EQ(log.Texts(engine::LogLevel::Warning),
              (std::vector<std::string>{"Binary write started", "Binary write ended"}));

    auto back = MeshSerializer::ReadMesh(b);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Vertices(), mesh->Vertices());
    EXPECT_EQ(back->Uv(), mesh->Uv());
    EXPECT_TRUE(back->Normals().empty());
    EXPECT_TRUE(back->Tangents().empty());
    EXPECT_EQ(back->Triangles(), mesh->Triangles());
}

TEST(MeshSerializer, EverySectionRoundTripsAndWriteIsAsynchronous) {
    engine::Engine e;
    auto mesh = engine::Mesh::CreateBox();
    engine::LogCapture log;
    bool called = false;
    auto result = MeshSerializer::WriteMesh(mesh);
    // The callback can be set after WriteMesh has returned only because the write does nothing
    // before its first pause.
    result->onCompleted = [&called](const MeshSerializer::WriteResult&) { called = true; };
    EXPECT_FALSE(result->completed);  // nothing is written before the first pause
    EXPECT_TRUE(log.Texts(engine::LogLevel::Warning).empty());
    for (int i = 0; i < 60 && !result->completed; ++i) e.Frame();
    ASSERT_TRUE(called);
    ASSERT_TRUE(result->block.has_value());
    // Byte 8 is the lowest byte of the third header number, the format.
    EXPECT_EQ((*result->block)[8], 15);
    auto back = MeshSerializer::ReadMesh(*result->block);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->Vertices(), mesh->Vertices());
    EXPECT_EQ(back->Normals(), mesh->Normals());
    EXPECT_EQ(back->Tangents(), mesh->Tangents());
    EXPECT_EQ(back->Uv(), mesh->Uv());
    EXPECT_EQ(back->Triangles(), mesh->Triangles());
}

TEST(MeshSerializer, NoMeshGivesNoBlock) {
    engine::Engine e;
    engine::LogCapture log;
    // A null mesh still completes the result, with neither block nor error, so a caller waiting
    // for completion is not left hanging.
    auto result = WriteAndWait(e, nullptr);
    EXPECT_TRUE(result->completed);
    EXPECT_FALSE(result->block.has_value());
    EXPECT_FALSE(result->error);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No mesh given!"));
}
