#pragma once

#include <concepts>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/signals/SignalBase.h"

namespace engine {

/// Hands out one instance per signal class. The shared registry lives for the whole process, so
/// signals (and their listeners) survive scene loads until RemoveAllListeners is called.
class SignalRegistry {
public:
    SignalRegistry() = default;
    SignalRegistry(const SignalRegistry&) = delete;
    SignalRegistry& operator=(const SignalRegistry&) = delete;

    /// The process-wide registry the game uses.
    static SignalRegistry& Shared();

    /// The one instance of signal class `T`, created on first request; valid while the registry
    /// lives (for Shared(): the whole process).
    template <class T>
    requires std::derived_from<T, SignalBase> && std::default_initializable<T> T& Get() {
        const std::type_index key(typeid(T));
        auto it = signals_.find(key);
        if (it == signals_.end()) {
            auto created = std::make_unique<T>();
            order_.push_back(created.get());
            it = signals_.emplace(key, std::move(created)).first;
        }
        return static_cast<T&>(*it->second);
    }

    /// Drops every listener of every signal; the signal instances themselves stay.
    void RemoveAllListeners();
    /// Number of listeners over all signals.
    std::size_t ListenerCount() const;

private:
    std::unordered_map<std::type_index, std::unique_ptr<SignalBase>> signals_;
    std::vector<SignalBase*> order_;  // creation order, so clearing is deterministic
};

}  // namespace engine
