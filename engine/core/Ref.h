#pragma once

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class RefBase;

/// Active while a tree is being copied: every reference copied during that time is recorded so
/// that references into the copied tree can be pointed at the copy afterwards.
struct CloneContext {
    struct Fixup {
        RefBase* ref;
    };
    std::unordered_map<const Object*, Object*> copies;  // original -> its copy
    std::vector<Fixup> fixups;

    static CloneContext*& Active();
    /// Points every recorded reference whose target was copied at that copy.
    void ApplyFixups();
};

/// Untyped part of a reference: the watched life record.
class RefBase {
public:
    /// True while the target exists.
    bool Alive() const { return life_ && life_->object != nullptr; }
    /// The target, or null when it was never set or has been destroyed.
    Object* Target() const { return Alive() ? life_->object : nullptr; }
    /// Points this reference at `target` (used when a copied tree's references are remapped).
    void Retarget(const Object* target) { life_ = target ? target->Life() : nullptr; }

protected:
    RefBase() = default;
    explicit RefBase(const Object* target) : life_(target ? target->Life() : nullptr) {}
    std::shared_ptr<ObjectLife> life_;
};

[[noreturn]] void FailStaleReference(const char* what);

/// A reference to an object of the scene that never dangles: once the target is destroyed it
/// reads as null. Dereferencing a gone target stops the program with a message.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : RefBase(target) {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    Ref(const Ref& other) : RefBase(other) { RecordForClone(); }
    Ref& operator=(const Ref& other) = default;
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// The target, or null when unset or destroyed.
    T* get() const {
        static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs T derived from engine::Object");
        return Alive() ? static_cast<T*>(life_->object) : nullptr;
    }
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return Alive(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a.Alive(); }

private:
    T* Checked() const {
        if (!Alive()) FailStaleReference(life_ ? "destroyed object" : "unset reference");
        return get();
    }
    void RecordForClone() {
        if (CloneContext* ctx = CloneContext::Active(); ctx && Alive()) {
            ctx->fixups.push_back({this});
        }
    }
};

}  // namespace engine
