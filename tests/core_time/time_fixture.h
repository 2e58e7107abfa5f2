// Common set-up of the time and coordinate tests: the globals back at known values and
// a stand-in window that counts redraws.
#pragma once
#include <gtest/gtest.h>

#include "core/calendar.h"
#include "tests/core_time/core_time_reset.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "vcl/runtime/platform.h"
#include "tests/runtime/recorded_commands.h"

// The window as far as these procedures see it: the redraw takes the clock time while
// the "now" request is set and clears the request, as the sky map redraw does.
class TRedrawCountingWindow : public TCelvoAstro {
public:
    int redraws = 0;
    void Redrawn() {
        ++redraws;
        if (AlwaysNow == 1) Button10Click();
        AlwaysNow = 0;
    }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
};

class TimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetCoreTimeGlobals();
        vcl::SetClock(&clock);
        SetAstro(&window);
    }
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetClock(nullptr);
    }
    void SetLocal(uint16_t y, uint16_t mo, uint16_t d, uint16_t h, uint16_t mi, uint16_t s) {
        LocalDateTime = TLocalDateTime{y, mo, d, h, mi, s, 0};
    }
    void AddSummerPeriod(double start, double end) {
        ++SummerTimePeriodCount;
        SummerTimePeriods[SummerTimePeriodCount] = TSummerTimePeriod{start, end};
    }

    vcl::FakeClock clock;
    TRedrawCountingWindow window;
    TCelvoAstro& astro = window;
};
