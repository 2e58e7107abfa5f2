// The observer and the year the annual visibility tests work with: Warsaw (zone +1, winter
// time), Polish texts, the map centre chosen, the tables of 2012.
#pragma once
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/annual_visibility.h"
#include "state/sites.h"
#include "tests/timectl_model/time_globals_reset.h"

inline void UseAnnualTestSite() {
    ResetTimeControlGlobals();
    UiLanguage = "polski";
    ObserverLatitude = 52.25L;
    ObserverLongitude = 21.0L;
    TimeZoneHours = 1;
    SummerTime = 0;
    SiteFileKey = "WARSZAWA";
    VisibilityObjectKind = 0;
    planners::SetAnnualYear(2012);
}
