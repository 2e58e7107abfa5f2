// The displayed instant and the observer: the globals every computation reads.
// Plain data, readable without a window.
#pragma once
#include <cstdint>

#include "core/time_records.h"

// One summer-time period for each year the program shows (1700-2150): the shipped table runs
// from 1977 to 2150 under the Polish and European rules.
constexpr int SummerTimePeriodCapacity = 451;

extern double CurrentJD;             // displayed instant, Julian day UT
extern TLocalDateTime LocalDateTime;
extern TWorkDateTime WorkDateTime;
extern int32_t TimeZoneHours;        // whole hours added to UT
extern int32_t SummerTime;           // 0 or 1
extern long double DeltaT;           // TT - UT of the displayed instant as shown, to 0.1 s
extern int32_t AlwaysNow;            // one-shot "now" request for the next redraw
extern double NowJD;                 // Julian day of the clock at the last "now" request

extern TSummerTimePeriod SummerTimePeriods[SummerTimePeriodCapacity + 1];  // 1-based
extern int32_t SummerTimePeriodCount;

extern long double ObserverLatitude;     // degrees, north positive
extern long double ObserverLongitude;    // degrees, east positive: the one longitude
// The same longitude under the second name other code reads; a read-only view of it.
extern const long double& ObserverLongitudeCopy;

// Pi as the program's own formulas take it (long double, 15 digits); fixed.
inline constexpr long double PiConst = 3.14159265358979L;
extern long double EclipticObliquity;    // radians, 23 deg 26 min
