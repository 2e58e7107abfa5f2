// The twelve timers of the main window: their intervals, their state at design and their ticks.
#include "core/celvo_astro.h"
#include "shell/interaction/interaction_part.h"
#include "core/commands.h"

void TCelvoInteraction::BindTimers(vcl::TTimer* const (&timers)[13]) {
    using namespace interaction;
    for (int i = 1; i <= 12; ++i) {
        if (!timers[i]) continue;
        timers[i]->SetInterval(TimerDesign[i].Interval);
        timers[i]->OnTimer = nullptr;  // Timer6, Timer7 and Timer11 have no tick
    }
    auto tick = [&](int timer, vcl::TNotifyEvent handler) {
        if (timers[timer]) timers[timer]->OnTimer = std::move(handler);
    };
    // The stopwatch's count follows the clock in whole seconds: its ticks must not come early,
    // or a second would be shown twice and the next one skipped.
    for (int timer : {StopwatchTimer, StopwatchDisplayTimer})
        if (timers[timer]) timers[timer]->SetPrecise(true);
    tick(StopwatchTimer, [this] { timeTicks_.Timer1Timer(); });
    // Timer2 runs from the design until the start-up switches it off: no display tick (and no
    // beep at 00:00) before the stopwatch has been started.
    tick(StopwatchDisplayTimer, [this] {
        if (timeTicks_.StopwatchRunning()) timeTicks_.Timer2Timer();
    });
    tick(PeriodicRedrawTimer, [this] { Timer8Timer(); });
    tick(BigClockTimer, [] { Astro()->Button13Click(); });
    tick(TipTimer, [this] { Timer9Timer(); });
    tick(TipStartTimer, [this] { Timer9Timer(); });
    tick(RedrawOnceTimer, [] { RedrawSkyMap(); });
    tick(AnimationTimer, [this] { timeTicks_.Timer10Timer(); });
    tick(InformationTimer, [this] { Timer12Timer(); });
    for (int i = 1; i <= 12; ++i)
        if (timers[i]) timers[i]->SetEnabled(TimerDesign[i].Enabled);
}
