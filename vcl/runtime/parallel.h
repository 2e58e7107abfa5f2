// Work spread over threads: the items of one job on up to `threads` threads (0: one for
// each processor), each item on one thread, the calling thread taking its share.
//
// The helping threads belong to one pool made at the first parallel job and kept for the
// program's life: a job costs a wake-up of the idle threads, never the start of new ones, and
// the caller never waits for a thread that wakes late (on a busy machine): it finishes the
// items itself and waits only for those another thread has begun.
// Jobs may run at once from several threads and may nest (an item running a job of its own):
// the caller works through its own items, the pool's threads only help where they are free,
// so no job waits for a thread that another holds.
#pragma once
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace vcl {

inline unsigned ThreadCount(unsigned threads) {
    return threads != 0 ? threads : std::max(1u, std::thread::hardware_concurrency());
}

namespace detail {
// A job the pool's threads may help with. It is shared with them: a helper that wakes after
// the caller has returned finds nothing left to do and lets go of it; the caller waits only
// for the items a helper has begun, never for a helper still waking or waiting for a processor.
class TSharedJob {
public:
    virtual ~TSharedJob() = default;
    virtual void Help() = 0;
};
// Offers `job` to up to `helpers` threads of the pool that are free; returns at once.
void OfferToPool(unsigned helpers, const std::shared_ptr<TSharedJob>& job);
// No thread of the pool takes `job` from now on (those helping finish their items).
void WithdrawFromPool(const TSharedJob* job);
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
    using TWork = std::remove_reference_t<F>;
    struct TJob final : detail::TSharedJob {
        TJob(TWork* w, size_t c) : Work(w), Count(c) {}
        // Takes items until none is left (or one has failed). An item is counted as begun
        // before it is taken, so that the caller, once it finds none left to take, sees
        // every item that another thread has taken and not finished.
        void Take() {
            for (;;) {
                Busy.fetch_add(1);
                const size_t i = Next.fetch_add(1);
                if (i >= Count || Failed) break;
                try {
                    (*Work)(i);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(FailureLock);
                    if (!Failure) Failure = std::current_exception();
                    Failed = true;
                }
                Busy.fetch_sub(1);
            }
            if (Busy.fetch_sub(1) == 1) Busy.notify_all();
        }
        void Help() override { Take(); }
        TWork* Work;  // the caller's: read only for items taken before the caller returns
        size_t Count;
        std::atomic<size_t> Next{0};
        std::atomic<unsigned> Busy{0};
        std::atomic<bool> Failed{false};
        std::exception_ptr Failure;
        std::mutex FailureLock;
    };
    const auto job = std::make_shared<TJob>(&work, count);
    detail::OfferToPool(n - 1, job);
    job->Take();
    detail::WithdrawFromPool(job.get());
    for (unsigned busy = job->Busy.load(); busy != 0; busy = job->Busy.load()) job->Busy.wait(busy);
    if (job->Failure) std::rethrow_exception(job->Failure);
}

// The values of a pure function at count points, value(i) for i = 0 .. count - 1, on up to
// `threads` threads. Once no point is left to take, the caller computes itself those that
// another thread has begun and not finished: a helper the machine keeps waiting for a
// processor (a busy machine) never holds the caller up. So `value` may run twice for a point
// (the first result is kept), and it is copied into the job and must own what it reads: a
// helper may still be running it after this call has returned. An error raised by `value`
// on the caller is raised here; one raised on a helper leaves that point to the caller.
template <typename T, typename F>
std::vector<T> ParallelValues(size_t count, unsigned threads, F value) {
    const unsigned n = static_cast<unsigned>(std::min<size_t>(ThreadCount(threads), count));
    std::vector<T> results(count);
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i) results[i] = value(i);
        return results;
    }
    struct TJob final : detail::TSharedJob {
        TJob(F v, size_t c) : Value(std::move(v)), Results(c), State(new std::atomic<int>[c]), Count(c) {
            for (size_t i = 0; i < c; ++i) State[i].store(Free);
        }
        enum : int { Free, Begun, Writing, Done };
        // Computes point i unless it is done; keeps the result unless another has come first.
        void Compute(size_t i) {
            if (State[i].load() >= Writing) return;
            T v = Value(i);
            int expected = State[i].load();
            while (expected < Writing && !State[i].compare_exchange_weak(expected, Writing)) {
            }
            if (expected >= Writing) return;
            Results[i] = std::move(v);
            State[i].store(Done);
        }
        void Help() override {
            try {
                for (size_t i = Next++; i < Count; i = Next++) {
                    int expected = Free;
                    if (State[i].compare_exchange_strong(expected, Begun)) Compute(i);
                }
            } catch (...) {
                // The point stays to the caller, which meets the error itself.
            }
        }
        F Value;
        std::vector<T> Results;
        std::unique_ptr<std::atomic<int>[]> State;
        size_t Count;
        std::atomic<size_t> Next{0};
    };
    const auto job = std::make_shared<TJob>(std::move(value), count);
    detail::OfferToPool(n - 1, job);
    for (size_t i = job->Next++; i < count; i = job->Next++) job->Compute(i);
    detail::WithdrawFromPool(job.get());
    for (size_t i = 0; i < count; ++i) {
        job->Compute(i);  // begun elsewhere and not finished: computed here
        while (job->State[i].load() != TJob::Done) std::this_thread::yield();  // being written
    }
    results = std::move(job->Results);
    return results;
}

}  // namespace vcl
