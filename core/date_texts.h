// Short date and time texts of fixed layout: the local date and time of the displayed
// instant for event lists ("2024 06 15  10:05:07"), the date picker's preview
// ("2024-03-05  07:04:09"), the big clock ("09:05:03") and the stopwatch memory ("12:34").
// The procedures are TCelvoAstro::Button64Click, Button74Click, Button13Click and
// Button2Click (core/date_texts.cpp).
//
// Date-and-time lines are read back by column: year 1-4, month 6-7, day 9-10, hour 13-14,
// minute 16-17, second 19-20.
#pragma once
#include <cstdint>
#include <string>

// The six choices of the date picker's list boxes (the time control stores them).
struct TDatePickerChoice {
    int32_t Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
};
extern TDatePickerChoice DatePickerChoice;

// The stored stopwatch value in seconds, and its minutes and seconds as last shown
// (written here for the memory and by the running stopwatch for its count).
extern int32_t StopwatchMemory;
extern int32_t StopwatchMinutes;
extern int32_t StopwatchSeconds;

// A count of seconds as the stopwatch shows it, "mm:ss": minutes = the count / 60 cut
// towards zero, seconds the rest, each with a "0" below 10 (100 minutes and more take three
// digits). A count below zero reads "00:00", with 0 minutes and 0 seconds.
struct TStopwatchReading {
    int32_t Minutes = 0;
    int32_t Seconds = 0;
    std::string Text;
};
TStopwatchReading StopwatchReading(int32_t count);

// A two-digit field of these texts: a "0" before any value below 10, a negative one
// included (-1 gives "0-1"); larger values as they are.
std::string TwoDigitField(long value);
