#pragma once

#include "engine/core/Api.h"

namespace Velkor {

/// A component of which one object lives for the whole run: the first registers and survives
/// scene loads; any later one is switched off and destroyed as soon as it wakes. A class that
/// overrides Awake calls this one first and checks Instance() == this before going on.
template <class T>
class DontDestroySingleton : public engine::Component {
public:
    /// The registered object, or null.
    static T* Instance() { return instance_.get(); }

    void Awake() override {
        if (instance_ && instance_.get() != this) {
            gameObject()->SetActive(false);
            engine::Destroy(gameObject());
            return;
        }
        instance_ = static_cast<T*>(this);
        engine::DontDestroyOnLoad(gameObject());
    }

private:
    static inline engine::Ref<T> instance_;
};

}  // namespace Velkor
