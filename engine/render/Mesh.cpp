/*
 * Builds and edits triangle meshes on the CPU and picks a coarser copy for small sizes on screen.
 * The primitives fill vertex lists, turn their triangles to face along the normals and pass
 * everything to Assemble, which goes through the public setters. Positions must go in first,
 * because the other setters check their input against the vertex count. Changes to vertices,
 * attributes or triangles bump the version, while SetLods does not; the cached bounds and the
 * sphere mark hold only while the version stored with them is the current one.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine {

namespace {
// Atomic, so meshes built on different threads still get distinct ids.
std::atomic<std::uint64_t> g_nextMeshId{1};
constexpr float kPi = 3.14159265358979f;

// Front faces are clockwise on screen: with +x right and +y up, cross(b - a, c - a) points
// towards the viewer. Turns every triangle so that it faces along its vertices' normals.
void OrientAlongNormals(const std::vector<glm::vec3>& v, const std::vector<glm::vec3>& n,
                        std::vector<int>& tris) {
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const glm::vec3& a = v[static_cast<size_t>(tris[i])];
        const glm::vec3& b = v[static_cast<size_t>(tris[i + 1])];
        const glm::vec3& c = v[static_cast<size_t>(tris[i + 2])];
        glm::vec3 hint = n[static_cast<size_t>(tris[i])] + n[static_cast<size_t>(tris[i + 1])] +
                         n[static_cast<size_t>(tris[i + 2])];
        // A dot product of zero, as for a triangle without area, keeps the order. In CreateQuad,
        // triangle 0, 1, 2 has cross (0, 0, 1) and hint (0, 0, -3), a dot of -3, so it becomes 0,
        // 2, 1.
        if (glm::dot(glm::cross(b - a, c - a), hint) < 0.0f) std::swap(tris[i + 1], tris[i + 2]);
    }
}

// Tangents along +u, for normal-mapped shaders later; w = 1.
std::vector<glm::vec4> TangentsFromNormals(const std::vector<glm::vec3>& normals) {
    std::vector<glm::vec4> out;
    out.reserve(normals.size());
    for (const glm::vec3& n : normals) {
        glm::vec3 t = glm::cross(glm::vec3(0.0f, 1.0f, 0.0f), n);
        // A normal along +y or -y makes the cross product zero, which normalize would divide by,
        // so +x takes its place.
        if (glm::dot(t, t) < 1e-8f) t = glm::vec3(1.0f, 0.0f, 0.0f);
        out.emplace_back(glm::normalize(t), 1.0f);
    }
    return out;
}

// A mesh of the given vertices with tangents worked out from the normals.
std::shared_ptr<Mesh> Assemble(std::vector<glm::vec3> v, std::vector<glm::vec3> n,
                               std::vector<glm::vec2> uv, std::vector<int> t) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices(std::move(v));
    // Must read n before the next line moves it away.
    mesh->SetTangents(TangentsFromNormals(n));
    mesh->SetNormals(std::move(n));
    mesh->SetUv(std::move(uv));
    mesh->SetTriangles(std::move(t));
    return mesh;
}

// A lathe: rings of (radius, height) profile points turned about the y axis.
std::shared_ptr<Mesh> Lathe(const std::vector<glm::vec2>& profile,
                            const std::vector<glm::vec2>& profileNormals, int slices) {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    // The profile needs at least two points, because v divides by rings - 1. It follows the ring's
    // index, not its height.
    const int rings = static_cast<int>(profile.size());
    for (int r = 0; r < rings; ++r) {
        // Each ring has slices + 1 points: the last lies on the first but has u = 1 instead of 0,
        // so the texture does not run backwards across the final slice. Sphere(12, 8) thus has 9
        // rings of 13, or 117 vertices.
        for (int s = 0; s <= slices; ++s) {
            float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
            float ca = std::cos(a), sa = std::sin(a);
            const glm::vec2 p = profile[static_cast<size_t>(r)];
            const glm::vec2 pn = profileNormals[static_cast<size_t>(r)];
            v.emplace_back(p.x * ca, p.y, p.x * sa);
            n.push_back(glm::normalize(glm::vec3(pn.x * ca, pn.y, pn.x * sa)));
            uv.emplace_back(static_cast<float>(s) / static_cast<float>(slices),
                            static_cast<float>(r) / static_cast<float>(rings - 1));
        }
    }
    std::vector<int> t;
    const int row = slices + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (int s = 0; s < slices; ++s) {
            // i0 and i1 are neighbours on ring r, i2 and i3 the same slices on ring r + 1. With 12
            // slices, r = 1 and s = 2 give 15, 16, 28 and 29.
            int i0 = r * row + s, i1 = i0 + 1, i2 = i0 + row, i3 = i2 + 1;
            t.insert(t.end(), {i0, i2, i1, i1, i2, i3});
        }
    }
    OrientAlongNormals(v, n, t);
    return Assemble(std::move(v), std::move(n), std::move(uv), std::move(t));
}

// Adds a flat disc at height y facing `up` (+1 or -1) to the vertex lists.
void AddCap(float y, float up, int slices, std::vector<glm::vec3>& v, std::vector<glm::vec3>& n,
            std::vector<glm::vec2>& uv, std::vector<int>& t) {
    // Indices start from the vertices already in the list, so a cap can be appended to other
    // geometry.
    const int centre = static_cast<int>(v.size());
    v.emplace_back(0.0f, y, 0.0f);
    n.emplace_back(0.0f, up, 0.0f);
    uv.emplace_back(0.5f, 0.5f);
    for (int s = 0; s <= slices; ++s) {
        float a = 2.0f * kPi * static_cast<float>(s) / static_cast<float>(slices);
        v.emplace_back(0.5f * std::cos(a), y, 0.5f * std::sin(a));
        n.emplace_back(0.0f, up, 0.0f);
        uv.emplace_back(0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a));
    }
    // The fan faces -y whatever `up` is, so the caller has to run OrientAlongNormals afterwards,
    // which flips a top cap and leaves a bottom one.
    for (int s = 0; s < slices; ++s) t.insert(t.end(), {centre, centre + 1 + s, centre + 2 + s});
}
}  // namespace

Mesh::Mesh() : id_(g_nextMeshId.fetch_add(1)) {}

// The copy starts at version 1 whatever the source's version is, so a ball is marked with the
// copy's own version_, which is declared earlier and therefore already set. The bounds cache is
// not copied and fills on first use. The coarser copies are shared, not duplicated.
Mesh::Mesh(const Mesh& other)
    : id_(g_nextMeshId.fetch_add(1)),
      vertices_(other.vertices_),
      normals_(other.normals_),
      tangents_(other.tangents_),
      uv_(other.uv_),
      triangles_(other.triangles_),
      lods_(other.lods_),
      sphereVersion_(other.IsSphere() ? version_ : 0) {}

// Keeps this mesh's id; the new version is what tells the renderer that its GPU copy is out of
// date.
Mesh& Mesh::operator=(const Mesh& other) {
    if (this == &other) return *this;
    vertices_ = other.vertices_;
    normals_ = other.normals_;
    tangents_ = other.tangents_;
    uv_ = other.uv_;
    triangles_ = other.triangles_;
    lods_ = other.lods_;
    const bool sphere = other.IsSphere();
    Touch();
    // Has to follow Touch, or the mark would be one version behind and IsSphere() false.
    sphereVersion_ = sphere ? version_ : 0;
    return *this;
}

void Mesh::SetVertices(std::vector<glm::vec3> vertices) {
    vertices_ = std::move(vertices);
    // Attributes of matching length stay as they are even if the shape changed, so normals may
    // need RecalculateNormals afterwards.
    if (normals_.size() != vertices_.size()) normals_.clear();
    if (tangents_.size() != vertices_.size()) tangents_.clear();
    if (uv_.size() != vertices_.size()) uv_.clear();
    const int count = VertexCount();
    // One index out of range empties the whole list: cutting a quad to 3 vertices also loses the
    // triangle 0, 2, 1 that would still fit.
    if (std::any_of(triangles_.begin(), triangles_.end(),
                    [count](int i) { return i < 0 || i >= count; })) {
        triangles_.clear();
    }
    Touch();
}

namespace {
// Stores a per-vertex attribute: empty clears it, otherwise it needs one value per vertex.
template <class T>
bool StorePerVertex(std::vector<T>& slot, std::vector<T> values, size_t vertexCount) {
    if (!values.empty() && values.size() != vertexCount) return false;
    slot = std::move(values);
    return true;
}
}  // namespace

bool Mesh::SetNormals(std::vector<glm::vec3> normals) {
    // A refused list returns before Touch, so the version, and with it the cached bounds and
    // sphere mark, stays valid.
    if (!StorePerVertex(normals_, std::move(normals), vertices_.size())) return false;
    Touch();
    return true;
}

bool Mesh::SetTangents(std::vector<glm::vec4> tangents) {
    if (!StorePerVertex(tangents_, std::move(tangents), vertices_.size())) return false;
    Touch();
    return true;
}

bool Mesh::SetUv(std::vector<glm::vec2> uv) {
    if (!StorePerVertex(uv_, std::move(uv), vertices_.size())) return false;
    Touch();
    return true;
}

bool Mesh::SetTriangles(std::vector<int> triangles) {
    const int count = VertexCount();
    // Both checks come before the move, so a refused list leaves the old triangles in place. An
    // empty list passes and removes them.
    if (triangles.size() % 3 != 0) return false;
    if (std::any_of(triangles.begin(), triangles.end(),
                    [count](int i) { return i < 0 || i >= count; })) {
        return false;
    }
    triangles_ = std::move(triangles);
    Touch();
    return true;
}

void Mesh::Clear() {
    vertices_.clear();
    normals_.clear();
    tangents_.clear();
    uv_.clear();
    triangles_.clear();
    Touch();
}

void Mesh::RecalculateNormals() {
    std::vector<glm::vec3> n(vertices_.size(), glm::vec3(0.0f));
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        auto a = static_cast<size_t>(triangles_[i]), b = static_cast<size_t>(triangles_[i + 1]),
             c = static_cast<size_t>(triangles_[i + 2]);
        // Left unnormalised on purpose of the sum: its length is twice the triangle's area, so
        // larger faces weigh more. Its direction follows the winding.
        glm::vec3 face = glm::cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        n[a] += face;
        n[b] += face;
        n[c] += face;
    }
    for (glm::vec3& v : n) {
        float len = glm::length(v);
        // A vertex used by no triangle, or whose faces cancel out, has no direction; it gets -z
        // instead of a division by zero.
        v = len > 1e-12f ? v / len : glm::vec3(0.0f, 0.0f, -1.0f);
    }
    normals_ = std::move(n);
    Touch();
}

Bounds Mesh::GetBounds() const {
    // Versions start at 1 and boundsVersion_ at 0, so the first call always computes. A mesh
    // without vertices gets a zero box at the origin.
    if (boundsVersion_ == version_) return bounds_;
    bounds_ = {};
    if (!vertices_.empty()) {
        glm::vec3 lo = vertices_[0], hi = vertices_[0];
        for (const glm::vec3& v : vertices_) {
            lo = glm::min(lo, v);
            hi = glm::max(hi, v);
        }
        bounds_ = {(lo + hi) * 0.5f, (hi - lo) * 0.5f};
    }
    boundsVersion_ = version_;
    return bounds_;
}

namespace {
std::shared_ptr<Mesh> Sphere(int slices, int stacks) {
    std::vector<glm::vec2> profile, normals;
    for (int i = 0; i <= stacks; ++i) {
        // phi climbs from the bottom pole (-90 degrees) to the top one (90). p has length 1, so it
        // serves as the normal, and half of it as the point.
        float phi = kPi * static_cast<float>(i) / static_cast<float>(stacks) - kPi * 0.5f;
        glm::vec2 p(std::cos(phi), std::sin(phi));
        profile.push_back(0.5f * p);
        normals.push_back(p);
    }
    return Lathe(profile, normals, slices);
}
}  // namespace

std::shared_ptr<Mesh> Mesh::CreateSphere(int slices, int stacks) {
    auto mesh = Sphere(slices, stacks);
    // Small balls look the same with far fewer vertices, which software and phone GPUs feel.
    std::vector<Lod> lods;
    // A copy is added only when it has fewer slices and fewer stacks than the ball asked for. The
    // larger limit goes first, as ForScreenSize relies on that order.
    if (slices > 12 && stacks > 8) lods.push_back({100.0f, Sphere(12, 8)});
    if (slices > 8 && stacks > 6) lods.push_back({36.0f, Sphere(8, 6)});
    mesh->SetLods(std::move(lods));
    // Comes last because the setters used in building bump the version. The coarser copies are not
    // marked, so their own IsSphere() is false.
    mesh->sphereVersion_ = mesh->Version();
    return mesh;
}

const Mesh& Mesh::ForScreenSize(float pixels) const {
    const Mesh* chosen = this;
    for (const Lod& lod : lods_) {
        // Later matches replace earlier ones, so the limits must run from large to small. For a
        // default ball, 60 pixels picks the 12 by 8 copy, 30 the 8 by 6 one, and exactly 100 this
        // mesh.
        if (pixels < lod.maxPixels && lod.mesh) chosen = lod.mesh.get();
    }
    return *chosen;
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(int slices, int capStacks) {
    // Radius 0.5, total height 2: two hemispheres joined by a cylinder of height 1.
    std::vector<glm::vec2> profile, normals;
    for (int i = 0; i <= capStacks; ++i) {
        float phi =
            -kPi * 0.5f + kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capStacks);
        glm::vec2 p(std::cos(phi), std::sin(phi));
        profile.push_back(0.5f * p + glm::vec2(0.0f, -0.5f));
        normals.push_back(p);
    }
    // Both halves include their equator, at y = -0.5 and y = 0.5, and the strip Lathe puts between
    // those two rings is the cylinder.
    for (int i = 0; i <= capStacks; ++i) {
        float phi = kPi * 0.5f * static_cast<float>(i) / static_cast<float>(capStacks);
        glm::vec2 p(std::cos(phi), std::sin(phi));
        profile.push_back(0.5f * p + glm::vec2(0.0f, 0.5f));
        normals.push_back(p);
    }
    return Lathe(profile, normals, slices);
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(int slices) {
    auto side = Lathe({{0.5f, -1.0f}, {0.5f, 1.0f}}, {{1.0f, 0.0f}, {1.0f, 0.0f}}, slices);
    std::vector<glm::vec3> v = side->Vertices(), n = side->Normals();
    std::vector<glm::vec2> uv = side->Uv();
    std::vector<int> t = side->Triangles();
    std::vector<int> caps;
    AddCap(1.0f, 1.0f, slices, v, n, uv, caps);
    AddCap(-1.0f, -1.0f, slices, v, n, uv, caps);
    // Lathe has already turned the side, so only the caps are left. They have their own rim
    // vertices, whose flat normals keep the edge hard. With 24 slices the side takes 50 vertices,
    // so the cap centres are 50 and 76.
    OrientAlongNormals(v, n, caps);
    t.insert(t.end(), caps.begin(), caps.end());
    return Assemble(std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::CreateBox() {
    std::vector<glm::vec3> v, n;
    std::vector<glm::vec2> uv;
    std::vector<int> t;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            glm::vec3 normal = axes[axis] * sign;
            glm::vec3 u = axes[(axis + 1) % 3], w = axes[(axis + 2) % 3];
            const int base = static_cast<int>(v.size());
            for (int k = 0; k < 4; ++k) {
                // Bit 0 of k picks the end along u and bit 1 the end along w, so k = 3 is the
                // corner with uv (1, 1). Each face has its own four vertices, 24 in all, to keep
                // its normal flat.
                float su = (k & 1) ? 0.5f : -0.5f, sw = (k & 2) ? 0.5f : -0.5f;
                v.push_back(normal * 0.5f + u * su + w * sw);
                n.push_back(normal);
                uv.emplace_back(su + 0.5f, sw + 0.5f);
            }
            t.insert(t.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
    }
    // u cross w points along the positive axis, so the listed order suits the three positive faces
    // and is swapped on the negative ones.
    OrientAlongNormals(v, n, t);
    return Assemble(std::move(v), std::move(n), std::move(uv), std::move(t));
}

std::shared_ptr<Mesh> Mesh::CreateQuad() {
    std::vector<glm::vec3> v = {
        {-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}};
    std::vector<glm::vec3> n(4, glm::vec3(0.0f, 0.0f, -1.0f));
    std::vector<int> t = {0, 1, 2, 2, 1, 3};
    // The listed order faces +z, against the normals, so both triangles are swapped and end as 0,
    // 2, 1 and 2, 3, 1.
    OrientAlongNormals(v, n, t);
    return Assemble(std::move(v), std::move(n), {{0, 0}, {1, 0}, {0, 1}, {1, 1}}, std::move(t));
}

}  // namespace engine
