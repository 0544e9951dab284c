#pragma once

#include <cstddef>

namespace engine {

/// What the registry needs of every signal, whatever its payload: dropping all listeners.
class SignalBase {
public:
    virtual ~SignalBase() = default;
    /// Drops every listener; a dispatch under way skips the listeners it has not reached yet.
    virtual void RemoveAllListeners() = 0;
    /// Number of listeners registered now.
    virtual std::size_t ListenerCount() const = 0;
};

}  // namespace engine
