/*
 * Keeps callbacks and suspended coroutines in one locked list and runs them in posting order on
 * the thread that calls RunPending.
 */
#include "engine/core/MainThreadQueue.h"

namespace engine {

MainThreadQueue::~MainThreadQueue() {
    // Coroutines still waiting here will not be resumed, so their frames are freed.
    for (Item& item : items_) {
        if (item.resume) item.resume.destroy();
    }
}

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    items_.push_back({std::move(work), {}});
}

void MainThreadQueue::PostResume(std::coroutine_handle<> handle) {
    std::lock_guard lock(mutex_);
    items_.push_back({{}, handle});
}

void MainThreadQueue::RunPending() {
    std::vector<Item> batch;
    {
        std::lock_guard lock(mutex_);
        // Items run unlocked and may post again; such work lands in the emptied list.
        batch.swap(items_);
    }
    for (Item& item : batch) {
        if (item.resume) {
            item.resume.resume();
        } else if (item.work) {
            item.work();
        }
    }
}

}  // namespace engine
