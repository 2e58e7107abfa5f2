// Jobs spread over the program's pool of threads.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <functional>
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

// Every point's own value whatever the threads; an error raised on a helper leaves its point
// to the caller, which computes it.
TEST(ParallelValues, EveryPointsValueWhateverTheThreads) {
    for (unsigned threads : {0u, 1u, 3u})
        for (size_t count : {size_t{0}, size_t{1}, size_t{7}, size_t{5000}}) {
            const std::vector<size_t> v = vcl::ParallelValues<size_t>(count, threads, [](size_t i) { return i * i; });
            ASSERT_EQ(v.size(), count);
            for (size_t i = 0; i < count; ++i) ASSERT_EQ(v[i], i * i) << threads << " " << count;
        }
    const std::thread::id caller = std::this_thread::get_id();
    const std::vector<int> v = vcl::ParallelValues<int>(5000, 0, [caller](size_t i) {
        if (std::this_thread::get_id() != caller) throw std::runtime_error("helper");
        return static_cast<int>(i) + 1;
    });
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], static_cast<int>(i) + 1);
}

// Both kinds of job, by a function that runs item(i) for every item of `count` on the pool.
using TJobRunner = void (*)(size_t count, const std::function<void(size_t)>& item);
const struct {
    const char* Name;
    TJobRunner Run;
} JobKinds[] = {
    {"RunParallel", [](size_t count, const std::function<void(size_t)>& item) { vcl::RunParallel(count, 0, item); }},
    {"ParallelValues",
     [](size_t count, const std::function<void(size_t)>& item) {
         (void)vcl::ParallelValues<int>(count, 0, [&](size_t i) {
             item(i);
             return 0;
         });
     }},
};

// A helper held inside an item while the caller has finished every other item: the call
// returns only once it has left, and nothing the item captured is touched after the return.
TEST(Jobs, TheCallReturnsOnlyOnceNoHelperIsInside) {
    if (vcl::PoolThreads() == 0) GTEST_SKIP() << "one processor: no pool";
    constexpr size_t Count = 64;
    const std::thread::id caller = std::this_thread::get_id();
    for (const auto& kind : JobKinds) {
        struct TWatch {
            std::atomic<bool> Held{false}, Left{false}, Returned{false}, TouchedAfterReturn{false};
            std::atomic<size_t> Finished{0};
        };
        // Kept to the end, so that a helper still inside after a faulty return finds them.
        const auto w = std::make_shared<TWatch>();
        const std::function<void(size_t)> item = [w, caller](size_t) {
            if (std::this_thread::get_id() == caller) {
                // The caller waits in its first item until a helper holds one.
                while (!w->Held) std::this_thread::yield();
            } else if (!w->Held.exchange(true)) {
                // Held until every other item has finished, and a good while after that.
                while (w->Finished < Count - 1) std::this_thread::yield();
                for (int k = 0; k < 20000 && !w->Returned; ++k) std::this_thread::yield();
                if (w->Returned) w->TouchedAfterReturn = true;
                w->Left = true;
                return;
            }
            ++w->Finished;
        };
        kind.Run(Count, item);
        w->Returned = true;
        EXPECT_TRUE(w->Left) << kind.Name;
        while (!w->Left) std::this_thread::yield();
        EXPECT_FALSE(w->TouchedAfterReturn) << kind.Name;
    }
}

// A helper that has not begun an item never holds the caller: with every thread of the pool
// held inside another caller's items, a job is done by its caller alone.
TEST(Jobs, NoWaitForAHelperThatHasNotBegun) {
    if (vcl::PoolThreads() == 0) GTEST_SKIP() << "one processor: no pool";
    const unsigned all = vcl::PoolThreads() + 1;
    std::atomic<unsigned> inside{0};
    std::atomic<bool> release{false};
    std::thread other([&] {
        vcl::RunParallel(2 * all, 0, [&](size_t) {
            ++inside;
            while (!release) std::this_thread::yield();
        });
    });
    while (inside < all) std::this_thread::yield();
    const std::vector<size_t> v = vcl::ParallelValues<size_t>(5000, 0, [](size_t i) { return i + 1; });
    for (size_t i = 0; i < v.size(); ++i) ASSERT_EQ(v[i], i + 1);
    std::atomic<int> runs{0};
    vcl::RunParallel(5000, 0, [&](size_t) { ++runs; });
    EXPECT_EQ(runs, 5000);
    release = true;
    other.join();
}

// A job of three items or fewer runs on its caller, however long its
// items take (each here waits a while for a helper that would take an item).
TEST(Jobs, AJobTooSmallToShareRunsOnTheCallerAlone) {
    if (vcl::PoolThreads() == 0) GTEST_SKIP() << "one processor: no pool";
    const std::thread::id caller = std::this_thread::get_id();
    for (const auto& kind : JobKinds)
        for (size_t count : {size_t{2}, size_t{3}}) {
            std::atomic<bool> elsewhere{false};
            kind.Run(count, [&](size_t) {
                if (std::this_thread::get_id() != caller) elsewhere = true;
                for (int k = 0; k < 5000 && !elsewhere; ++k) std::this_thread::yield();
            });
            EXPECT_FALSE(elsewhere) << kind.Name << " " << count;
        }
}

// Once stopped, the pool keeps no thread and every job runs on its caller.
bool JobsRunOnTheirCallersAfterTheStop() {
    (void)vcl::PoolThreads();
    vcl::StopThreadPool();
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<int> elsewhere{0};
    std::atomic<int> runs{0};
    vcl::RunParallel(5000, 0, [&](size_t) {
        ++runs;
        if (std::this_thread::get_id() != caller) ++elsewhere;
    });
    const std::vector<size_t> v = vcl::ParallelValues<size_t>(5000, 0, [](size_t i) { return i; });
    return vcl::PoolThreads() == 0 && runs == 5000 && elsewhere == 0 && v.size() == 5000 && v[4999] == 4999;
}
TEST(JobsDeathTest, AfterTheStopJobsRunOnTheirCallers) {
    // (A process of its own, started afresh: the stop is for good.)
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::exit(JobsRunOnTheirCallersAfterTheStop() ? 0 : 1), testing::ExitedWithCode(0), "");
}

}  // namespace
