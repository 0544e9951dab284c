#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

class RoutineScheduler;

/// Owns every game object of the running game (scene objects and the template store), drives the
/// life-cycle steps of their components and carries out deferred destruction.
class Scene {
public:
    explicit Scene(RoutineScheduler& routines);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    /// A new object under `parent` (null: a root). Templates live apart and never run.
    GameObject* CreateObject(std::string name, Transform* parent, bool isTemplate);
    /// Deep copy of `original` (scene object or template) with every component; references into
    /// the copied tree point into the copy. The copy is a scene object, active as the original.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr,
                            bool worldPositionStays = false);
    GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                            const glm::quat& rotation, Transform* parent = nullptr);

    /// Destroys the object (and its children) or the component at the end of the frame.
    void Destroy(Object* target);
    /// Destroys now: disable and destroy steps run inside this call.
    void DestroyImmediate(Object* target);
    /// Keeps a root object (or the root of the given one) through scene loads.
    void DontDestroyOnLoad(GameObject* go);

    /// Objects are created without their creation step until EndBuild, as a loaded scene's are.
    void BeginBuild();
    void EndBuild();
    /// Destroys every scene object not kept through loads (their destroy steps run).
    void UnloadAllButSurvivors();

    // Frame phases, called by the engine.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void ProcessDestroyQueue();

    /// Every root of the scene (or of the template store), in order.
    std::vector<Transform*>& RootList(bool templates) {
        return templates ? templateRoots_ : roots_;
    }

    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* root : roots_) {
            for (T* c : root->gameObject()->GetComponentsInChildren<T>(includeInactive)) {
                out.push_back(c);
            }
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* root : roots_) {
            if (T* c = root->gameObject()->GetComponentInChildren<T>(includeInactive)) return c;
        }
        return nullptr;
    }
    GameObject* Find(std::string_view name) const;

    // Used by GameObject and Component.
    void OnComponentAttached(Component& c);
    void RefreshActive(GameObject& go);
    void SetComponentEnabled(Component& c, bool enabled);
    RoutineScheduler& Routines() { return routines_; }

private:
    void ApplyActive(GameObject& go, bool parentActive);
    void MarkActive(GameObject& go, std::vector<Ref<GameObject>>& woken);
    void WakeComponents(GameObject& go);
    void Deactivate(GameObject& go);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void CollectTree(GameObject& go, std::vector<Ref<GameObject>>& out);
    void FreeObject(GameObject& go);
    void DestroyObjectsNow(const std::vector<GameObject*>& roots);
    void ForgetDestroyedComponents();
    void DestroyComponentNow(Component& c);
    void MergePending();
    void CompactLists();
    void RunPhase(unsigned bit, void (Component::*step)());
    GameObject* CloneTree(const GameObject& src, Transform* parent, CloneContext& ctx);

    RoutineScheduler& routines_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Transform*> templateRoots_;
    // Components that override a step, one list per step (physics, frame, late), each in
    // execution order: a step walks only the components that take it.
    std::array<std::vector<Component*>, 3> phaseLists_;
    std::vector<Component*> pendingPhase_;  // added since the last phase; merged before the next
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;  // the start steps being run right now
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    std::vector<std::unique_ptr<std::vector<Ref<GameObject>>>> activationScratch_;
    size_t scratchDepth_ = 0;
    int activationHold_ = 0;  // while > 0 (building, copying) nothing wakes
    int phaseDepth_ = 0;      // while > 0 a phase walks its list
};

}  // namespace engine
