#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine::ui {

/// A few threads that draw the pictures made in code while the scene goes on being built: the
/// scene asks for a sprite, gets its atlas place at once, and the pixels follow. Whoever reads a
/// page's pixels (the renderer's upload, the software rasterizer) waits for them through
/// UiImage; jobs write only into their own atlas place, so they never touch each other's pixels.
class PictureWorkers {
public:
    /// Runs `job` on a worker thread (at once, on the caller's thread, when there is none).
    static void Submit(std::function<void()> job);
    /// Returns once every job submitted so far has finished; cheap when nothing is pending.
    static void WaitAll();
    /// Starts the threads now rather than at the first job: a thread cannot be started while
    /// another thread loads a library (the GL driver, as a window opens), so a start-up that
    /// opens a window starts them first.
    static void Start();

    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;
    ~PictureWorkers();

private:
    explicit PictureWorkers(unsigned threads);
    static PictureWorkers& Shared();
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
    static std::atomic<std::size_t> pending_;
};

}  // namespace engine::ui
