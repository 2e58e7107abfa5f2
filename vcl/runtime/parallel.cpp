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
        size_ = threads;
    }
    ~TPool() { Stop(); }
    TPool(const TPool&) = delete;
    TPool& operator=(const TPool&) = delete;

    unsigned Size() const { return size_.load(); }

    // The threads end once each has left the job it helps with; the jobs offered meanwhile are
    // their callers' alone. (Not from an item of a job.)
    void Stop() {
        std::vector<std::thread> threads;
        {
            const std::lock_guard<std::mutex> lock(lock_);
            stopping_ = true;
            jobs_.clear();
            queued_ = 0;
            threads.swap(threads_);
            size_ = 0;
        }
        work_.notify_all();
        for (std::thread& t : threads) t.join();
    }

    void Offer(unsigned helpers, const std::shared_ptr<detail::TSharedJob>& job) {
        unsigned wanted = 0;
        {
            const std::lock_guard<std::mutex> lock(lock_);
            wanted = std::min(helpers, static_cast<unsigned>(threads_.size()));
            if (stopping_ || wanted == 0) return;
            jobs_.push_back({job, wanted});
            queued_ = static_cast<unsigned>(jobs_.size());
        }
        // (Waking them all takes the caller one call, where waking them one by one would take it
        // one call each.)
        if (wanted == 1)
            work_.notify_one();
        else
            work_.notify_all();
    }

    void Withdraw(const detail::TSharedJob* job) {
        const std::lock_guard<std::mutex> lock(lock_);
        std::erase_if(jobs_, [job](const TPoolJob& j) { return j.Job.get() == job; });
        queued_ = static_cast<unsigned>(jobs_.size());
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            std::shared_ptr<detail::TSharedJob> job = jobs_.front().Job;
            if (--jobs_.front().Wanted == 0) jobs_.pop_front();
            queued_ = static_cast<unsigned>(jobs_.size());
            lock.unlock();
            job->Serve();
            job.reset();
            // Jobs come in runs (a fit makes its nodes, then its segments; a table takes its
            // points): a thread that has just helped watches a moment for the next one before
            // it sleeps, as waking it again would take longer than many a job's items.
            const auto until = std::chrono::steady_clock::now() + WatchAfterJob;
            while (queued_.load() == 0 && std::chrono::steady_clock::now() < until) std::this_thread::yield();
            lock.lock();
        }
    }

    static constexpr std::chrono::microseconds WatchAfterJob{200};
    std::atomic<unsigned> size_{0};
    std::atomic<unsigned> queued_{0};  // jobs_.size(), read without the lock
    std::mutex lock_;
    std::condition_variable work_;
    std::deque<TPoolJob> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

std::atomic<bool> Stopped{false};

TPool& Pool() {
    // One thread fewer than the processors: the caller of a job is the other. None once
    // stopped (a job made after that runs on its caller).
    static TPool pool(Stopped ? 0 : ThreadCount(0) - 1);
    return pool;
}

}  // namespace

namespace detail {
void OfferToPool(unsigned helpers, const std::shared_ptr<TSharedJob>& job) { Pool().Offer(helpers, job); }
void WithdrawFromPool(const TSharedJob* job) { Pool().Withdraw(job); }
}  // namespace detail

unsigned PoolThreads() { return Pool().Size(); }

void StopThreadPool() {
    Stopped = true;
    Pool().Stop();
}

}  // namespace vcl
