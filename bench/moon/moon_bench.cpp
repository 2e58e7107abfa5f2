// One Moon report (the lunar series, nutation and the rotation to the true equator), and
// the whole Moon step of a redraw (report, precession to J2000, topocentric correction).
#include <benchmark/benchmark.h>

#include "core/celvo_astro.h"
#include "core/moon_report.h"
#include "core/time_globals.h"

namespace {

void BM_MoonReport(benchmark::State& state) {
    TMoonReport report;
    double jd = 2460310.75;
    for (auto _ : state) {
        MoonReport(report, jd);
        benchmark::DoNotOptimize(report);
        jd += 0.01;
    }
}
BENCHMARK(BM_MoonReport);

void BM_Button51Click(benchmark::State& state) {
    CurrentJD = 2460310.75;
    for (auto _ : state) {
        Astro()->Button51Click();
        benchmark::DoNotOptimize(MoonTopoPosition);
        CurrentJD += 0.01;
    }
}
BENCHMARK(BM_Button51Click);

}  // namespace
