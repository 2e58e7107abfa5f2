// Work spread over threads: the items of one job on up to `threads` threads (0: one for
// each processor), each item on one thread, the calling thread taking its share.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace vcl {

inline unsigned ThreadCount(unsigned threads) {
    return threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
}

// Runs work(i) for i = 0 .. count - 1. An error raised by one item stops the others taking
// new items and is raised again here once all have stopped.
template <typename F>
void RunParallel(size_t count, unsigned threads, F&& work) {
    const unsigned n = static_cast<unsigned>(std::min<size_t>(ThreadCount(threads), count));
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    std::exception_ptr failure;
    std::mutex failureLock;
    auto run = [&] {
        try {
            for (size_t i = next++; i < count && !failed; i = next++) work(i);
        } catch (...) {
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) failure = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < n; ++t) pool.emplace_back(run);
    run();
    for (std::thread& th : pool) th.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace vcl
