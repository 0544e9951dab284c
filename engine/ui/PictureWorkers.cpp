/*
 * Runs queued drawing jobs on a small pool of threads that are started only once a job may be
 * drawn. Submit counts a job and wakes a thread, Work takes the jobs in order, and WaitAll sleeps
 * until the count is back at zero. One mutex guards the queue, the flags and unfinished_; pending_
 * repeats that count so it can be checked without the lock.
 */
#include "engine/ui/PictureWorkers.h"

#include <algorithm>

namespace engine::ui {

std::atomic<std::size_t> PictureWorkers::pending_{0};

PictureWorkers& PictureWorkers::Shared() {
#if defined(__EMSCRIPTEN__)
    static PictureWorkers workers(0);  // the browser's one thread draws each picture as asked
#else
    // Enough to keep a start-up's pictures moving without crowding a small machine.
    constexpr unsigned kMostThreads = 8;
    static PictureWorkers workers(
        std::min(std::max(std::thread::hardware_concurrency(), 1u), kMostThreads));
#endif
    return workers;
}

PictureWorkers::PictureWorkers(unsigned threads) : threadCount_(threads) {}

void PictureWorkers::StartThreads() {
    if (!threads_.empty()) return;
    for (unsigned i = 0; i < threadCount_; ++i) threads_.emplace_back([this] { Work(); });
}

void PictureWorkers::Hold() {
    PictureWorkers& self = Shared();
    std::lock_guard<std::mutex> lock(self.mutex_);
    self.held_ = true;
}

void PictureWorkers::Release() {
    PictureWorkers& self = Shared();
    {
        std::lock_guard<std::mutex> lock(self.mutex_);
        self.held_ = false;
        if (!self.jobs_.empty()) self.StartThreads();
    }
    self.wake_.notify_all();
}

PictureWorkers::~PictureWorkers() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!jobs_.empty()) StartThreads();  // held jobs are drawn too
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
}

void PictureWorkers::Submit(std::function<void()> job) {
    PictureWorkers& self = Shared();
    if (self.threadCount_ == 0) {
        job();
        return;
    }
    {
        std::lock_guard<std::mutex> lock(self.mutex_);
        self.jobs_.push_back(std::move(job));
        ++self.unfinished_;
        // Counted under the lock, before a thread can take the job, so neither count can drop
        // below zero.
        pending_.fetch_add(1, std::memory_order_release);
        if (!self.held_) self.StartThreads();
    }
    self.wake_.notify_one();
}

void PictureWorkers::WaitAll() {
    // Skips the lock when nothing is pending; the acquire pairs with the release in Work(), so
    // what finished jobs wrote is visible to the caller. A job on a worker must not call this: its
    // own count would keep the wait from ending.
    if (pending_.load(std::memory_order_acquire) == 0) return;
    PictureWorkers& self = Shared();
    std::unique_lock<std::mutex> lock(self.mutex_);
    if (self.unfinished_ > 0) {
        self.held_ = false;  // nobody would draw the pictures waited for
        self.StartThreads();
        self.wake_.notify_all();
    }
    self.done_.wait(lock, [&self] { return self.unfinished_ == 0; });
}

void PictureWorkers::Work() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        // Jobs left at exit are still run: a page is never left half drawn.
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // The lock is dropped while the job runs so that others can submit and draw meanwhile; the
        // counts fall only after it returns.
        lock.unlock();
        job();
        lock.lock();
        --unfinished_;
        pending_.fetch_sub(1, std::memory_order_release);
        if (unfinished_ == 0) done_.notify_all();
    }
}

}  // namespace engine::ui
