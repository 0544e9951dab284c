#pragma once

#include <memory>

namespace Velkor {

/// A plain object created on first use that lives for the whole run (scene loads included).
template <class T>
class MySingleton {
public:
    /// The one instance, made with the default constructor on first use.
    static T& GetInstance() {
        if (!_instance) _instance.reset(new T());
        return *_instance;
    }

protected:
    MySingleton() = default;
    ~MySingleton() = default;

private:
    static inline std::unique_ptr<T> _instance;
};

}  // namespace Velkor
