// The main window as the time controls see it, without Qt: the shared procedures, the time
// controls, edits whose change handlers run when their text really changes (from code too),
// a redraw that consumes the "now" request as the sky map's does, timers and the sky map's
// view commands recorded.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tests/timectl_model/hooked_controls.h"
#include "tests/timectl_model/recording_view.h"
#include "tests/timectl_model/time_globals_reset.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/tracking.h"
#include "shell/model/startup_file_readers.h"
#include "timectl/model/time_control.h"
#include "vcl/runtime/platform.h"
#include "tests/runtime/recorded_commands.h"

class TTimeWindow : public TCelvoAstro, public TRecordingView<TCelvoTimeControl> {
public:
    int redraws = 0;
    std::vector<double> drawnJD;           // CurrentJD at each redraw
    std::array<bool, 13> timers{};

    virtual void Redrawn() {
        ++redraws;
        if (AlwaysNow == 1) Button10Click();
        drawnJD.push_back(CurrentJD);
        AlwaysNow = 0;
    }
    // The main window may route the apply hook to its handler: it must not come back.
    void ApplyTypedDate() override { Panel77Click(); }
    void SetControlText(std::string_view control, const std::string& text) override {
        const bool changed = ControlText(control) != text;
        TCelvoAstro::SetControlText(control, text);
        if (!changed) return;
        if (control == "Edit27") Edit27Change();
        if (control == "Edit28") Edit28Change();
        if (control == "Edit29") Edit29Change();
        if (control == "Edit30") Edit30Change();
        if (control == "Edit31") Edit31Change();
        if (control == "Edit32") Edit32Change();
    }

    void SetTimerEnabled(int timer, bool enabled) override { timers.at(timer) = enabled; }

private:
    TRedrawCommand redraw_{[this] { Redrawn(); }};  // the map's redraw, by name
    THookedControls controls_{*this};               // the controls by name reach the hooks above
};

// Julian day of a Gregorian date and UT time by the day-number count of Fliegel and
// Van Flandern, independent of the program's calendar.
inline double TestJD(int y, int m, int d, int h, int mi, int s) {
    const long a = (14 - m) / 12;
    const long yy = y + 4800 - a;
    const long mm = m + 12 * a - 3;
    const long dayNumber = d + (153 * mm + 2) / 5 + 365 * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
    return static_cast<double>(dayNumber) - 0.5 + (h + mi / 60.0 + s / 3600.0) / 24.0;
}

class TimeControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTimeControlGlobals();
        TrackTarget = 1;
        LocalDateTime.Millisecond = 777;
        clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};  // UT: 13:05:09 at zone +1
        vcl::SetClock(&clock);
        SetAstro(&window);
    }
    void TearDown() override {
        SetAstro(nullptr);
        vcl::SetClock(nullptr);
    }
    void Type(const char* year, const char* month, const char* day, const char* hour, const char* minute,
              const char* second) {
        const char* texts[6] = {year, month, day, hour, minute, second};
        for (int i = 0; i < 6; ++i) window.SetControlText(kEdits[i], texts[i]);
    }
    std::string Text(const char* control) { return window.ControlText(control); }
    void AddSummerPeriod(double start, double end) {
        ++SummerTimePeriodCount;
        SummerTimePeriods[SummerTimePeriodCount] = TSummerTimePeriod{start, end};
    }

    static constexpr const char* kEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    static constexpr const char* kDateBar[6] = {"Label202", "Label203", "Label204",
                                                "Label205", "Label206", "Label207"};
    vcl::FakeClock clock;
    TTimeWindow window;
};
