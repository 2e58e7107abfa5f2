// The time and observer globals at one known state for tests: PiConst and the obliquity
// set, zone +1 in winter with no summer-time periods, no delta T, no "now" request, no
// film, Polish captions, an observer at 52 N 21 E.
#pragma once
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"

inline void ResetCoreTimeGlobals() {
    SetPiConstAndObliquity();
    TimeZoneHours = 1;
    SummerTime = 0;
    DeltaT = 0;
    AlwaysNow = 0;
    FilmRecording = 0;
    SummerTimePeriodCount = 0;
    UiLanguage = "polski";
    ObserverLatitude = 52;
    ObserverLongitude = 21;
}
