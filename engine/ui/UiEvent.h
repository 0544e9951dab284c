#pragma once

#include <functional>

#include "engine/core/Event.h"

namespace engine::ui {

/// A widget's listener list (click, value changed). A copied widget starts without listeners:
/// they capture their owners, which the copy does not share.
template <class... Args>
class UiEvent {
public:
    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) { return *this; }

    /// Adds a listener called after the ones added before it.
    void AddListener(std::function<void(Args...)> listener) { event_.Add(std::move(listener)); }
    void RemoveAllListeners() { event_.Clear(); }
    void Invoke(Args... args) const { event_.Invoke(args...); }
    std::size_t ListenerCount() const { return event_.Count(); }

private:
    Event<Args...> event_;
};

}  // namespace engine::ui
