// Rules of the date bar, the digit date setter and the list-box date picker that need no
// window: the click spots of the bar and the step each one makes, the calendar step of one
// field, the years the program handles, 0h UT of a day in local time, the fourteen digits
// of the setter with their turning and clamping, and the texts the setter and the picker
// read and write.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace timectl {

// --- the date bar -----------------------------------------------------------------------

// A local civil date and time as the bar's six fields show it.
struct TBarInstant {
    int32_t Year = 2000, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    bool operator==(const TBarInstant&) const = default;
};

enum class TBarField { Year, Month, Day, Hour, Minute, Second };

// One click spot of the bar: it steps one field by Step; Left and Top within the bar.
struct TDateBarSpot {
    const char* Name;  // "Shape29"
    TBarField Field;
    int Step;          // +1, +10, +100, -1, -10, -100
    int Left, Top;
};
constexpr int DateBarSpotCount = 26;
extern const TDateBarSpot DateBarSpots[DateBarSpotCount];
// The spot of that name, or nullptr.
const TDateBarSpot* FindDateBarSpot(std::string_view name);

// One step of one field as a calendar step, before the date check rolls the date over:
// the year is held within 1700..2150; a month or year step keeps the day inside the month
// it lands in (31 January + 1 month is the last day of February); a day step only moves
// the day (the check carries it over month ends); a time step carries into the coarser
// time fields and at last into the day.
TBarInstant StepBarField(const TBarInstant& shown, TBarField field, int step);
// The fields as the date check (RollCheckedDate) leaves them.
TBarInstant CheckedBarInstant(TBarInstant stepped);
// Whether a local date and time lies within 1 January 1700 00:00:00 .. 31 December 2150
// 23:59:59, the years the program handles.
bool WithinProgramYears(const TBarInstant& t);

// The local date and time of 0h UT of a day, for a zone and summer time of h hours (h
// = TimeZoneHours + SummerTime): h o'clock the same day, or h + 24 o'clock the day before
// when h is negative.
TBarInstant ZeroHourUtLocal(int32_t year, int32_t month, int32_t day, int32_t h);

// --- the digit date setter --------------------------------------------------------------

// Year (4), month, day, hour, minute and second (2 each), one digit per picture.
using TDateDigits = std::array<int32_t, 14>;
constexpr int DateDigitCount = 14;
// The picture of each digit, in that order: Image68, Image69, Image75, Image76 (year),
// Image79, Image153 (month), Image175, Image176 (day), Image259, Image358 (hour), Image359,
// Image360 (minute), Image361, Image362 (second).
extern const char* const DateDigitImages[DateDigitCount];
// The position (0-based) of a digit picture, or -1.
int DateDigitPosition(std::string_view image);
// "./vm_buttons/cyfry/cyf_" + value + ".png".
std::string DigitPictureFile(int32_t value);

// A click on a digit's picture, on its upper (y < 30) or lower half: the year thousands
// becomes 2 or 1 and the month tens 1 or 0; any other digit turns up or down by one and
// wraps inside its range (9, or 3 for the day tens, 2 for the hour tens, 5 for the minute
// and second tens).
void TurnDigit(TDateDigits& digits, int position, bool upperHalf);
// The digits held to a valid date and time of 1700..2150: the year, then the month, the
// day within the month, the hour, the minute and the second.
TDateDigits ClampedDigits(const TDateDigits& digits);
// Whether a value has a picture at that position when all digits are shown (the hour tens
// shows 0..3).
bool DigitShown(int position, int32_t value);
// "YYYY MM DD  hh mm ss".
std::string ComposedDate(const TDateDigits& digits);
// The digits of the clock: the date from its eight-digit key ("20111121"), the time from
// columns 13-14, 16-17 and 19-20 of its stamp ("2011-11-21  13:05:09").
TDateDigits DigitsFromClock(std::string_view dateKey, std::string_view stamp);
// The digits of the displayed instant as the navigation panel shows it: the year caption
// ("2011"), the day and month caption ("05 Paź", the month by its abbreviation of either
// language; another text keeps the month digits of `digits`) and the time ("09:07:03").
// A character that is not a digit where a digit is read raises vcl::EConvertError.
TDateDigits DigitsFromCaptions(const TDateDigits& digits, std::string_view year, std::string_view dayAndMonth,
                               std::string_view time);

// --- the list-box date picker -----------------------------------------------------------

// The entries of ListBox20 .. ListBox25 for a displayed year and language: the years from
// year - 10 to year + 10, the month abbreviations, the days 1..31, the hours 0..23 and the
// minutes and seconds 0, 5 .. 55.
struct TPickerLists {
    std::vector<std::string> Years, Months, Days, Hours, Minutes, Seconds;
};
TPickerLists DatePickerLists(int32_t year, const std::string& language);

}  // namespace timectl
