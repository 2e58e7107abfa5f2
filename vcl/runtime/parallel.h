// Work spread over threads: the items of one job on up to `threads` threads (0: one for
// each processor), each item on one thread, the calling thread taking its share.
//
// The helping threads belong to one pool made at the first parallel job and kept until
// StopThreadPool (or the end of the program): a job costs a wake-up of idle threads, never the
// start of new ones.
// A job returns only once no helper is inside it any more, so nothing its items read (the
// caller's stack and objects, the program's data) is touched after it has returned. The
// caller never waits for a helper that has not begun an item (one still waking, or waiting for
// a processor on a busy machine): it takes every item left itself, then closes the job, which
// a helper coming later leaves untouched; it waits only for the helpers that entered before,
// each finishing the item it has taken or finding none left.
// A job of few items runs on the caller alone (see SharingThreads).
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

// The threads a job of `count` items takes of the `threads` asked for (0: the processors'):
// none but the caller's for fewer than four items. A helper begins its first item only once it
// has come to the job (woken, or watching for one), and may then take longer over it than the
// caller would (its caches cold, or held up by a busy machine): a job of three items, which
// the caller alone finishes in three items' time, would gain less from it than it risks.
inline unsigned SharingThreads(size_t count, unsigned threads) {
    constexpr size_t LeastShared = 4;
    return count < LeastShared ? 1 : static_cast<unsigned>(std::min<size_t>(ThreadCount(threads), count));
}

namespace detail {
// A job the pool's threads may help with. It is shared with them: a helper that comes after
// the caller has closed it lets go of it untouched. Help is run only between a successful
// entry and the leaving, and Close waits for every helper that has entered, so no helper runs
// an item after the caller's Close has returned.
class TSharedJob {
public:
    virtual ~TSharedJob() = default;
    // Run by a thread of the pool: helps unless the job is closed.
    void Serve() noexcept {
        unsigned entered = entered_.load();
        do {
            if (entered & Closed) return;
        } while (!entered_.compare_exchange_weak(entered, entered + 1));
        Help();
        if (entered_.fetch_sub(1) == (Closed | 1)) entered_.notify_all();
    }
    // By the caller, once no item is left to take: no helper enters from now on; returns when
    // the helpers inside have left.
    void Close() noexcept {
        for (unsigned entered = entered_.fetch_or(Closed) | Closed; entered != Closed; entered = entered_.load())
            entered_.wait(entered);
    }

protected:
    // Takes items until none is left.
    virtual void Help() noexcept = 0;

private:
    static constexpr unsigned Closed = 1u << 31;
    std::atomic<unsigned> entered_{0};  // the helpers inside, and Closed
};
// Offers `job` to up to `helpers` threads of the pool that are free; returns at once.
void OfferToPool(unsigned helpers, const std::shared_ptr<TSharedJob>& job);
// No thread of the pool takes `job` from now on (those helping finish their items).
void WithdrawFromPool(const TSharedJob* job);

// A job offered to the pool for the life of the caller's scope: withdrawn and closed at its end
// however the caller leaves it (by an error too).
class TOfferedJob {
public:
    TOfferedJob(unsigned helpers, std::shared_ptr<TSharedJob> job) : job_(std::move(job)) { OfferToPool(helpers, job_); }
    ~TOfferedJob() { Close(); }
    TOfferedJob(const TOfferedJob&) = delete;
    TOfferedJob& operator=(const TOfferedJob&) = delete;
    void Close() {
        if (!job_) return;
        WithdrawFromPool(job_.get());
        job_->Close();
        job_.reset();
    }

private:
    std::shared_ptr<TSharedJob> job_;
};
}  // namespace detail

// The threads the pool keeps besides the callers (for tests: made on first use).
unsigned PoolThreads();

// Stops the pool's threads and waits for them to end; jobs from then on run on their callers
// alone. A program stops them as its main returns, ahead of the destructors of the data a
// helper may read (and of the thread-local data of the helpers themselves).
void StopThreadPool();
// Stops the pool at the end of its scope: a program's main holds one before anything else.
struct TThreadPoolStop {
    TThreadPoolStop() = default;
    TThreadPoolStop(const TThreadPoolStop&) = delete;
    TThreadPoolStop& operator=(const TThreadPoolStop&) = delete;
    ~TThreadPoolStop() { StopThreadPool(); }
};

// Runs work(i) for i = 0 .. count - 1. An error raised by one item stops the others taking
// new items and is raised again here once all have stopped.
template <typename F>
void RunParallel(size_t count, unsigned threads, F&& work) {
    const unsigned n = SharingThreads(count, threads);
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i) work(i);
        return;
    }
    using TWork = std::remove_reference_t<F>;
    struct TJob final : detail::TSharedJob {
        TJob(TWork* w, size_t c) : Work(w), Count(c) {}
        void Take() noexcept {
            for (size_t i = Next++; i < Count && !Failed; i = Next++) {
                try {
                    (*Work)(i);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(FailureLock);
                    if (!Failure) Failure = std::current_exception();
                    Failed = true;
                }
            }
        }
        void Help() noexcept override { Take(); }
        TWork* Work;  // the caller's: read only inside the job
        size_t Count;
        std::atomic<size_t> Next{0};
        std::atomic<bool> Failed{false};
        std::exception_ptr Failure;
        std::mutex FailureLock;
    };
    const auto job = std::make_shared<TJob>(&work, count);
    detail::TOfferedJob offered(n - 1, job);
    job->Take();
    offered.Close();
    if (job->Failure) std::rethrow_exception(job->Failure);
}

// The values of a function at count points, value(i) for i = 0 .. count - 1, on up to
// `threads` threads. An error raised by `value` on the caller is raised here; one raised on a
// helper leaves that point to the caller, which then meets the error itself.
template <typename T, typename F>
std::vector<T> ParallelValues(size_t count, unsigned threads, F&& value) {
    static_assert(!std::is_same_v<T, bool>, "the values are written from several threads");
    const unsigned n = SharingThreads(count, threads);
    std::vector<T> results(count);
    if (n <= 1) {
        for (size_t i = 0; i < count; ++i) results[i] = value(i);
        return results;
    }
    using TValue = std::remove_reference_t<F>;
    struct TJob final : detail::TSharedJob {
        TJob(TValue* v, std::vector<T>* r) : Value(v), Results(r), Done(new bool[r->size()]()) {}
        void Help() noexcept override {
            try {
                for (size_t i = Next++; i < Results->size(); i = Next++) {
                    (*Results)[i] = (*Value)(i);
                    Done[i] = true;
                }
            } catch (...) {
                // The point stays to the caller.
            }
        }
        TValue* Value;  // the caller's, as are the results: touched only inside the job
        std::vector<T>* Results;
        std::unique_ptr<bool[]> Done;  // the points computed
        std::atomic<size_t> Next{0};
    };
    const auto job = std::make_shared<TJob>(&value, &results);
    detail::TOfferedJob offered(n - 1, job);
    try {
        for (size_t i = job->Next++; i < count; i = job->Next++) {
            results[i] = value(i);
            job->Done[i] = true;
        }
    } catch (...) {
        job->Next = count;  // the helpers take no more points; the job is closed on the way out
        throw;
    }
    offered.Close();
    for (size_t i = 0; i < count; ++i)
        if (!job->Done[i]) results[i] = value(i);  // a helper's error
    return results;
}

}  // namespace vcl
