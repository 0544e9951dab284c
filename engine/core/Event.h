#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// A multicast callback. Handlers run in subscription order; a raise works on the list as it was
/// when the raise began, so a handler added during a raise is not called by it and a handler
/// removed during a raise still is (as multicast delegates behave).
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;

    /// Subscribes `handler`; `owner` (optional) lets RemoveOwner drop all of one subscriber's.
    Id Add(Handler handler, const void* owner = nullptr) {
        auto next = std::make_shared<List>(list_ ? *list_ : List{});
        const Id id = ++lastId_;
        next->push_back({id, owner, std::move(handler)});
        list_ = std::move(next);
        return id;
    }
    /// Drops one subscription; unknown ids are ignored.
    void Remove(Id id) {
        Rebuild([id](const Entry& e) { return e.id == id; });
    }
    void RemoveOwner(const void* owner) {
        Rebuild([owner](const Entry& e) { return e.owner == owner; });
    }
    void Clear() { list_.reset(); }
    bool Empty() const { return !list_ || list_->empty(); }
    std::size_t Count() const { return list_ ? list_->size() : 0; }

    /// Calls every handler subscribed when the raise began, in order.
    void Invoke(Args... args) const {
        const std::shared_ptr<const List> snapshot = list_;
        if (!snapshot) return;
        for (const Entry& e : *snapshot) e.handler(args...);
    }

private:
    struct Entry {
        Id id;
        const void* owner;
        Handler handler;
    };
    using List = std::vector<Entry>;

    template <class Pred>
    void Rebuild(Pred remove) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        for (const Entry& e : *list_) {
            if (!remove(e)) next->push_back(e);
        }
        list_ = std::move(next);
    }

    std::shared_ptr<const List> list_;
    Id lastId_ = 0;
};

}  // namespace engine
