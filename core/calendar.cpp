// Local civil time <-> UT and Julian day, delta T, weekday, date normalisation.
#include "core/calendar.h"

#include <algorithm>
#include <cmath>

#include "core/celvo_astro.h"
#include "core/sky_frame.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/numtext.h"

using vcl::Int;

TWorkDate WorkDate;
long double WeekdayNumber = 6;
int32_t UtWeekdayNumber = 6;

bool IsLeapYear(int32_t year) {
    return year % 4 == 0 && year != 1700 && year != 1800 && year != 1900 && year != 2100;
}

int32_t DaysInMonth(int32_t year, int32_t month) {
    switch (month) {
        case 4: case 6: case 9: case 11: return 30;
        case 2: return IsLeapYear(year) ? 29 : 28;
        default: return 31;
    }
}

void StepDayBack(int32_t& year, int32_t& month, int32_t& day) {
    day -= 1;
    if (day == 0) {
        month -= 1;
        if (month == 0) {
            month = 12;
            year -= 1;
        }
        day = DaysInMonth(year, month);
    }
}

void StepDayForward(int32_t& year, int32_t& month, int32_t& day) {
    day += 1;
    if (month >= 1 && month <= 12 && day == DaysInMonth(year, month) + 1) {
        day = 1;
        month += 1;
        if (month == 13) {
            month = 1;
            year += 1;
        }
    }
}

void RollCheckedDate(int32_t& year, int32_t& month, int32_t& day) {
    year = std::clamp<int32_t>(year, 1700, 2150);
    while (month > 12) {
        month -= 12;
        year += 1;
    }
    while (month < 1) {
        month += 12;
        year -= 1;
    }
    while (day < 1) {
        month -= 1;
        if (month == 0) {
            month = 12;
            year -= 1;
        }
        day += DaysInMonth(year, month);
    }
    while (day > DaysInMonth(year, month)) {
        day -= DaysInMonth(year, month);
        month += 1;
        if (month == 13) {
            month = 1;
            year += 1;
        }
    }
}

long double CalendarJulianDay(long double Y, long double M, long double D, long double h, long double mi,
                              long double s) {
    long double y = Y, m = M;
    if (M < 3) {
        y = Y - 1;
        m = M + 12;
    }
    const long double A = Int(y / 100.0L);
    long double B = 2.0L - A + Int(A / 4.0L);
    // Before 15 October 1582 (decimal year 1582.8744) the date is Julian.
    if (M / 12.0L + Y + D / 365.25L < 1582.874L) B = 0;
    return Int(365.25L * y) + Int(30.6001L * (m + 1.0L)) + B + D + h / 24.0L + mi / 1440.0L + s / 86400.0L +
           1720994.5L;
}

int32_t WeekdayOfDayNumber(long double N) {
    return static_cast<int32_t>(N - 7.0L * Int(N / 7.0L) + 1.0L);
}

std::string WeekdayAbbreviation(int32_t weekday, const std::string& language) {
    static const char* const polish[7] = {"PON", "WTO", "ŚRO", "CZW", "PIĄ", "SOB", "NIE"};
    static const char* const english[7] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
    if (weekday < 1 || weekday > 7) return {};
    if (language == "polski") return polish[weekday - 1];
    if (language == "english") return english[weekday - 1];
    return {};
}

namespace {
const char* const kPolishMonths[12] = {"Sty", "Lut", "Mar", "Kwi", "Maj", "Cze",
                                       "Lip", "Sie", "Wrz", "Paź", "Lis", "Gru"};
const char* const kEnglishMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
}  // namespace

std::string MonthAbbreviation(int32_t month, const std::string& language) {
    if (month < 1 || month > 12) return {};
    return language == "english" ? kEnglishMonths[month - 1] : kPolishMonths[month - 1];
}

int32_t MonthOfAbbreviation(std::string_view text) {
    for (int32_t m = 1; m <= 12; ++m)
        if (text == kPolishMonths[m - 1] || text == kEnglishMonths[m - 1]) return m;
    return 0;
}

std::string TwoDigits(long value) {
    return (value < 10 && value >= 0 ? "0" : "") + vcl::IntToStr(value);
}

