#include "vcl/runtime/parallel.h"

#include <condition_variable>
#include <deque>
#include <vector>

namespace vcl {

namespace {

struct TPoolJob {
    void (*Body)(void*);
    void* Context;
    unsigned Wanted;       // helpers it may still take
    unsigned Running = 0;  // helpers inside Body now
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

    void Run(unsigned helpers, void (*body)(void*), void* context) {
        TPoolJob job{body, context, std::min(helpers, Size())};
        const bool shared = job.Wanted > 0;
        if (shared) {
            {
                const std::lock_guard<std::mutex> lock(lock_);
                jobs_.push_back(&job);
            }
            if (job.Wanted == 1)
                work_.notify_one();
            else
                work_.notify_all();
        }
        body(context);
        if (!shared) return;
        std::unique_lock<std::mutex> lock(lock_);
        // No helper takes it from now on; those inside finish with the items left.
        std::erase(jobs_, &job);
        finished_.wait(lock, [&] { return job.Running == 0; });
    }

private:
    void Serve() {
        std::unique_lock<std::mutex> lock(lock_);
        for (;;) {
            work_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            TPoolJob* job = jobs_.front();
            if (--job->Wanted == 0) jobs_.pop_front();
            ++job->Running;
            lock.unlock();
            job->Body(job->Context);
            lock.lock();
            if (--job->Running == 0) finished_.notify_all();
        }
    }

    std::mutex lock_;
    std::condition_variable work_, finished_;
    std::deque<TPoolJob*> jobs_;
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
void RunOnPool(unsigned helpers, void (*body)(void*), void* context) { Pool().Run(helpers, body, context); }
}  // namespace detail

unsigned PoolThreads() { return Pool().Size(); }

}  // namespace vcl
