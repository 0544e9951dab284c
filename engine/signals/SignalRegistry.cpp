/*
 * Holds the process-wide registry and forwards clearing and counting to each signal in creation
 * order, through the SignalBase interface, without knowing payload types.
 */
#include "engine/signals/SignalRegistry.h"

namespace engine {

SignalRegistry& SignalRegistry::Shared() {
    static SignalRegistry registry;
    return registry;
}

void SignalRegistry::RemoveAllListeners() {
    for (SignalBase* signal : order_) signal->RemoveAllListeners();
}

std::size_t SignalRegistry::ListenerCount() const {
    std::size_t count = 0;
    for (const SignalBase* signal : order_) count += signal->ListenerCount();
    return count;
}

}  // namespace engine
