// What the window's timers run of the time control: the stopwatch's count and display, and
// one animation step. The interaction part binds the main window's twelve timers and is
// handed just this of the time control.
#pragma once

class TTimeTicks {
public:
    virtual void Timer1Timer() = 0;   // the stopwatch's count
    virtual void Timer2Timer() = 0;   // the stopwatch's display
    virtual bool StopwatchRunning() const = 0;  // no display tick before it has been started
    virtual void Timer10Timer() = 0;  // one animation step

protected:
    ~TTimeTicks() = default;
};
