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
    /// While held, jobs wait in the queue and no thread is started: a thread cannot start while
    /// another thread loads a library (the GL driver, as a window opens), so a scene built beside
    /// an opening window would wait for that. Release() starts the threads the jobs need. A
    /// reader waiting for pixels releases the hold itself rather than wait for ever.
    static void Hold();
    static void Release();

    PictureWorkers(const PictureWorkers&) = delete;
    PictureWorkers& operator=(const PictureWorkers&) = delete;
    ~PictureWorkers();

private:
    explicit PictureWorkers(unsigned threads);
    static PictureWorkers& Shared();
    void Work();
    /// Starts the threads once; the caller holds mutex_.
    void StartThreads();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    std::size_t unfinished_ = 0;
    bool stopping_ = false;
    bool held_ = false;
    unsigned threadCount_ = 0;
    std::vector<std::thread> threads_;
    static std::atomic<std::size_t> pending_;
};

}  // namespace engine::ui
