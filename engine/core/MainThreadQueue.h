#pragma once

#include <coroutine>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Work waiting to run on the main thread. Any thread may post; the engine runs the queue once per
/// frame, after the frame's updates. Work posted while the queue runs waits for the next frame.
class MainThreadQueue {
public:
    MainThreadQueue() = default;
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(std::function<void()> work);
    /// Resumes a suspended coroutine at the next run (dropped unresumed at shutdown).
    void PostResume(std::coroutine_handle<> handle);
    /// Runs everything posted before this call, in posting order.
    void RunPending();

private:
    struct Item {
        std::function<void()> work;
        std::coroutine_handle<> resume;
    };
    std::mutex mutex_;
    std::vector<Item> items_;
};

}  // namespace engine
