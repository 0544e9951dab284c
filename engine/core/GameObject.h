#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

namespace detail {
template <class T>
concept HasExecutionOrder = requires {
    T::kExecutionOrder;
};

template <class T>
constexpr int ExecutionOrderOf() {
    if constexpr (HasExecutionOrder<T>) {
        return T::kExecutionOrder;
    } else {
        return 0;
    }
}

enum PhaseBits : unsigned {
    kFixedUpdate = 1,
    kUpdate = 2,
    kLateUpdate = 4,
    kTriggerEvents = 8,
    kCollisionEvents = 16
};

// A class takes part in a phase unless it visibly keeps Component's empty step. A step
// overridden in a private or protected section cannot be seen here and counts as overridden.
template <class T>
concept SeesFixedUpdate = requires {
    &T::FixedUpdate;
};
template <class T>
concept SeesUpdate = requires {
    &T::Update;
};
template <class T>
concept SeesLateUpdate = requires {
    &T::LateUpdate;
};

// The same for contact events: a class takes the trigger (collision) events unless all three of
// its handlers visibly stay Component's own.
template <class T>
constexpr bool KeepsTriggerEvents() {
    using Handler = void (Component::*)(Collider&);
    if constexpr (requires { &T::OnTriggerEnter, &T::OnTriggerStay, &T::OnTriggerExit; }) {
        return std::is_same_v<decltype(&T::OnTriggerEnter), Handler> &&
               std::is_same_v<decltype(&T::OnTriggerStay), Handler> &&
               std::is_same_v<decltype(&T::OnTriggerExit), Handler>;
    }
    return false;
}
template <class T>
constexpr bool KeepsCollisionEvents() {
    using Handler = void (Component::*)(const Collision&);
    if constexpr (requires { &T::OnCollisionEnter, &T::OnCollisionStay, &T::OnCollisionExit; }) {
        return std::is_same_v<decltype(&T::OnCollisionEnter), Handler> &&
               std::is_same_v<decltype(&T::OnCollisionStay), Handler> &&
               std::is_same_v<decltype(&T::OnCollisionExit), Handler>;
    }
    return false;
}

template <class T>
constexpr unsigned PhasesOf() {
    using Step = void (Component::*)();
    unsigned bits = kFixedUpdate | kUpdate | kLateUpdate | kTriggerEvents | kCollisionEvents;
    if constexpr (KeepsTriggerEvents<T>()) bits &= ~kTriggerEvents;
    if constexpr (KeepsCollisionEvents<T>()) bits &= ~kCollisionEvents;
    if constexpr (SeesFixedUpdate<T>) {
        if constexpr (std::is_same_v<decltype(&T::FixedUpdate), Step>) bits &= ~kFixedUpdate;
    }
    if constexpr (SeesUpdate<T>) {
        if constexpr (std::is_same_v<decltype(&T::Update), Step>) bits &= ~kUpdate;
    }
    if constexpr (SeesLateUpdate<T>) {
        if constexpr (std::is_same_v<decltype(&T::LateUpdate), Step>) bits &= ~kLateUpdate;
    }
    return bits;
}
}  // namespace detail

/// A named object of the scene (or of the template store) with a transform and components.
/// Created and destroyed only through the engine; hold it through Ref<GameObject>.
class GameObject : public Object {
public:
    /// Creates an active object under `parent` (null: at the root of the current scene).
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    /// The first active object of the scene with that name, or null.
    static GameObject* Find(std::string_view name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool ActiveSelf() const { return activeSelf_; }
    /// Active and every ancestor active; always false for a template.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object on or off; creation, enable and disable steps run inside this call.
    void SetActive(bool active);

    int Layer() const { return layer_; }
    /// Layer 0 to 31.
    void SetLayer(int layer);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }

    /// True for objects of the template store: they never run.
    bool IsTemplate() const { return isTemplate_; }
    bool IsMarkedForDestroy() const { return pendingDestroy_; }
    Scene& GetScene() const { return *scene_; }

    /// Adds a component built from `args`. On an active object its Awake and OnEnable run now.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // The lookups below take T as the component's own class, a base class or an interface, and
    // go by the component's class id (see ComponentCast), not by dynamic_cast. Components
    // destroyed this frame are passed by.

    /// The first component that is a T, in the order they were added, or null.
    template <class T>
    T* GetComponent() const;
    /// GetComponent into `out`; true when one was found.
    template <class T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    /// Every component that is a T, in the order they were added.
    template <class T>
    std::vector<T*> GetComponents() const;
    /// Calls `fn(T&)` for each component that is a T, in order, without gathering them first;
    /// `fn` must not add or remove components of this object.
    template <class T, class Fn>
    void ForEachComponent(Fn&& fn) const;
    /// This object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    /// Every T of this object and its descendants, depth first; inactive ones only when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// This object first, then its ancestors; inactive ones only when asked.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    /// Every T of this object, then of each ancestor in turn; inactive ones only when asked.
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    GameObject(Scene& scene, std::string name, bool isTemplate);
    void AttachComponent(std::unique_ptr<Component> component);
    void OnParentChanged();

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_;
    bool awoken_ = false;
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    size_t storeIndex_ = 0;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent<T> needs a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Component& base = *raw;
    if constexpr (std::is_copy_constructible_v<T>) {
        base.clone_ = [](const Component& c) -> std::unique_ptr<Component> {
            return std::make_unique<T>(static_cast<const T&>(c));
        };
    }
    base.classId_ = detail::ClassIdOf<T>();
    base.executionOrder_ = detail::ExecutionOrderOf<T>();
    base.phases_ = detail::PhasesOf<T>();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T, class Fn>
void GameObject::ForEachComponent(Fn&& fn) const {
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = ComponentCast<T>(c.get())) fn(*t);
    }
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (const auto& c : components_) {
        if (c->destroyed_) continue;
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
    for (Transform* child : transform_.Children()) {
        child->gameObject()->CollectInChildren(out, includeInactive);
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (includeInactive || activeInHierarchy_ || isTemplate_) {
        if (T* own = GetComponent<T>()) return own;
    }
    for (Transform* child : transform_.Children()) {
        if (T* found = child->gameObject()->GetComponentInChildren<T>(includeInactive))
            return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    for (const Transform* t = &transform_; t; t = t->Parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate_) continue;
        for (T* c : go->GetComponents<T>()) out.push_back(c);
    }
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}

}  // namespace engine
