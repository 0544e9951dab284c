#pragma once

// The engine core in one include, with the free functions game code calls on the current scene.

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Format.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

/// Destroys an object (with its children) or a component at the end of this frame.
inline void Destroy(Object* target) { Engine::Current().GetScene().Destroy(target); }
/// Destroys now; disable and destroy steps run inside the call.
inline void DestroyImmediate(Object* target) {
    Engine::Current().GetScene().DestroyImmediate(target);
}
/// Copies an object tree (see Scene::Instantiate).
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                               bool worldPositionStays = false) {
    return Engine::Current().GetScene().Instantiate(original, parent, worldPositionStays);
}
inline GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent = nullptr) {
    return Engine::Current().GetScene().Instantiate(original, position, rotation, parent);
}
/// Copies the object of `original` and returns the copy's component of the same type.
template <class T>
T* Instantiate(const T& original, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(*original.gameObject(), parent);
    return copy->GetComponent<T>();
}
inline void DontDestroyOnLoad(GameObject* go) {
    Engine::Current().GetScene().DontDestroyOnLoad(go);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectsOfType<T>(includeInactive);
}

}  // namespace engine
