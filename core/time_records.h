// The records of a date and time the time globals and the calendar procedures hold (the
// globals themselves are in core/time_globals.h).
#pragma once
#include <cstdint>

// Local civil date and time of the displayed instant, 16-bit words.
struct TLocalDateTime {
    uint16_t Year = 2000, Month = 1, Day = 1, Hour = 12, Minute = 0, Second = 0, Millisecond = 0;
};

// Result of the Julian-day-to-date conversion (UT), as doubles.
struct TWorkDateTime {
    double Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};

struct TSummerTimePeriod {
    double StartJD = 0;
    double EndJD = 0;
};
