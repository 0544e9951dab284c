/*
 * Stores each pose relative to its parent and derives the world matrix, its inverse and the world
 * rotation only when they are read. Setters change the local values and mark the whole subtree
 * stale; getters then recompute through the parents and cache the result. World setters first
 * convert into the parent's space and end in the local setters. Because const getters write the
 * caches, reads from several threads need outside ordering. Re-parenting moves the transform
 * between sibling lists, which are a parent's children or a root list of the scene.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/MovedTransforms.h"
#include "engine/core/Scene.h"

namespace engine {

namespace {

// Brings an angle into 0 up to but not including 360: 725 gives 5, and -30 gives 330.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // A tiny negative such as -0.000001 rounds to exactly 360 after the addition above, and this
    // turns it into 0.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

// Rotations apply z first, then x, then y (q = qy * qx * qz), the convention of the game's data.
glm::quat QuatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

// Undoes QuatFromEuler, though not always with the same three numbers: asin keeps x within 90
// degrees of level, so (120, 0, 0) reads back as (60, 180, 180), the same rotation.
glm::vec3 EulerFromQuat(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));  // m[col][row]
    const float m12 = m[2][1];
    float x, y, z;
    if (std::fabs(m12) < 0.99999f) {
        x = std::asin(-m12);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // With x at a quarter turn, y and z turn about the same axis and cannot be told apart. The
        // whole turn goes to y: (90, 50, 20) reads back as (90, 30, 0).
        x = m12 < 0.0f ? glm::half_pi<float>() : -glm::half_pi<float>();
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {NormalizeDegrees(glm::degrees(x)), NormalizeDegrees(glm::degrees(y)),
            NormalizeDegrees(glm::degrees(z))};
}

}  // namespace

Transform::~Transform() {
    if (movedList_) movedList_->Forget(*this);
}

// Walks the subtree even where it is already stale, because every edit must raise the version and
// report the move. Setters that change several values call it once to save walks.
void Transform::MarkDirty() {
    dirty_ = true;
    rotationDirty_ = true;
    inverseDirty_ = true;
    ++version_;
    ReportMove();
    for (Transform* child : children_) child->MarkDirty();
}

void Transform::ReportMove() {
    // A transform that already has a slot is not added a second time.
    if (movedList_ && movedSlot_ == kNotMoved) movedList_->Add(*this);
}

unsigned Transform::WorldVersion() const { return version_; }

void Transform::SetLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    MarkDirty();
}

void Transform::SetLocalRotation(const glm::quat& q) {
    // Kept at unit length, which the matrix conversion relies on and repeated turns would slowly
    // lose.
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(QuatFromEuler(degrees));
}

void Transform::SetLocalScale(const glm::vec3& s) {
    localScale_ = s;
    MarkDirty();
}

void Transform::SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    localPosition_ = p;
    localRotation_ = glm::normalize(q);
    MarkDirty();
}

const glm::mat4& Transform::LocalToWorldMatrix() const {
    if (dirty_) {
        // Scale applies first, then rotation, then translation.
        glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) *
                          glm::mat4_cast(localRotation_) * glm::scale(glm::mat4(1.0f), localScale_);
        localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
        dirty_ = false;
    }
    return localToWorld_;
}

// Moving a part of a moving machine by world offsets reads its parent's inverse every frame.
const glm::mat4& Transform::WorldToLocalMatrix() const {
    if (inverseDirty_) {
        // Needs a non-zero scale on every axis up the hierarchy, otherwise no inverse exists.
        worldToLocal_ = glm::inverse(LocalToWorldMatrix());
        inverseDirty_ = false;
    }
    return worldToLocal_;
}

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorldMatrix()[3]); }

void Transform::SetPosition(const glm::vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

// Cached like the matrix: physics and flight read world rotations many times a step.
glm::quat Transform::Rotation() const {
    if (rotationDirty_) {
        // Built from rotations alone, so scale in the hierarchy does not disturb it.
        worldRotation_ =
            parent_ ? glm::normalize(parent_->Rotation() * localRotation_) : localRotation_;
        rotationDirty_ = false;
    }
    return worldRotation_;
}

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(QuatFromEuler(degrees)); }

void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    if (!parent_) {
        SetLocalPositionAndRotation(p, q);
        return;
    }
    SetLocalPositionAndRotation(parent_->InverseTransformPoint(p),
                                glm::inverse(parent_->Rotation()) * q);
}

glm::vec3 Transform::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Ignores position and scale, so the vector keeps its length.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the transform's own axes rather than the parent's.
    SetLocalRotation(localRotation_ * QuatFromEuler(eulerDegrees));
}

// The answer depends on parent_, so SetParent asks once before changing it and again after.
std::vector<Transform*>& Transform::SiblingList() {
    if (parent_) return parent_->children_;
    return owner_->GetScene().RootList(owner_->IsTemplate());
}

// Leaves the child's own parent pointer untouched; a transform that is not listed is ignored.
void Transform::RemoveChild(Transform* child) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    const bool cycle = parent == this || (parent && parent->IsChildOf(this));
    assert(!cycle && "cycle in hierarchy");
    if (cycle) return;  // release builds: the hierarchy stays as it was
    assert((!parent || parent->owner_->IsTemplate() == owner_->IsTemplate()) &&
           "templates and scene objects do not mix");
    // The world pose must be read before parent_ changes, as a stale cache would be computed
    // through the new parent.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();

    auto& oldList = SiblingList();
    oldList.erase(std::find(oldList.begin(), oldList.end(), this));
    parent_ = parent;
    SiblingList().push_back(this);

    if (worldPositionStays) {
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.0f);
        // Divides per axis: a world scale of 6 under a parent scaled by 2 becomes 3. The call
        // below marks the subtree stale for this write too.
        localScale_ = worldScale / parentScale;
        SetPositionAndRotation(worldPos, worldRot);
    } else {
        MarkDirty();
    }
    // Told last, when the lists and the pose are already settled.
    owner_->OnParentChanged();
}

int Transform::GetSiblingIndex() const {
    auto& list = const_cast<Transform*>(this)->SiblingList();
    return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    list.erase(std::find(list.begin(), list.end(), this));
    // Clamped after the removal, so the index is the final place: moving A to 1 in A, B, C gives
    // B, A, C.
    const int clamped = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + clamped, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingList().size())); }

Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        // The first child with a matching name decides; a later one of the same name is not tried
        // if the rest of the path fails.
        if (child->owner_->Name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

// A transform counts as a child of itself, which the cycle check in SetParent relies on; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

// Each SetParent call removes the child from this list, which ends the loop. Taking the last one
// first means the children join the roots in reverse order, with their world poses kept.
void Transform::DetachChildren() {
    while (!children_.empty()) children_.back()->SetParent(nullptr, true);
}

}  // namespace engine
