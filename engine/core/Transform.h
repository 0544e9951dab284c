#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class MovedTransforms;

/// Position, rotation and scale of one game object, relative to its parent, with the ordered list
/// of its children. Owned by its game object and destroyed with it.
class Transform : public Object {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}
    ~Transform() override;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    /// The game object this transform belongs to; never null.
    GameObject* gameObject() const { return owner_; }

    // Local pose, relative to the parent.
    const glm::vec3& LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p);
    const glm::quat& LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& q);
    /// Euler angles in degrees, applied z, then x, then y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    const glm::vec3& LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s);
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& q);

    // World pose.
    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& p, const glm::quat& q);
    /// Product of the local scales up the hierarchy (rotation ignored).
    glm::vec3 LossyScale() const;

    glm::vec3 Right() const;
    glm::vec3 Up() const;
    glm::vec3 Forward() const;

    /// Local-to-world matrix, cached until this transform or an ancestor changes.
    const glm::mat4& LocalToWorldMatrix() const;
    /// Its inverse, cached the same way.
    const glm::mat4& WorldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;
    void Translate(const glm::vec3& worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(const glm::vec3& eulerDegrees);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    /// Moves this transform under `parent` (null: to the scene root). With `worldPositionStays`
    /// the world pose is kept, otherwise the local pose is. A parent below this transform (a
    /// cycle) is refused.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// Direct child by name; a path "a/b" descends. Null when none.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform* ancestor) const;
    void DetachChildren();

    /// Bumped whenever the world pose of this transform may have changed (own or ancestor edit).
    unsigned WorldVersion() const;

private:
    friend class GameObject;
    friend class MovedTransforms;
    friend class Scene;
    static constexpr std::size_t kNotMoved = static_cast<std::size_t>(-1);
    void MarkDirty();
    void ReportMove();
    void RemoveChild(Transform* child);
    std::vector<Transform*>& SiblingList();

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
    mutable glm::quat worldRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool dirty_ = true;          // localToWorld_ needs computing again
    mutable bool rotationDirty_ = true;  // worldRotation_ likewise
    mutable bool inverseDirty_ = true;   // worldToLocal_ likewise
    unsigned version_ = 0;
    MovedTransforms* movedList_ = nullptr;  // the list this transform reports its moves to
    unsigned watchCount_ = 0;
    std::size_t movedSlot_ = kNotMoved;  // place in that list while listed
};

}  // namespace engine