// The delta T every position and event of the instant takes (sky::DeltaTSeconds), shown to a
// tenth of a second.
void TCelvoAstro::ShowDeltaT() {
    DeltaT = static_cast<long double>(vcl::Round(sky::DeltaTSeconds(CurrentJD) * 10)) / 10;
    SetControlText("Label254",
                   " delta T = " + vcl::DecimalsInLanguage(vcl::FloatToStr(DeltaT), UiLanguage == "english") + " s");
}

// "Julek": local civil time (LocalDateTime) to UT (WorkDateTime), CurrentJD and DeltaT.
void TCelvoAstro::Button11Click() {
    WorkDate.Year = LocalDateTime.Year;
    WorkDate.Month = LocalDateTime.Month;
    WorkDate.Day = LocalDateTime.Day;
    WorkDateTime.Year = LocalDateTime.Year;
    WorkDateTime.Month = LocalDateTime.Month;
    WorkDateTime.Day = LocalDateTime.Day;
    WorkDateTime.Hour = LocalDateTime.Hour;
    WorkDateTime.Minute = LocalDateTime.Minute;
    WorkDateTime.Second = LocalDateTime.Second;

    WorkDateTime.Hour = WorkDateTime.Hour - TimeZoneHours - SummerTime;
    if (WorkDateTime.Hour < 0) {
        WorkDateTime.Hour = WorkDateTime.Hour + 24;
        StepDayBack(WorkDate.Year, WorkDate.Month, WorkDate.Day);
        WorkDateTime.Year = WorkDate.Year;
        WorkDateTime.Month = WorkDate.Month;
        WorkDateTime.Day = WorkDate.Day;
    } else if (WorkDateTime.Hour >= 24) {
        // West of Greenwich the UT date can be the next day: step it forward, so that
        // WorkDateTime is the UT date and time here too. The Julian day is the same either way.
        while (WorkDateTime.Hour >= 24) {
            WorkDateTime.Hour = WorkDateTime.Hour - 24;
            StepDayForward(WorkDate.Year, WorkDate.Month, WorkDate.Day);
        }
        WorkDateTime.Year = WorkDate.Year;
        WorkDateTime.Month = WorkDate.Month;
        WorkDateTime.Day = WorkDate.Day;
    }

    CurrentJD = static_cast<double>(CalendarJulianDay(WorkDateTime.Year, WorkDateTime.Month, WorkDateTime.Day,
                                                      WorkDateTime.Hour, WorkDateTime.Minute,
                                                      WorkDateTime.Second));

    LineBuffer = vcl::FixedStr(CurrentJD, 14, 5);
    // Shown with the decimal sign of the language; the buffer keeps the point.
    const std::string shownJD = vcl::NumberInLanguage(LineBuffer, UiLanguage == "english");
    SetControlText("Label253", "JD(UT) = " + shownJD);
    SetControlText("Label462", "JD=" + shownJD);
    ShowDeltaT();

    // Day number of the UT date: the Julian day counts from noon.
    long double N = Int(static_cast<long double>(CurrentJD));
    if (CurrentJD - N >= 0.5L) N = N + 1;
    UtWeekdayNumber = WeekdayOfDayNumber(N);
    // The weekday shown is that of the local civil date, whatever the time zone: the day
    // number of the local date plus the whole days its time of day may run over.
    const long double localMidnight =
        CalendarJulianDay(LocalDateTime.Year, LocalDateTime.Month, LocalDateTime.Day, 0, 0, 0);
    const long long secondsOfDay = LocalDateTime.Hour * 3600LL + LocalDateTime.Minute * 60LL + LocalDateTime.Second;
    const long double localDay = localMidnight + 0.5L + static_cast<long double>(secondsOfDay / 86400);
    WeekdayNumber = WeekdayOfDayNumber(localDay);

    const std::string abbreviation = WeekdayAbbreviation(static_cast<int32_t>(WeekdayNumber), UiLanguage);
    if (!abbreviation.empty()) SetControlText("Label251", abbreviation);
}

