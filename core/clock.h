// The clock: "now" from the computer clock, the displayed instant set from a Julian day,
// the summer-time rule and the view kept on its direction when the instant moves.
// The procedures are TCelvoAstro::Button10Click, Button73Click and ViewCentreFromAltAz
// (core/clock.cpp).
#pragma once
#include "vcl/runtime/platform.h"
#include <cstdint>
#include <string>

extern std::string NowDateKey;   // the clock's date as eight digits: 20111121
extern std::string NowStamp;     // "2011-11-21  13:05:09"
extern std::string TodayText;    // "2011-11-21"

// 1 when the Julian day (UT) lies strictly inside one of SummerTimePeriods[1..count],
// else 0. A count of 0 or less gives 0.
int32_t SummerTimeRule(double julianDay);

// The summer-time table is the European rule: it governs sites whose standard zone is 0, +1
// or +2 and which lie north of the equator. Elsewhere summer time is the user's switch
// (SummerTime as the settings panel or the summer/winter switch left it).
bool SummerTimeTableApplies();
// SummerTime for an instant (UT): the table's answer where it applies, else the switch.
int32_t SummerTimeAt(double julianDay);

// Adds TimeZoneHours + SummerTime to WorkDateTime (UT) and rolls the date over month and
// year ends, leaving the local civil date and time in WorkDateTime.
void WorkDateTimeToLocal();
// LocalDateTime (year to second) := the local civil date and time of WorkDateTime (UT).
void LocalDateTimeFromWorkDateTime();
// WorkDateTime := a clock reading (UT) and LocalDateTime := its local civil date and time
// (milliseconds included) in TimeZoneHours and SummerTime as they stand.
void LocalDateTimeFromClockReading(const vcl::TSystemTime& utc);

// Reads "./czasyjd.txt" into SummerTimePeriods and SummerTimePeriodCount: one Julian day
// (UT) per line, decimal comma, start and end alternating. At most SummerTimePeriodCapacity
// periods. A missing or unreadable file, or more periods than that, raises vcl::EInOutError naming
// the file; a line that is not a number (an unpaired start included) raises
// vcl::EConvertError. On an error the table in memory stays as it was.
void LoadSummerTimePeriods();
