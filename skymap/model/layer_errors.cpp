#include "skymap/model/layer_errors.h"

#include <atomic>
#include <ctime>

#include "vcl/runtime/errors.h"

namespace skymap {

namespace {

std::atomic<TLayerTimer> LayerTimer{nullptr};

// The processor time of the calling thread: a loaded machine stretches the wall clock, not it.
double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

}  // namespace

void SetLayerTimer(TLayerTimer timer) { LayerTimer = timer; }

bool TLayerErrors::Run(const std::string& layer, const std::function<void()>& draw) {
    std::string error;
    const TLayerTimer timer = LayerTimer.load(std::memory_order_relaxed);
    const double start = timer ? ThreadMilliseconds() : 0;
    const vcl::TFileErrorKind kind = vcl::CatchFileErrors(draw, error);
    if (timer) timer(layer, ThreadMilliseconds() - start);
    if (kind == vcl::TFileErrorKind::None) {
        last_.erase(layer);  // drawn: a later error is news again
        return true;
    }
    auto it = last_.find(layer);
    if (it == last_.end() || it->second != error) {
        last_[layer] = error;
        if (new_.empty()) firstKind_ = kind;
        new_.push_back(error);
    }
    return false;
}

void TLayerErrors::ThrowNew() {
    if (new_.empty()) return;
    std::string text;
    for (const auto& e : new_) text += (text.empty() ? "" : "\n") + e;
    new_.clear();
    vcl::RaiseFileError(firstKind_, text);
}

}  // namespace skymap
