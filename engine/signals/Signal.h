#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/signals/SignalBase.h"

namespace engine {

/// A typed signal: `class GrantCurrencySignal : public engine::Signal<AddCurrencyInfo> {};`.
/// Listeners run synchronously inside Dispatch, in registration order. A listener added during a
/// dispatch is not called by it; a listener removed during a dispatch is not called afterwards,
/// so a listener never runs once its owner has let go of it.
template <class... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(const Args&...)>;
    using ListenerId = std::uint64_t;

    /// Registers `listener` and returns its id (never 0); `owner` (optional) lets
    /// RemoveListeners(owner) drop all of one subscriber's listeners at once.
    ListenerId AddListener(Listener listener, const void* owner = nullptr) {
        auto entry = std::make_shared<Entry>(Entry{++lastId_, owner, std::move(listener), false});
        entries_.push_back(entry);
        return entry->id;
    }
    /// Drops the listener with `id`; unknown ids (already removed, or 0) are ignored.
    void RemoveListener(ListenerId id) {
        RemoveIf([id](const Entry& e) { return e.id == id; });
    }
    /// Drops every listener registered with `owner`.
    void RemoveListeners(const void* owner) {
        RemoveIf([owner](const Entry& e) { return e.owner == owner; });
    }
    void RemoveAllListeners() override {
        RemoveIf([](const Entry&) { return true; });
    }
    std::size_t ListenerCount() const override { return entries_.size(); }

    /// Calls every listener registered when the dispatch began and still registered, in order.
    /// The payload is passed by reference and lives for the call only.
    void Dispatch(const Args&... args) const {
        const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        for (const auto& entry : snapshot) {
            if (!entry->removed) entry->listener(args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        const void* owner;
        Listener listener;
        bool removed;  // set when dropped, so a dispatch holding a snapshot skips it
    };

    template <class Pred>
    void RemoveIf(Pred matches) {
        std::erase_if(entries_, [&](const std::shared_ptr<Entry>& e) {
            if (!matches(*e)) return false;
            e->removed = true;
            return true;
        });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    ListenerId lastId_ = 0;
};

}  // namespace engine
