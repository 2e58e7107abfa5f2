// The program's start in a fresh process, as the user meets it after launching: each
// iteration forks a child that creates the application and the windows, runs the start-up
// loader on the first activation with its redraw and the one-shot timer's second redraw, and
// exits. The time is the parent's wall clock from the fork to the child's end (so the
// process start and the first page faults are in it); the child's peak resident memory is
// reported as the counter rss_MiB and its processor time (user and system, the mean of the
// children) as cpu_ms, which a loaded machine stretches less than the wall clock. The parent
// creates no Qt object, so each child starts as the program does.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bench/startup/program_copy.h"

namespace {

void BM_ColdStart(benchmark::State& state) {
    TProgramCopy copy;
    double peakMiB = 0, cpuMs = 0;
    int children = 0;
    for (auto _ : state) {
        const pid_t child = ::fork();
        if (child == 0) {
            vcl::RecordingErrorBox errors;
            vcl::TApplication app(TProgramCopy::Argc(), TProgramCopy::Argv());
            ::_exit(StartProgram(app, errors) ? 0 : 1);
        }
        int status = 0;
        rusage usage{};
        if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("the start in a fresh process did not reach its two redraws");
            break;
        }
        peakMiB = std::max(peakMiB, usage.ru_maxrss / 1024.0);
        auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
        cpuMs += ms(usage.ru_utime) + ms(usage.ru_stime);
        ++children;
    }
    state.counters["rss_MiB"] = peakMiB;
    if (children > 0) state.counters["cpu_ms"] = cpuMs / children;
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

}  // namespace
