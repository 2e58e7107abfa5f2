// Switching the night visibility on at Warsaw on a winter evening: the bracketed Sun scan with
// the night samples, and the plain scan through every 3.6-second step beside it.
#include <benchmark/benchmark.h>

#include "core/calendar.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "skymap/model/night_visibility.h"
#include "state/main_window_state.h"
#include "state/night_visibility_track.h"

namespace {

void Warsaw() {
    ObserverLatitude = 52.23;
    ObserverLongitude = 21.01;
    TimeZoneHours = 1;
    SummerTime = 0;
    CentreRA = 5.92;  // Betelgeuse
    CentreDec = 7.41;
}

void Switch(benchmark::State& state, bool plain) {
    Warsaw();
    const double evening = static_cast<double>(CalendarJulianDay(2024, 12, 21, 19, 0, 0));
    for (auto _ : state) {
        NightVisObjMode = 0;
        CurrentJD = evening;
        skymap::SwitchNightVisibility(plain);
        benchmark::DoNotOptimize(NightVisibilityCount);
    }
}

void BM_NightVisibilityOn(benchmark::State& state) { Switch(state, false); }
void BM_NightVisibilityOnPlainScan(benchmark::State& state) { Switch(state, true); }

}  // namespace

BENCHMARK(BM_NightVisibilityOn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NightVisibilityOnPlainScan)->Unit(benchmark::kMillisecond)->Iterations(2);
