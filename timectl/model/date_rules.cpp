/*
 * Works out dates and times on plain values and leaves every control to the callers. A click on
 * the bar goes through FindDateBarSpot to StepBarField, whose result may hold a day outside its
 * month until CheckedBarInstant rolls it over. The setter keeps fourteen separate digits, filled
 * from the clock or from captions; TurnDigit changes one at a time and can leave an impossible
 * date, which ClampedDigits then makes valid. Nothing here keeps state between calls.
 */
#include "timectl/model/date_rules.h"

#include <algorithm>

#include "core/calendar.h"
#include "state/columns.h"
#include "vcl/runtime/numtext.h"

namespace timectl {

namespace {
constexpr int kUp = 6, kDown = 51;  // tops of the two rows of spots
using F = TBarField;
}  // namespace

// Lookup goes by name, so the order of the rows is free, but their number must match
// DateBarSpotCount: a row too few would leave a null Name for FindDateBarSpot to compare.
const TDateBarSpot DateBarSpots[DateBarSpotCount] = {
    {"Shape29", F::Year, +1, 68, kUp},     {"Shape55", F::Year, +10, 53, kUp},    {"Shape56", F::Year, +100, 38, kUp},
    {"Shape23", F::Year, -1, 68, kDown},   {"Shape58", F::Year, -10, 53, kDown},  {"Shape59", F::Year, -100, 38, kDown},
    {"Shape30", F::Month, +1, 107, kUp},   {"Shape61", F::Month, +10, 92, kUp},
    {"Shape24", F::Month, -1, 107, kDown}, {"Shape62", F::Month, -10, 92, kDown},
    {"Shape31", F::Day, +1, 145, kUp},     {"Shape63", F::Day, +10, 130, kUp},
    {"Shape25", F::Day, -1, 145, kDown},   {"Shape64", F::Day, -10, 130, kDown},
    {"Shape32", F::Hour, +1, 213, kUp},    {"Shape65", F::Hour, +10, 197, kUp},
    {"Shape26", F::Hour, -1, 213, kDown},  {"Shape66", F::Hour, -10, 197, kDown},
    {"Shape33", F::Minute, +1, 250, kUp},  {"Shape67", F::Minute, +10, 235, kUp},
    {"Shape27", F::Minute, -1, 250, kDown}, {"Shape68", F::Minute, -10, 235, kDown},
    {"Shape34", F::Second, +1, 289, kUp},  {"Shape69", F::Second, +10, 274, kUp},
    {"Shape28", F::Second, -1, 289, kDown}, {"Shape70", F::Second, -10, 274, kDown},
};

const TDateBarSpot* FindDateBarSpot(std::string_view name) {
    for (const TDateBarSpot& s : DateBarSpots)
        if (name == s.Name) return &s;
    return nullptr;
}

namespace {
// value + step carried within 0..size-1; gives the carry (-1, 0 or +1 for steps below size).
int32_t Carry(int32_t& value, int32_t step, int32_t size) {
    value += step;
    int32_t carry = 0;
    // Only one of the two loops can run. Minute 55 with step 10 gives 65, then 5 with carry 1;
    // hour 3 with step -10 gives -7, then 17 with carry -1.
    while (value >= size) {
        value -= size;
        ++carry;
    }
    while (value < 0) {
        value += size;
        --carry;
    }
    return carry;
}
}  // namespace

TBarInstant StepBarField(const TBarInstant& shown, TBarField field, int step) {
    TBarInstant t = shown;
    switch (field) {
        case F::Year:
            // A step past either end stops at the limit: 2100 + 100 gives 2150. The day is cut
            // after the year is known, so 29 February 2000 + 1 year becomes 28 February 2001.
            t.Year = std::clamp<int32_t>(t.Year + step, 1700, 2150);
            t.Day = std::min(t.Day, DaysInMonth(t.Year, t.Month));
            break;
        case F::Month:
            // Carry counts from 0, so the month is shifted to 0..11 and back. December + 1 goes
            // 11, 12, 0 with carry 1, which is January of the next year. The year is not clamped
            // here and can reach 2151, which WithinProgramYears then turns down.
            t.Month -= 1;
            t.Year += Carry(t.Month, step, 12);
            t.Month += 1;
            t.Day = std::min(t.Day, DaysInMonth(t.Year, t.Month));
            break;
        case F::Day: t.Day += step; break;
        case F::Hour: t.Day += Carry(t.Hour, step, 24); break;
        // The inner Carry finishes first, and its result is the step of the next coarser field:
        // 23:55 + 10 minutes gives minute 5, hour 0 and one day more.
        case F::Minute: t.Day += Carry(t.Hour, Carry(t.Minute, step, 60), 24); break;
        case F::Second: t.Day += Carry(t.Hour, Carry(t.Minute, Carry(t.Second, step, 60), 60), 24); break;
    }
    return t;
}

TBarInstant CheckedBarInstant(TBarInstant t) {
    RollCheckedDate(t.Year, t.Month, t.Day);
    return t;
}

// Testing the year is enough because the range begins and ends with whole years, but only for a
// date already rolled over: 32 December 2150 passes here.
bool WithinProgramYears(const TBarInstant& t) { return t.Year >= 1700 && t.Year <= 2150; }

TBarInstant ZeroHourUtLocal(int32_t year, int32_t month, int32_t day, int32_t h) {
    TBarInstant t{year, month, day, h, 0, 0};
    if (h < 0) {
        // With h = -5, 0h UT falls at 19:00 on the day before.
        t.Hour = h + 24;
        StepDayBack(t.Year, t.Month, t.Day);
    }
    return t;
}

// --- the digit date setter ------------------------------------------------------------------

const char* const DateDigitImages[DateDigitCount] = {"Image68",  "Image69",  "Image75",  "Image76",  "Image79",
                                                     "Image153", "Image175", "Image176", "Image259", "Image358",
                                                     "Image359", "Image360", "Image361", "Image362"};

int DateDigitPosition(std::string_view image) {
    for (int i = 0; i < DateDigitCount; ++i)
        if (image == DateDigitImages[i]) return i;
    return -1;
}

std::string DigitPictureFile(int32_t value) { return "./vm_buttons/cyfry/cyf_" + vcl::IntToStr(value) + ".png"; }

namespace {
// The values index TDateDigits, DateDigitImages and kTop alike, so all of them must keep one
// order. Each tens digit directly precedes its units, which Pair and SetPair rely on.
enum : int { kYear1, kYear2, kYear3, kYear4, kMonth1, kMonth2, kDay1, kDay2, kHour1, kHour2, kMinute1, kMinute2,
             kSecond1, kSecond2 };
// The top of each digit's range by clicks.
constexpr int32_t kTop[DateDigitCount] = {2, 9, 9, 9, 1, 9, 3, 9, 2, 9, 5, 9, 5, 9};

int32_t Pair(const TDateDigits& d, int first) { return 10 * d[first] + d[first + 1]; }
void SetPair(TDateDigits& d, int first, int32_t value) {
    d[first] = value / 10;
    d[first + 1] = value % 10;
}
}  // namespace

// Changes the digit in place without looking at its neighbours, so day 29 can become 39; the click
// handler clamps afterwards.
void TurnDigit(TDateDigits& d, int position, bool upperHalf) {
    if (position < 0 || position >= DateDigitCount) return;
    int32_t& v = d[position];
    if (position == kYear1) v = upperHalf ? 2 : 1;
    else if (position == kMonth1) v = upperHalf ? 1 : 0;
    else if (upperHalf) v = v >= kTop[position] ? 0 : v + 1;
    else v = v <= 0 ? kTop[position] : v - 1;
}

TDateDigits ClampedDigits(const TDateDigits& digits) {
    TDateDigits d = digits;
    const int32_t year = 1000 * d[kYear1] + 100 * d[kYear2] + Pair(d, kYear3);
    if (year < 1700) d[kYear1] = 1, d[kYear2] = 7, d[kYear3] = 0, d[kYear4] = 0;
    if (year > 2150) d[kYear1] = 2, d[kYear2] = 1, d[kYear3] = 5, d[kYear4] = 0;
    // The year is read again because the limits above may have changed it, and the length of
    // February depends on it: 2200 02 31 becomes 2150 02 28.
    const int32_t y = 1000 * d[kYear1] + 100 * d[kYear2] + Pair(d, kYear3);
    int32_t month = Pair(d, kMonth1);
    if (month > 12) month = 12;
    if (month == 0) month = 1;
    SetPair(d, kMonth1, month);
    int32_t day = Pair(d, kDay1);
    day = std::min(day, DaysInMonth(y, month));
    // Zero passes the minimum above unchanged, so it is raised to 1 separately.
    if (day == 0) day = 1;
    SetPair(d, kDay1, day);
    SetPair(d, kHour1, std::min(Pair(d, kHour1), 23));
    SetPair(d, kMinute1, std::min(Pair(d, kMinute1), 59));
    SetPair(d, kSecond1, std::min(Pair(d, kSecond1), 59));
    return d;
}

bool DigitShown(int position, int32_t value) {
    if (position < 0 || position >= DateDigitCount) return false;
    // A year thousands of 0 is refused, and ShowDigit then leaves the picture as it was.
    const int32_t bottom = position == kYear1 ? 1 : 0;
    const int32_t top = position == kHour1 ? 3 : kTop[position];
    return value >= bottom && value <= top;
}

std::string ComposedDate(const TDateDigits& d) {
    std::string s;
    auto put = [&](int from, int count) {
        for (int i = from; i < from + count; ++i) s += vcl::IntToStr(d[i]);
    };
    put(kYear1, 4);
    s += ' ';
    put(kMonth1, 2);
    s += ' ';
    put(kDay1, 2);
    s += "  ";
    put(kHour1, 2);
    s += ' ';
    put(kMinute1, 2);
    s += ' ';
    put(kSecond1, 2);
    return s;
}

namespace {
int32_t DigitAt(std::string_view text, size_t column) { return vcl::StrToInt(std::string(shell::Cols(text, column, column))); }
}  // namespace

TDateDigits DigitsFromClock(std::string_view dateKey, std::string_view stamp) {
    TDateDigits d{};
    for (int i = 0; i < 8; ++i) d[i] = DigitAt(dateKey, static_cast<size_t>(i + 1));
    static const size_t columns[6] = {13, 14, 16, 17, 19, 20};
    for (int i = 0; i < 6; ++i) d[kHour1 + i] = DigitAt(stamp, columns[i]);
    return d;
}

TDateDigits DigitsFromCaptions(const TDateDigits& digits, std::string_view year, std::string_view dayAndMonth,
                               std::string_view time) {
    // The work is done on a copy, so a conversion error leaves the caller's digits as they were.
    TDateDigits d = digits;
    for (int i = 0; i < 4; ++i) d[kYear1 + i] = DigitAt(year, static_cast<size_t>(i + 1));
    d[kDay1] = DigitAt(dayAndMonth, 1);
    d[kDay2] = DigitAt(dayAndMonth, 2);
    if (const int32_t month = MonthOfAbbreviation(shell::Cols(dayAndMonth, 4, 6))) SetPair(d, kMonth1, month);
    static const size_t columns[6] = {1, 2, 4, 5, 7, 8};
    for (int i = 0; i < 6; ++i) d[kHour1 + i] = DigitAt(time, columns[i]);
    return d;
}

// --- the list-box date picker -----------------------------------------------------------------

TPickerLists DatePickerLists(int32_t year, const std::string& language) {
    TPickerLists l;
    // Numbers are written without leading zeros, and the list-box handlers read the clicked text
    // back with StrToInt.
    for (int32_t y = year - 10; y <= year + 10; ++y) l.Years.push_back(vcl::IntToStr(y));
    for (int32_t m = 1; m <= 12; ++m) l.Months.push_back(MonthAbbreviation(m, language));
    for (int32_t d = 1; d <= 31; ++d) l.Days.push_back(vcl::IntToStr(d));
    for (int32_t h = 0; h <= 23; ++h) l.Hours.push_back(vcl::IntToStr(h));
    for (int32_t m = 0; m <= 55; m += 5) {
        l.Minutes.push_back(vcl::IntToStr(m));
        l.Seconds.push_back(vcl::IntToStr(m));
    }
    return l;
}

}  // namespace timectl
