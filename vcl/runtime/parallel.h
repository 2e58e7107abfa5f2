// Work spread over threads: the items of one job on up to `threads` threads (0: one for
// each processor), each item on one thread, the calling thread taking its share.
//
// The helping threads belong to one pool made at the first parallel job and kept for the
// program's life: a job costs a wake-up of the idle threads, never the start of new ones.
// Jobs may run at once from several threads and may nest (an item running a job of its own):
// the caller works through its own items, the pool's threads only help where they are free,
// so no job waits for a thread that another holds.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>

namespace vcl {

inline unsigned ThreadCount(unsigned threads) {
    return threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
}

namespace detail {
// Runs body(context) on the calling thread and on up to `helpers` threads of the pool that are
// free meanwhile; returns once every thread that took part has returned from it.
void RunOnPool(unsigned helpers, void (*body)(void*), void* context);
}  // namespace detail

// The threads the pool keeps besides the callers (for tests: made on first use).
unsigned PoolThreads();

// Runs work(i) for i = 0 .. count - 1. An error raised by one item stops the others taking
// new items and is raised again here once all have stopped.
template <typename F>
void RunParallel(size_t count, unsigned threads, F&& work) {
    const unsigned n = static_cast<unsigned>(std::min<size_t>(ThreadCount(threads), count));
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    struct TJob {
        TJob(F& w, size_t c) : Work(w), Count(c) {}
        F& Work;
        size_t Count;
        std::atomic<size_t> Next{0};
        std::atomic<bool> Failed{false};
        std::exception_ptr Failure;
        std::mutex FailureLock;
    } job(work, count);
    detail::RunOnPool(n - 1, [](void* context) {
        TJob& j = *static_cast<TJob*>(context);
        try {
            for (size_t i = j.Next++; i < j.Count && !j.Failed; i = j.Next++) j.Work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(j.FailureLock);
            if (!j.Failure) j.Failure = std::current_exception();
            j.Failed = true;
        }
    }, &job);
    if (job.Failure) std::rethrow_exception(job.Failure);
}

}  // namespace vcl
