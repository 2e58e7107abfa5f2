#include "vcl/runtime/parallel.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <vector>

namespace vcl {

namespace {

struct TPoolJob {
    std::shared_ptr<detail::TSharedJob> Job;
    unsigned Wanted;  // helpers it may still take
};

class TPool {
public:
    explicit TPool(unsigned threads) {
        for (unsigned t = 0; t < threads; ++t) threads_.emplace_back([this] { Serve(); });
    }
    ~TPool() {
        {
            const std::lock_guard<std::mutex> lock(lock_);
            stopping_ = true;
        }
        work_.notify_all();
        for (std::thread& t : threads_) t.join();
    }
    TPool(const TPool&) = delete;
    TPool& operator=(const TPool&) = delete;

    unsigned Size() const { return static_cast<unsigned>(threads_.size()); }

    void Offer(unsigned helpers, const std::shared_ptr<detail::TSharedJob>& job) {
        const unsigned wanted = std::min(helpers, Size());
        if (wanted == 0) return;
        {
            const std::lock_guard<std::mutex> lock(lock_);
            jobs_.push_back({job, wanted});
            queued_.fetch_add(1);
        }
        if (wanted == 1)
            work_.notify_one();
        else
            work_.notify_all();
    }

    void Withdraw(const detail::TSharedJob* job) {
        const std::lock_guard<std::mutex> lock(lock_);
        queued_.fetch_sub(static_cast<unsigned>(std::erase_if(jobs_, [job](const TPoolJob& j) { return j.Job.get() == job; })));
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            std::shared_ptr<detail::TSharedJob> job = jobs_.front().Job;
            if (--jobs_.front().Wanted == 0) {
                jobs_.pop_front();
                queued_.fetch_sub(1);
            }
            lock.unlock();
            job->Help();
            job.reset();
            // Jobs come in runs (a search fills its segments, then takes its samples, block
            // after block): a thread that has just helped watches a moment for the next one
            // before it sleeps, as waking it again would take longer than that job's items.
            const auto until = std::chrono::steady_clock::now() + WatchAfterJob;
            while (queued_.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            lock.lock();
        }
    }

    static constexpr std::chrono::microseconds WatchAfterJob{200};
    std::atomic<unsigned> queued_{0};  // jobs_.size(), read without the lock

    std::mutex lock_;
    std::condition_variable work_;
    std::deque<TPoolJob> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

TPool& Pool() {
    // One thread fewer than the processors: the caller of a job is the other.
    static TPool pool(ThreadCount(0) - 1);
    return pool;
}

}  // namespace

namespace detail {
void OfferToPool(unsigned helpers, const std::shared_ptr<TSharedJob>& job) { Pool().Offer(helpers, job); }
void WithdrawFromPool(const TSharedJob* job) { Pool().Withdraw(job); }
}  // namespace detail

unsigned PoolThreads() { return Pool().Size(); }

}  // namespace vcl
