#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

/// Axis-aligned box in local space.
struct Bounds {
    glm::vec3 center{0.0f};
    glm::vec3 extents{0.0f};
};

/// A triangle mesh kept on the CPU: positions, optional normals, tangents and one set of texture
/// coordinates (each either empty or one per vertex), and a list of triangle indices. The GPU copy
/// is made by the renderer when it is drawn and refreshed whenever Version() changes. Meshes are
/// shared through std::shared_ptr; none of this needs a GL context.
class Mesh {
public:
    Mesh();
    /// A copy is a new mesh for the renderer (its own Id()).
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh& other);

    /// Unique for the life of the process (the renderer's cache key).
    std::uint64_t Id() const { return id_; }
    /// Bumped by every change.
    std::uint64_t Version() const { return version_; }

    const std::vector<glm::vec3>& Vertices() const { return vertices_; }
    const std::vector<glm::vec3>& Normals() const { return normals_; }
    const std::vector<glm::vec4>& Tangents() const { return tangents_; }
    const std::vector<glm::vec2>& Uv() const { return uv_; }
    const std::vector<int>& Triangles() const { return triangles_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }

    /// Replaces the positions; per-vertex sections of another length are dropped, and so are
    /// triangles that no longer fit.
    void SetVertices(std::vector<glm::vec3> vertices);
    /// Each of these takes an empty list or exactly one entry per vertex; false (nothing changed)
    /// otherwise.
    bool SetNormals(std::vector<glm::vec3> normals);
    bool SetTangents(std::vector<glm::vec4> tangents);
    bool SetUv(std::vector<glm::vec2> uv);
    /// Takes a multiple of three indices, each in 0 .. VertexCount()-1; false (nothing changed)
    /// otherwise.
    bool SetTriangles(std::vector<int> triangles);
    void Clear();

    /// A coarser copy to draw instead while the mesh covers fewer than `maxPixels` pixels across
    /// the screen; the renderer takes the coarsest whose limit is still above the size.
    struct Lod {
        float maxPixels;
        std::shared_ptr<const Mesh> mesh;
    };
    const std::vector<Lod>& Lods() const { return lods_; }
    void SetLods(std::vector<Lod> lods) { lods_ = std::move(lods); }
    /// The mesh to draw at `pixels` across: this one or one of its coarser copies.
    const Mesh& ForScreenSize(float pixels) const;

    /// Smooth normals from the triangles (area-weighted).
    void RecalculateNormals();
    /// The box around every vertex (worked out again only after a change).
    Bounds GetBounds() const;
    /// True for a ball from CreateSphere (or a copy of one) that has not been changed since: the
    /// renderer may then draw it as a perfect sphere of diameter 1 instead of its triangles.
    bool IsSphere() const { return sphereVersion_ == version_; }

    // Meshes built in code, centred on the origin, sized like the unit primitives of the game's
    // scenes (sphere of diameter 1, box of side 1, cylinder and capsule of height 2, quad of side 1
    // facing -z so that a camera at negative z sees its front).
    /// Balls come with coarser copies for when they are small on screen.
    static std::shared_ptr<Mesh> CreateSphere(int slices = 20, int stacks = 14);
    static std::shared_ptr<Mesh> CreateBox();
    static std::shared_ptr<Mesh> CreateCylinder(int slices = 24);
    static std::shared_ptr<Mesh> CreateCapsule(int slices = 24, int capStacks = 8);
    static std::shared_ptr<Mesh> CreateQuad();

private:
    void Touch() { ++version_; }

    std::uint64_t id_;
    std::uint64_t version_ = 1;
    std::vector<glm::vec3> vertices_;
    std::vector<glm::vec3> normals_;
    std::vector<glm::vec4> tangents_;
    std::vector<glm::vec2> uv_;
    std::vector<int> triangles_;
    std::vector<Lod> lods_;
    std::uint64_t sphereVersion_ = 0;  // Version() while this is an unchanged ball
    mutable Bounds bounds_;
    mutable std::uint64_t boundsVersion_ = 0;  // Version() the bounds were worked out for
};

}  // namespace engine
