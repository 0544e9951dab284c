/*
 * Creates and finds objects through the current engine's scene, and passes changes of activity,
 * parent or components on to the scene that owns the object.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name, bool isTemplate)
    : scene_(&scene), name_(std::move(name)), transform_(this), isTemplate_(isTemplate) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A child of a template becomes a template itself; an object without a parent never does.
    return Engine::Current().GetScene().CreateObject(std::move(name), parent,
                                                     parent && parent->gameObject()->IsTemplate());
}

GameObject* GameObject::Find(std::string_view name) {
    return Engine::Current().GetScene().Find(name);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    scene_->RefreshActive(*this);
}

void GameObject::SetLayer(int layer) {
    assert(layer >= 0 && layer < 32 && "layers are 0 to 31");
    // The assert is gone in NDEBUG builds, where the clamp still applies: 40 becomes 31.
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped == layer_) return;
    layer_ = clamped;
    transform_.ReportMove();  // what mirrors the object (its colliders) follows the new layer
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Owner and list entry are set first, so the scene is told about a component that is already
    // in place.
    c.owner_ = this;
    components_.push_back(std::move(component));
    scene_->OnComponentAttached(c);
}

void GameObject::OnParentChanged() { scene_->RefreshActive(*this); }

}  // namespace engine
