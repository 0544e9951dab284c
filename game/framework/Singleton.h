#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Velkor {

/// A scene component of which one object per scene is registered: the first to wake while no
/// registered one exists. A later one stays alive but unregistered. A class that overrides
/// Awake calls this one first.
template <class T>
class Singleton : public engine::Component {
public:
    /// The registered object, or null.
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        if (instance_) return;
        instance_ = static_cast<T*>(this);
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Velkor
