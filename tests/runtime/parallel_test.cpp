// Jobs spread over the program's pool of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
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

// The values of a pure function: every point's own value whatever the threads; and a helper
// that never finishes (here: every helper, held until the caller has its values) does not
// hold the caller up, which computes the points itself.
TEST(ParallelValues, EveryPointsValueAndNoWaitForAHeldHelper) {
    for (unsigned threads : {0u, 1u, 3u})
        for (size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{5000}}) {
            const std::vector<size_t> v = vcl::ParallelValues<size_t>(count, threads, [](size_t i) { return i * i; });
            ASSERT_EQ(v.size(), count);
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(v[i], i * i) << threads << " " << count;
        }
    const auto release = std::make_shared<std::atomic<bool>>(false);
    const std::thread::id caller = std::this_thread::get_id();
    const std::vector<int> v = vcl::ParallelValues<int>(200, 0, [release, caller](size_t i) {
        if (std::this_thread::get_id() != caller)
            while (!release->load()) std::this_thread::yield();
        return static_cast<int>(i) + 1;
    });
    release->store(true);
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], static_cast<int>(i) + 1);
    // The pool serves the next job as before.
    std::atomic<int> runs{0};
    vcl::RunParallel(100, 0, [&](size_t) { ++runs; });
    EXPECT_EQ(runs, 100);
}

}  // namespace
