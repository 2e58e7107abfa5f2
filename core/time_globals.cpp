/*
 * Gives the shared instant, time-zone and observer globals the values they hold until other code
 * sets them.
 */
#include "core/time_globals.h"

double CurrentJD = 2451545.0;
TLocalDateTime LocalDateTime;
TWorkDateTime WorkDateTime;
int32_t TimeZoneHours = 1;
int32_t SummerTime = 0;
long double DeltaT = 0;
int32_t AlwaysNow = 0;
double NowJD = 2451545.0;

TSummerTimePeriod SummerTimePeriods[SummerTimePeriodCapacity + 1];
int32_t SummerTimePeriodCount = 0;

long double ObserverLatitude = 52.2297L;
long double ObserverLongitude = 21.0122L;
const long double& ObserverLongitudeCopy = ObserverLongitude;

// 13/30 degree is 26 minutes, giving about 0.40899 rad; SetPiConstAndObliquity assigns the same
// value.
long double EclipticObliquity = (23.0L + 13.0L / 30.0L) * 3.14159265358979L / 180.0L;
