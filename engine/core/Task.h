#pragma once

#include <coroutine>
#include <exception>

namespace engine {

/// A free-standing asynchronous step that nobody owns: it starts at once, runs on the main thread
/// and frees itself when it ends. Pending ones are dropped when the engine shuts down.
///     engine::Task SaveLater() { co_await engine::DelayMs(500); ... }
struct Task {
    struct promise_type {
        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

/// Resumes the task the next time the engine runs its queue of pending main-thread work.
struct MainThreadTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

/// Resumes the task on the main thread once `ms` milliseconds of the engine's unscaled clock have
/// passed (real time in a window, simulated time headless, recording or replaying).
struct DelayMs {
    explicit DelayMs(int milliseconds) : ms(milliseconds) {}
    int ms;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