double NearestMillisecondJulianDay(double jd) {
    // Counted from the day's start at midnight, in milliseconds: about 2.1e14 for the years
    // the program shows, a whole number a double holds exactly.
    const long double ms = std::round((static_cast<long double>(jd) + 0.5L) * 86400000.0L);
    return static_cast<double>(ms / 86400000.0L - 0.5L);
}

// Julian day to calendar date and time (UT), by Meeus's method; seconds truncated.
TWorkDateTime DateTimeOfJulianDay(double jd) {
    TWorkDateTime WorkDateTime;
    // A double holds a Julian day to about 20 microseconds, and the day of a whole second
    // often lies just below it. Truncating that would show the second before (a "+1 h"
    // step from 13:00:00 would show 13:59:59, and every animation step would lose a
    // second). A bias of 1e-9 day (86 microseconds), far above that error and far below a
    // second, keeps the hour, minute and second truncated as they are meant.
    const long double x = static_cast<long double>(jd) + 0.5L + 1e-9L;
    const long double Z = Int(x);
    const long double F = x - Z;
    long double A;
    if (Z < 2299161.0L) {
        A = Z;
    } else {
        const long double alpha = Int((Z - 1867216.25L) / 36524.25L);
        A = Z + 1.0L + alpha - Int(alpha / 4.0L);
    }
    const long double B = A + 1524.0L;
    const long double C = Int((B - 122.1L) / 365.25L);
    const long double D = Int(365.25L * C);
    const long double E = Int((B - D) / 30.6001L);
    const long double d = B - D - Int(30.6001L * E) + F;
    WorkDateTime.Day = static_cast<double>(Int(d));
    const long double f = d - Int(d);
    WorkDateTime.Month = static_cast<double>(E < 14 ? E - 1.0L : E - 13.0L);
    WorkDateTime.Year = static_cast<double>(WorkDateTime.Month > 2 ? C - 4716.0L : C - 4715.0L);
    const long double hour = Int(24.0L * f);
    const long double minute = Int((24.0L * f - hour) * 60.0L);
    const long double second = Int(86400.0L * f - 3600.0L * hour - 60.0L * minute);
    WorkDateTime.Hour = static_cast<double>(hour);
    WorkDateTime.Minute = static_cast<double>(minute);
    WorkDateTime.Second = static_cast<double>(second);
    return WorkDateTime;
}

void TCelvoAstro::Button19Click() { WorkDateTime = DateTimeOfJulianDay(CurrentJD); }

// "test daty": brings a date whose field a stepper moved past its range back into the
// calendar. Fields are unsigned words: a value stepped below 1 arrives wrapped (over 6000)
// and is read as the negative number it stands for. Days carry over month ends in both
// directions (5 March - 10 days is 23 February, 28 January + 10 days is 7 February).
void TCelvoAstro::Button53Click() {
    auto signedWord = [](uint16_t w) { return w > 6000 ? static_cast<int32_t>(w) - 65536 : static_cast<int32_t>(w); };
    int32_t year = LocalDateTime.Year;
    int32_t month = signedWord(LocalDateTime.Month);
    int32_t day = signedWord(LocalDateTime.Day);
    RollCheckedDate(year, month, day);
    LocalDateTime.Year = static_cast<uint16_t>(year);
    LocalDateTime.Month = static_cast<uint16_t>(month);
    LocalDateTime.Day = static_cast<uint16_t>(day);

    SetControlText("Label202", vcl::IntToStr(LocalDateTime.Year));
    SetControlText("Label203", vcl::IntToStr(LocalDateTime.Month));
    SetControlText("Label204", vcl::IntToStr(LocalDateTime.Day));
    SetControlText("Edit27", vcl::IntToStr(LocalDateTime.Year));
    SetControlText("Edit28", vcl::IntToStr(LocalDateTime.Month));
    SetControlText("Edit29", vcl::IntToStr(LocalDateTime.Day));
    SetControlText("Edit30", vcl::IntToStr(LocalDateTime.Hour));
    SetControlText("Edit31", vcl::IntToStr(LocalDateTime.Minute));
    SetControlText("Edit32", vcl::IntToStr(LocalDateTime.Second));
    AlwaysNow = 0;
}
