// The calendar of the displayed instant: local civil time to UT and Julian day,
// Julian day to date, delta T, the weekday and the date normalisation of the steppers.
// The procedures themselves are TCelvoAstro::Button11Click, Button19Click and
// Button53Click (core/calendar.cpp).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/time_records.h"

// The date in which the local-to-UT conversion steps the day; after Button11Click the
// UT date when it stepped, else the local date. Field order as stored: day, month, year.
struct TWorkDate {
    int32_t Day = 1, Month = 1, Year = 2000;
};

extern TWorkDate WorkDate;
extern long double WeekdayNumber;   // weekday of the displayed local date, 1 Monday .. 7 Sunday
extern int32_t UtWeekdayNumber;     // weekday of the UT date, 1 Monday .. 7 Sunday

// The UT date and time (whole hour, minute and second, truncated) of a Julian day: what
// Button19Click leaves in WorkDateTime for CurrentJD.
TWorkDateTime DateTimeOfJulianDay(double jd);

// A Julian day put on the nearest whole millisecond. Instants built by adding steps to the
// one before (an hour, ten minutes, a named step) carry the rounding of every sum; put back
// on the millisecond each time, the error never builds up to the second the clock shows.
double NearestMillisecondJulianDay(double jd);
// The instant `days` after `jd`, on the millisecond: what a step of the clock that keeps the
// fraction of a second shows.
inline double SteppedJulianDay(double jd, double days) { return NearestMillisecondJulianDay(jd + days); }

// The calendar every date roll-over uses: a year divisible by 4 is a leap year, except
// 1700, 1800, 1900 and 2100 (the Gregorian rule over 1700..2150).
bool IsLeapYear(int32_t year);
// Length of a month 1..12 (31 for a month outside that range, so a caller never indexes
// past the table).
int32_t DaysInMonth(int32_t year, int32_t month);

// One calendar day back or forward. Back: a day reaching 0 becomes the last day of the
// previous month. Forward: the day after the last day of a month is the 1st of the next.
// Days outside their month are moved linearly, as the Julian-day formula treats them.
void StepDayBack(int32_t& year, int32_t& month, int32_t& day);
void StepDayForward(int32_t& year, int32_t& month, int32_t& day);

// The roll-over of the date check (Button53Click): the year is held within 1700..2150 first,
// then a month outside 1..12 is carried into the year and a day outside its month into the
// months, both ways (5 March - 10 days is 23 February, 28 January + 10 days 7 February).
// The year is not held again afterwards, so a roll-over can leave 1699 or 2151.
void RollCheckedDate(int32_t& year, int32_t& month, int32_t& day);

// Julian day of a calendar date and time (dates before 15 October 1582 in the Julian
// calendar). Linear in the day and the time, so a day or an hour past its range gives the
// following date. Computed in extended precision; callers store it where they need.
long double CalendarJulianDay(long double year, long double month, long double day,
                              long double hour, long double minute, long double second);

// Weekday 1 (Monday) .. 7 (Sunday) of a Julian day number (the day beginning at its noon
// before, i.e. Int(JD + 0.5)).
int32_t WeekdayOfDayNumber(long double dayNumber);
// "PON".."NIE" for "polski", "MON".."SUN" for "english", empty for another word.
std::string WeekdayAbbreviation(int32_t weekday, const std::string& language);

// "Sty".."Gru" for any language but "english", "Jan".."Dec" for "english"; empty outside
// 1..12.
std::string MonthAbbreviation(int32_t month, const std::string& language);
// The month 1..12 of a three-letter abbreviation of either language ("Paź" and "Oct" are
// 10), 0 for any other text.
int32_t MonthOfAbbreviation(std::string_view text);

// Two digits, with a "0" before values below 10 (month, day, hour, minute, second).
std::string TwoDigits(long value);
