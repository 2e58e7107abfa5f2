// How far a long computation has come and whether it is to stop, shared between the thread
// that computes and the window that shows it.
#pragma once
#include <atomic>
#include <exception>

namespace planners {

// `Progress` runs from `From` to `To` over the computation's steps; `Cancel`, set by another
// thread, asks it to stop. Both pointers may be null.
struct TWork {
    std::atomic<double>* Progress = nullptr;
    const std::atomic<bool>* Cancel = nullptr;
    double From = 0, To = 1;
    bool Stopped() const { return Cancel && Cancel->load(); }
    void Report(double fraction) const {
        if (Progress) Progress->store(From + (To - From) * fraction);
    }
};

// Raised by a computation that stopped because it was asked to: nothing of it is kept.
struct EWorkCancelled : std::exception {
    const char* what() const noexcept override { return "computation cancelled"; }
};

}  // namespace planners
