/*
 * Owns the scene's objects and drives their components from creation through waking, start, frame
 * steps and destruction. Creation, loading and copying raise a hold counter where needed, so that
 * a tree is complete before its components get Awake and OnEnable; Start is queued and runs in a
 * later pass. Component callbacks can create, switch or destroy other objects, so the loops here
 * walk by index, hold Refs that read as null, or blank list slots instead of erasing them. Destroy
 * requests wait in queues until ProcessDestroyQueue, while the immediate form runs the same
 * teardown on the spot.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"

namespace engine {

// Returns the pointer by reference so that Instantiate can set it for one copy and put the
// previous value back.
CloneContext*& CloneContext::Active() {
    static CloneContext* active = nullptr;
    return active;
}

// Targets outside the copied tree have no entry in copies, so those references keep pointing at
// the original target. The recorded pointers are raw, so this must run while the copied references
// are still where they were recorded.
void CloneContext::ApplyFixups() {
    for (const Fixup& f : fixups) {
        auto it = copies.find(f.ref->Target());
        if (it != copies.end()) f.ref->Retarget(it->second);
    }
}

void FailStaleReference(const char* what) {
    std::fprintf(stderr, "fatal: dereferenced a reference to a %s\n", what);
    std::abort();
}

Scene::Scene(RoutineScheduler& routines) : routines_(routines) {}

// The roots are gathered into a separate list because DestroyObjectsNow removes them from the root
// lists. Teardown stops routines through routines_, so the scheduler must outlive the scene.
Scene::~Scene() {
    std::vector<GameObject*> all;
    for (Transform* t : roots_) all.push_back(t->gameObject());
    for (Transform* t : templateRoots_) all.push_back(t->gameObject());
    DestroyObjectsNow(all);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent, bool isTemplate) {
    std::unique_ptr<GameObject> owned(new GameObject(*this, std::move(name), isTemplate));
    GameObject* go = owned.get();
    // Must equal the object's slot in objects_; FreeObject relies on it to remove the object
    // without a search.
    go->storeIndex_ = objects_.size();
    objects_.push_back(std::move(owned));
    if (parent) {
        go->transform_.parent_ = parent;
        parent->children_.push_back(&go->transform_);
    } else {
        RootList(isTemplate).push_back(&go->transform_);
    }
    // Runs after linking because the result depends on the parent's active state.
    RefreshActive(*go);
    return go;
}

// ---------------------------------------------------------------------------------------------
// Activation

void Scene::RefreshActive(GameObject& go) {
    // A root has no parent to hold it back, so it counts as having an active one.
    const Transform* parent = go.transform_.parent_;
    ApplyActive(go, parent ? parent->owner_->activeInHierarchy_ : true);
}

void Scene::ApplyActive(GameObject& go, bool parentActive) {
    // Templates are never active, and while a hold is in place nothing switches on, whatever
    // activeSelf_ says.
    const bool want = !go.isTemplate_ && activationHold_ == 0 && go.activeSelf_ && parentActive;
    if (want == go.activeInHierarchy_) return;
    if (!want) {
        Deactivate(go);
        return;
    }
    // The whole subtree counts as active before the first creation step runs, so a creation step
    // sees every object that wakes with it.
    // Creation steps may activate other objects, so each activation takes its own list; the
    // lists are kept, so switching pooled objects on allocates nothing once warm.
    if (scratchDepth_ == activationScratch_.size()) {
        // Each list sits behind its own pointer, so the `woken` reference of an outer activation
        // stays valid when a nested one grows this vector.
        activationScratch_.push_back(std::make_unique<std::vector<Ref<GameObject>>>());
    }
    // The outermost activation takes list 0 and raises the depth to 1; an Awake that activates
    // another object then takes list 1.
    std::vector<Ref<GameObject>>& woken = *activationScratch_[scratchDepth_++];
    MarkActive(go, woken);
    for (size_t i = 0; i < woken.size(); ++i) {
        // An earlier creation step may have destroyed this object, in which case its Ref reads as
        // null.
        if (GameObject* g = woken[i].get()) WakeComponents(*g);
    }
    woken.clear();
    --scratchDepth_;
}

// Sets flags only and runs no callbacks. Parents are listed before their children, a child with
// activeSelf_ off keeps its whole subtree out, and one that is already active is not listed again.
void Scene::MarkActive(GameObject& go, std::vector<Ref<GameObject>>& woken) {
    go.activeInHierarchy_ = true;
    woken.emplace_back(&go);
    for (Transform* child : go.transform_.children_) {
        GameObject& c = *child->owner_;
        if (c.activeSelf_ && !c.activeInHierarchy_) MarkActive(c, woken);
    }
}

void Scene::WakeComponents(GameObject& go) {
    go.awoken_ = true;
    // Awake and OnEnable run per component, in the order the components were added.
    for (size_t i = 0; i < go.components_.size(); ++i) {
        if (!go.activeInHierarchy_) return;  // switched off again by a creation step
        Component& c = *go.components_[i];
        if (c.destroyed_) continue;
        // Awake runs once in a component's life; later activations go straight to the enable step.
        // The flag is set before the call so that re-entry cannot run it twice.
        if (!c.awoken_) {
            c.awoken_ = true;
            c.Awake();
        }
        // Both flags are read again because Awake may have switched off the object or the
        // component.
        if (go.activeInHierarchy_ && c.enabled_) EnableComponent(c);
    }
}

// The flag is cleared first, so OnDisable already sees the object as inactive. An object's own
// components are disabled before its children's.
void Scene::Deactivate(GameObject& go) {
    go.activeInHierarchy_ = false;
    for (size_t i = 0; i < go.components_.size(); ++i) {
        Component& c = *go.components_[i];
        DisableComponent(c);
        // Routines end when the object is deactivated, even those of disabled components.
        // Disabling just the component through SetComponentEnabled leaves its routines running.
        routines_.StopOwner(&c);
    }
    for (size_t i = 0; i < go.transform_.children_.size(); ++i) {
        GameObject& child = *go.transform_.children_[i]->owner_;
        if (child.activeInHierarchy_) Deactivate(child);
    }
}

// enabledCalled_ pairs each OnEnable with one OnDisable. Start is not called here but queued for
// RunPendingStarts, and startQueued_ keeps a component toggled several times before that from
// being queued twice.
void Scene::EnableComponent(Component& c) {
    if (c.enabledCalled_ || c.destroyed_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        pendingStart_.push_back(&c);
    }
}

void Scene::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
    c.enabled_ = enabled;
    // On an inactive object, or before Awake, only the wish is stored; WakeComponents or
    // OnComponentAttached acts on it later.
    if (!c.owner_->activeInHierarchy_ || !c.awoken_) return;
    if (enabled) {
        EnableComponent(c);
    } else {
        DisableComponent(c);
    }
}

void Scene::OnComponentAttached(Component& c) {
    constexpr unsigned kSteps = detail::kFixedUpdate | detail::kUpdate | detail::kLateUpdate;
    // Registration doesn't depend on the object being active, since RunPhase tests that at each
    // step.
    if (c.phases_ & kSteps) pendingPhase_.push_back(&c);
    GameObject& go = *c.owner_;
    // Components added to an inactive object, as during a copy, get their Awake from
    // WakeComponents once the object switches on.
    if (!go.activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
    if (go.activeInHierarchy_ && c.enabled_) EnableComponent(c);
}

// The hold is a counter, so builds and copies can nest; each call needs a matching EndBuild.
void Scene::BeginBuild() { ++activationHold_; }

void Scene::EndBuild() {
    --activationHold_;
    // Every object of the loaded scene exists now and counts as active before any of them wakes,
    // so a creation step finds the whole scene. They wake in hierarchy order.
    std::vector<Ref<GameObject>> woken;
    for (Transform* root : roots_) {
        GameObject& go = *root->owner_;
        // Survivors of an earlier load are already active and are passed over, so they don't wake
        // a second time.
        if (go.activeSelf_ && !go.activeInHierarchy_ && !go.pendingDestroy_) MarkActive(go, woken);
    }
    for (auto& ref : woken) {
        if (GameObject* go = ref.get()) WakeComponents(*go);
    }
}

void Scene::DontDestroyOnLoad(GameObject* go) {
    if (!go || go->isTemplate_) return;
    // The mark goes on the root because UnloadAllButSurvivors tests roots only, so the whole tree
    // around `go` survives.
    go->transform_.Root()->owner_->dontDestroyOnLoad_ = true;
}

// ---------------------------------------------------------------------------------------------
// Frame phases

void Scene::RunPendingStarts() {
    // Start steps queued by other start steps run in the same pass, after them.
    while (!pendingStart_.empty()) {
        // The batch is a member rather than a local so that ForgetDestroyedComponents can blank
        // entries destroyed by an earlier Start in the same batch.
        startBatch_.swap(pendingStart_);
        pendingStart_.clear();
        std::erase(startBatch_, nullptr);  // components destroyed before their start step
        // Lower orders start first and equal ones keep their queue order: queued orders 0, -5, 0
        // run as -5, then the first 0, then the second.
        std::stable_sort(startBatch_.begin(), startBatch_.end(), [](Component* a, Component* b) {
            return a->executionOrder_ < b->executionOrder_;
        });
        for (size_t i = 0; i < startBatch_.size(); ++i) {
            Component* c = startBatch_[i];
            if (!c) continue;
            c->startQueued_ = false;
            if (c->started_ || !c->IsActiveAndEnabled()) continue;  // re-queued when enabled
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

namespace {

// The list of phaseLists_ that holds the components taking the step `bit`.
std::size_t PhaseIndex(unsigned bit) {
    switch (bit) {
        case detail::kFixedUpdate: return 0;
        case detail::kUpdate: return 1;
        default: return 2;
    }
}

constexpr unsigned kPhaseBits[] = {detail::kFixedUpdate, detail::kUpdate, detail::kLateUpdate};

}  // namespace

void Scene::MergePending() {
    for (Component* c : pendingPhase_) {
        if (!c) continue;
        // A component that takes several steps is entered in one list per step.
        for (unsigned bit : kPhaseBits) {
            if (!(c->phases_ & bit)) continue;
            std::vector<Component*>& list = phaseLists_[PhaseIndex(bit)];
            // Inserts after entries of equal order, so those run in the order they were attached:
            // a new 0 in -10, 0, 0, 5 lands at index 3. Slots blanked during a phase may still be
            // present, hence the null test.
            auto at = std::upper_bound(list.begin(), list.end(), c->executionOrder_,
                                       [](int order, Component* other) {
                                           return other && order < other->executionOrder_;
                                       });
            list.insert(at, c);
        }
    }
    pendingPhase_.clear();
}

// Components attached while a phase runs stay in pendingPhase_ until the next phase begins, so the
// list being walked does not grow.
void Scene::RunPhase(unsigned bit, void (Component::*step)()) {
    MergePending();
    ++phaseDepth_;
    const std::vector<Component*>& list = phaseLists_[PhaseIndex(bit)];
    for (size_t i = 0; i < list.size(); ++i) {
        Component* c = list[i];
        // Tested just before each call, so a component switched off or destroyed by an earlier one
        // in the same pass is skipped, and none gets a step before its Start.
        if (!c || !c->started_ || !c->enabled_ || c->destroyed_ || !c->owner_->activeInHierarchy_) {
            continue;
        }
        (c->*step)();
    }
    --phaseDepth_;
}

void Scene::RunFixedUpdate() { RunPhase(detail::kFixedUpdate, &Component::FixedUpdate); }
void Scene::RunUpdate() { RunPhase(detail::kUpdate, &Component::Update); }
void Scene::RunLateUpdate() { RunPhase(detail::kLateUpdate, &Component::LateUpdate); }

// ---------------------------------------------------------------------------------------------
// Destruction

void Scene::Destroy(Object* target) {
    // Only marks and queues the target, which keeps existing until ProcessDestroyQueue. The flags
    // keep repeated requests out of the queue.
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        if (!go->pendingDestroy_) {
            go->pendingDestroy_ = true;
            destroyQueue_.emplace_back(go);
        }
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        if (!c->destroyQueued_) {
            c->destroyQueued_ = true;
            componentDestroyQueue_.emplace_back(c);
        }
    } else {
        Log::Error("Destroying the transform component is not allowed.");
    }
}

void Scene::DestroyImmediate(Object* target) {
    if (!target) return;
    if (auto* go = dynamic_cast<GameObject*>(target)) {
        DestroyObjectsNow({go});
    } else if (auto* c = dynamic_cast<Component*>(target)) {
        DestroyComponentNow(*c);
    } else {
        Log::Error("Destroying the transform component is not allowed.");
    }
}

void Scene::ProcessDestroyQueue() {
    // OnDisable and OnDestroy may queue further targets, so this repeats until both queues are
    // empty. Each queue is moved out first, so new requests don't alter the list being walked.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.get()) DestroyComponentNow(*c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        std::vector<GameObject*> alive;
        for (auto& ref : objects) {
            if (GameObject* go = ref.get()) alive.push_back(go);
        }
        DestroyObjectsNow(alive);
    }
    CompactLists();
}

void Scene::CollectTree(GameObject& go, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&go);
    for (Transform* child : go.transform_.children_) CollectTree(*child->owner_, out);
}

void Scene::DestroyObjectsNow(const std::vector<GameObject*>& roots) {
    // Held as Refs because the callbacks below may destroy objects of these trees themselves.
    std::vector<Ref<GameObject>> rootRefs(roots.begin(), roots.end());
    std::vector<Ref<GameObject>> all;
    for (auto& r : rootRefs) {
        if (r) CollectTree(*r, all);
    }
    // Disable steps, then destroy steps, while every component of the trees still exists.
    for (auto& ref : all) {
        GameObject* go = ref.get();
        if (!go) continue;
        // If both an object and its ancestor are given, it is collected twice; enabledCalled_ and
        // destroyStepRan_ keep its steps from repeating.
        go->pendingDestroy_ = true;
        go->activeInHierarchy_ = false;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            DisableComponent(*go->components_[i]);
        }
    }
    for (auto& ref : all) {
        GameObject* go = ref.get();
        if (!go) continue;
        for (size_t i = 0; i < go->components_.size(); ++i) {
            Component& c = *go->components_[i];
            routines_.StopOwner(&c);
            // A component that never had its Awake gets no OnDestroy either.
            if (c.awoken_ && !c.destroyStepRan_) {
                c.destroyStepRan_ = true;
                c.OnDestroy();
            }
        }
    }
    for (auto& ref : all) {
        if (GameObject* go = ref.get()) {
            for (auto& c : go->components_) c->destroyed_ = true;
        }
    }
    ForgetDestroyedComponents();
    for (auto& r : rootRefs) {
        GameObject* go = r.get();
        if (!go) continue;
        // Only the given roots are unlinked from their siblings; descendants go together with
        // their parents.
        auto& siblings = go->transform_.SiblingList();
        siblings.erase(std::find(siblings.begin(), siblings.end(), &go->transform_));
        go->transform_.parent_ = nullptr;
    }
    for (auto& ref : all) {
        if (GameObject* go = ref.get()) FreeObject(*go);
    }
}

void Scene::DestroyComponentNow(Component& c) {
    if (c.destroyed_) return;
    DisableComponent(c);
    routines_.StopOwner(&c);
    // Set before OnDestroy so that a repeated call from inside that step returns at once.
    c.destroyed_ = true;
    if (c.awoken_ && !c.destroyStepRan_) {
        c.destroyStepRan_ = true;
        c.OnDestroy();
    }
    ForgetDestroyedComponents();
    auto& list = c.owner_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &c; });
    // Erasing the owning pointer deletes the component, so `c` must not be used after this.
    if (it != list.end()) list.erase(it);
}

// Blanks entries instead of erasing them, since a phase list or the start batch may be in the
// middle of an index walk. RunPendingStarts skips the blanks in its batch and clears it
// afterwards.
void Scene::ForgetDestroyedComponents() {
    auto forget = [](std::vector<Component*>& list) {
        for (Component*& c : list) {
            if (c && c->destroyed_) c = nullptr;
        }
    };
    for (std::vector<Component*>& list : phaseLists_) forget(list);
    forget(pendingPhase_);
    forget(pendingStart_);
    forget(startBatch_);
    CompactLists();
}

// The phase lists are walked by index while a phase runs, so they are compacted only between
// phases.
void Scene::CompactLists() {
    if (phaseDepth_ == 0) {
        for (std::vector<Component*>& list : phaseLists_) std::erase(list, nullptr);
    }
    // These two can shrink even during a phase: no callback runs while pendingPhase_ is walked,
    // and pendingStart_ is swapped out before its entries run.
    std::erase(pendingPhase_, nullptr);
    std::erase(pendingStart_, nullptr);
}

// Moves the last object into the freed slot: with five objects, freeing slot 1 puts the object
// from slot 4 there, sets its storeIndex_ to 1 and drops slot 4. The order of objects_ therefore
// carries no meaning.
void Scene::FreeObject(GameObject& go) {
    const size_t index = go.storeIndex_;
    assert(index < objects_.size() && objects_[index].get() == &go);
    if (index + 1 != objects_.size()) {
        std::swap(objects_[index], objects_.back());
        objects_[index]->storeIndex_ = index;
    }
    objects_.pop_back();
}

void Scene::UnloadAllButSurvivors() {
    ProcessDestroyQueue();
    // Collected first because destroying a root changes roots_. Template roots are in their own
    // list and are not touched.
    std::vector<GameObject*> doomed;
    for (Transform* root : roots_) {
        if (!root->owner_->dontDestroyOnLoad_) doomed.push_back(root->owner_);
    }
    DestroyObjectsNow(doomed);
    CompactLists();
}

// ---------------------------------------------------------------------------------------------
// Copies and lookups

GameObject* Scene::CloneTree(const GameObject& src, Transform* parent, CloneContext& ctx) {
    // The copy is never a template, even when the source is, so it can become active. The caller
    // must hold activation, or objects would wake half built.
    GameObject* dst = CreateObject(src.name_, parent, false);
    dst->layer_ = src.layer_;
    dst->tag_ = src.tag_;
    dst->activeSelf_ = src.activeSelf_;
    dst->transform_.SetLocalPositionAndRotation(src.transform_.localPosition_,
                                                src.transform_.localRotation_);
    dst->transform_.SetLocalScale(src.transform_.localScale_);
    // Objects, transforms and components are all entered, since a Ref may point at any of them.
    ctx.copies[&src] = dst;
    ctx.copies[&src.transform_] = &dst->transform_;
    for (const auto& component : src.components_) {
        if (component->destroyed_) continue;
        if (!component->clone_) {
            Log::Error(Format("A component of '{0}' cannot be copied and was left out of the copy.",
                              src.name_));
            continue;
        }
        std::unique_ptr<Component> copy = component->clone_(*component);
        ctx.copies[component.get()] = copy.get();
        dst->AttachComponent(std::move(copy));
    }
    for (const Transform* child : src.transform_.children_) {
        CloneTree(*child->owner_, &dst->transform_, ctx);
    }
    return dst;
}

GameObject* Scene::Instantiate(const GameObject& original, Transform* parent,
                               bool worldPositionStays) {
    // The hold delays Awake until references, name and parent are final.
    ++activationHold_;
    CloneContext ctx;
    CloneContext* previous = CloneContext::Active();
    CloneContext::Active() = &ctx;
    // Built without a parent, so copying an object beneath itself doesn't change the child lists
    // being walked.
    GameObject* copy = CloneTree(original, nullptr, ctx);
    CloneContext::Active() = previous;
    ctx.ApplyFixups();
    copy->name_ = original.name_ + "(Clone)";
    if (parent) copy->transform_.SetParent(parent, worldPositionStays);
    --activationHold_;
    // Wakes the copy unless an outer hold remains, in which case the outer caller does it.
    RefreshActive(*copy);
    return copy;
}

GameObject* Scene::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, Transform* parent) {
    // A second hold around the inner call, so Awake sees the final position: from 0 the count goes
    // 1, 2, 1, 0, and only the last RefreshActive can wake the copy.
    ++activationHold_;
    GameObject* copy = Instantiate(original, parent, false);
    copy->transform_.SetPositionAndRotation(position, rotation);
    --activationHold_;
    RefreshActive(*copy);
    return copy;
}

GameObject* Scene::Find(std::string_view name) const {
    // Pushed in reverse so that the first root is popped first; children are pushed likewise,
    // giving a depth-first search in hierarchy order. An inactive object hides its whole subtree,
    // and templates are not searched.
    std::vector<const Transform*> stack(roots_.rbegin(), roots_.rend());
    while (!stack.empty()) {
        const Transform* t = stack.back();
        stack.pop_back();
        const GameObject* go = t->owner_;
        if (!go->activeInHierarchy_) continue;
        if (go->name_ == name) return const_cast<GameObject*>(go);
        for (auto it = t->children_.rbegin(); it != t->children_.rend(); ++it) stack.push_back(*it);
    }
    return nullptr;
}

}  // namespace engine
