// The globals the time controls read, back at one known state: zone +1 in winter with no
// summer-time periods, an observer at 52 N 21 E, the view to the south 30 degrees up at
// scale 1000, the step table filled (15 min selected), Polish captions, no "now" request,
// no film, and the displayed instant 2011-11-21 13:00:00 local (12:00 UT).
#pragma once
#include "core/calendar.h"
#include "tests/core_time/core_time_reset.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/display_switches.h"
#include "state/main_window_state.h"
#include "state/startup_files.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "shell/model/startup_file_readers.h"
#include "state/text_catalogues.h"

inline void ResetTimeControlGlobals() {
    ResetCoreTimeGlobals();
    ViewAltitude = 30;
    ViewAzimuth = 90;
    MapScale = 1000;
    WheelZoomFactor = 1.1;
    ShowStarsTo12 = 1;
    UpsideDownMap = 1;
    TrackTarget = 0;
    AnimationOn = 0;
    BigClockTop = 34;
    HintTable.clear();
    shell::BuildTimeStepTable();
    LocalDateTime = TLocalDateTime{2011, 11, 21, 13, 0, 0, 0};
    CurrentJD = 2455887.0;
}
