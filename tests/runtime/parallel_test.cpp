// Jobs spread over the program's pool of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "vcl/runtime/parallel.h"

namespace {

TEST(RunParallel, EveryItemRunsOnceWhateverTheThreadsAndTheCount) {
    const struct {
        size_t Count;
        unsigned Threads;
    } cases[] = {{0, 0}, {1, 0}, {2, 0}, {7, 3}, {1000, 0}, {1000, 1}, {1000, 64}, {5, 64}};
    for (const auto& c : cases) {
        std::vector<std::atomic<int>> runs(c.Count);
        vcl::RunParallel(c.Count, c.Threads, [&](size_t i) { ++runs[i]; });
        for (size_t i = 0; i < c.Count; ++i) ASSERT_EQ(runs[i], 1) << c.Count << " items, " << c.Threads << " threads: " << i;
    }
}

TEST(RunParallel, TheThreadsAreKeptFromOneJobToTheNext) {
    // Many jobs from one caller run on the caller and the pool's threads only.
    std::mutex lock;
    std::set<std::thread::id> seen;
    for (int job = 0; job < 200; ++job)
        vcl::RunParallel(64, 0, [&](size_t) {
            const std::lock_guard<std::mutex> hold(lock);
            seen.insert(std::this_thread::get_id());
        });
    EXPECT_LE(seen.size(), vcl::PoolThreads() + 1);
    EXPECT_EQ(vcl::PoolThreads() + 1, vcl::ThreadCount(0));
}

TEST(RunParallel, NestedAndSimultaneousJobsAllFinish) {
    // Jobs inside the items of a job, and jobs from several threads at once: none waits for a
    // thread another holds.
    std::atomic<long> sum{0};
    auto outer = [&] {
        vcl::RunParallel(16, 0, [&](size_t i) {
            vcl::RunParallel(100, 0, [&](size_t j) { sum += static_cast<long>(i * 100 + j); });
        });
    };
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) callers.emplace_back(outer);
    for (std::thread& t : callers) t.join();
    EXPECT_EQ(sum, 4L * (1600L * 1599L / 2));
}

TEST(RunParallel, AnErrorStopsTheJobAndIsRaisedToTheCaller) {
    EXPECT_THROW(vcl::RunParallel(100000, 0,
                                  [&](size_t i) {
                                      if (i == 10) throw std::runtime_error("item 10");
                                  }),
                 std::runtime_error);
    // The pool serves the next job as before.
    std::atomic<int> runs{0};
    vcl::RunParallel(100, 0, [&](size_t) { ++runs; });
    EXPECT_EQ(runs, 100);
}

}  // namespace
