// The displayed instant: "now" from the computer clock, the clock from a Julian day,
// the summer-time rule and the view direction kept while the instant moves.
#include "core/clock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/platform.h"
#include "vcl/runtime/textfile.h"

std::string NowDateKey;
std::string NowStamp;
std::string TodayText;

namespace {
const char* const kSummerTimeFile = "./czasyjd.txt";
const char* const kTypedDateEdits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
const char* const kDateBarLabels[6] = {"Label202", "Label203", "Label204", "Label205", "Label206", "Label207"};

void ShowLocalDateTimeInEdits(TCelvoAstro& astro) {
    const uint16_t fields[6] = {LocalDateTime.Year, LocalDateTime.Month,  LocalDateTime.Day,
                                LocalDateTime.Hour, LocalDateTime.Minute, LocalDateTime.Second};
    for (int i = 0; i < 6; ++i) astro.SetControlText(kTypedDateEdits[i], vcl::IntToStr(fields[i]));
}
}  // namespace

int32_t SummerTimeRule(double julianDay) {
    int32_t summer = 0;
    const int32_t count = std::min<int32_t>(SummerTimePeriodCount, SummerTimePeriodCapacity);
    for (int32_t k = 1; k <= count; ++k)
        if (SummerTimePeriods[k].StartJD < julianDay && SummerTimePeriods[k].EndJD > julianDay) summer = 1;
    return summer;
}

bool SummerTimeTableApplies() {
    return TimeZoneHours >= 0 && TimeZoneHours <= 2 && ObserverLatitude > 0;
}

int32_t SummerTimeAt(double julianDay) {
    return SummerTimeTableApplies() ? SummerTimeRule(julianDay) : SummerTime;
}

void WorkDateTimeToLocal() {
    WorkDateTime.Hour = WorkDateTime.Hour + TimeZoneHours + SummerTime;
    int32_t year = static_cast<int32_t>(WorkDateTime.Year);
    int32_t month = static_cast<int32_t>(WorkDateTime.Month);
    int32_t day = static_cast<int32_t>(WorkDateTime.Day);
    if (WorkDateTime.Hour >= 24) {
        WorkDateTime.Hour = WorkDateTime.Hour - 24;
        StepDayForward(year, month, day);
    } else if (WorkDateTime.Hour < 0) {
        WorkDateTime.Hour = WorkDateTime.Hour + 24;
        StepDayBack(year, month, day);
    }
    WorkDateTime.Year = year;
    WorkDateTime.Month = month;
    WorkDateTime.Day = day;
}

void LoadSummerTimePeriods() {
    vcl::TextFile file;
    file.Assign(kSummerTimeFile);
    file.Reset();
    std::vector<TSummerTimePeriod> periods;
    while (!file.Eof()) {
        if (periods.size() == static_cast<size_t>(SummerTimePeriodCapacity)) {
            file.Close();
            throw vcl::EInOutError(std::string(kSummerTimeFile) + ": more than " +
                                   vcl::IntToStr(SummerTimePeriodCapacity) + " summer-time periods");
        }
        TSummerTimePeriod period;
        period.StartJD = static_cast<double>(vcl::StrToFloat(file.ReadLn()));
        period.EndJD = static_cast<double>(vcl::StrToFloat(file.ReadLn()));  // past the end: "" -> error
        periods.push_back(period);
    }
    file.Close();
    for (size_t k = 0; k < periods.size(); ++k) SummerTimePeriods[k + 1] = periods[k];
    SummerTimePeriodCount = static_cast<int32_t>(periods.size());
}

namespace {
// Stores a date field into its 16-bit word the way the processor's store does: the low
// 16 bits of the whole number (a year stepped below zero wraps instead of being undefined).
uint16_t WordOf(double value) {
    if (!std::isfinite(value)) return 0;
    const double clamped = std::fmax(-1e15, std::fmin(1e15, value));
    return static_cast<uint16_t>(static_cast<uint64_t>(static_cast<int64_t>(std::trunc(clamped))) & 0xFFFFu);
}

}  // namespace

// LocalDateTime (year to second) := the local civil date and time of WorkDateTime (UT).
void LocalDateTimeFromWorkDateTime() {
    WorkDateTimeToLocal();
    LocalDateTime.Year = WordOf(WorkDateTime.Year);
    LocalDateTime.Month = WordOf(WorkDateTime.Month);
    LocalDateTime.Day = WordOf(WorkDateTime.Day);
    LocalDateTime.Hour = WordOf(WorkDateTime.Hour);
    LocalDateTime.Minute = WordOf(WorkDateTime.Minute);
    LocalDateTime.Second = WordOf(WorkDateTime.Second);
}

void LocalDateTimeFromClockReading(const vcl::TSystemTime& utc) {
    WorkDateTime.Year = utc.Year;
    WorkDateTime.Month = utc.Month;
    WorkDateTime.Day = utc.Day;
    WorkDateTime.Hour = utc.Hour;
    WorkDateTime.Minute = utc.Minute;
    WorkDateTime.Second = utc.Second;
    LocalDateTimeFromWorkDateTime();
    LocalDateTime.Millisecond = utc.Millisecond;
}

// "Now": the computer clock, read as universal time, becomes the displayed instant in the
// site's zone and summer time, whatever zone the computer itself is set to.
void TCelvoAstro::Button10Click() {
    const vcl::TSystemTime utc = vcl::Clock().UtcNow();
    const double utcJD = static_cast<double>(
        CalendarJulianDay(utc.Year, utc.Month, utc.Day, utc.Hour, utc.Minute, utc.Second));
    SummerTime = SummerTimeAt(utcJD);
    LocalDateTimeFromClockReading(utc);
    Button11Click();
    NowJD = CurrentJD;

    const TLocalDateTime& now = LocalDateTime;
    const std::string year = vcl::IntToStr(now.Year);
    NowDateKey = year + TwoDigits(now.Month) + TwoDigits(now.Day);
    TodayText = year + "-" + TwoDigits(now.Month) + "-" + TwoDigits(now.Day);
    NowStamp = TodayText + "  " + TwoDigits(now.Hour) + ":" + TwoDigits(now.Minute) + ":" + TwoDigits(now.Second);
    SetMonthCalendarDate(now.Year, now.Month, now.Day);
    SetControlText("Edit8", SummerTime == 1 ? "1" : "0");
}


// The clock from a new CurrentJD (UT): local date and time with the zone and the summer
// time of that instant, applied as the typed-date step applies a typed date (straight from
// the fields, which the edits show), the view kept, redrawn.
void TCelvoAstro::Button73Click() {
    Button19Click();
    SummerTime = SummerTimeAt(CurrentJD);
    SetControlText("Edit8", SummerTime == 1 ? "1" : "0");
    LocalDateTimeFromWorkDateTime();
    ApplyLocalDateTime();
    ViewCentreFromAltAz();
    if (FilmRecording == 0) Redraw();
}

void TCelvoAstro::ShowInstant(double jdUT) { ShowInstant(jdUT, TInstantShown{}); }

void TCelvoAstro::ShowInstant(double jdUT, const TInstantShown& how) {
    CurrentJD = jdUT;
    if (how.WholeSecond) {
        Button73Click();
        return;
    }
    if (how.SummerTimeOfTheInstant) SummerTime = SummerTimeAt(CurrentJD);
    SetControlText("Edit8", SummerTime == 1 ? "1" : "0");
    ShowDeltaT();
    Button19Click();
    LocalDateTimeFromWorkDateTime();
    if (how.KeepViewDirection) ViewCentreFromAltAz();
    if (how.Redraw) Redraw();
}

void TCelvoAstro::ShowLocalDateTime(const TLocalDateTime& local) {
    LocalDateTime = local;
    Button53Click();
    Button11Click();
}

// Convert with the flag in force; when the instant found has the other flag, convert again
// with that one. When neither flag gives an instant that has it, the local time lies in the
// hour that summer time skips: the winter reading is taken and shown in summer time, so
// 02:30 on the morning of the change is 03:30. In the hour that repeats in autumn both
// readings hold and the flag in force chooses.
void TCelvoAstro::ConvertLocalDateTime() {
    const int32_t flagUsed = SummerTime;
    Button11Click();
    const int32_t found = SummerTimeAt(CurrentJD);
    if (found != flagUsed) {
        SummerTime = found;
        Button11Click();
        if (SummerTimeAt(CurrentJD) != found) {
            SummerTime = 0;
            Button11Click();
            SummerTime = SummerTimeAt(CurrentJD);
        }
    }
    SetControlText("Edit8", SummerTime == 1 ? "1" : "0");
}

// Right ascension and declination of the map centre from its altitude and azimuth
// (ViewAzimuth - 90 is the azimuth from the south, west positive) at CurrentJD.
void TCelvoAstro::ViewCentreFromAltAz() {
    const sky::TRaDec place = sky::RaDecFromVector(CataloguePlaceAt(ViewAltitude, ViewAzimuth - 90.0L));
    long double dec = place.DecDegrees;
    // The centre is kept just off a celestial pole, where the right ascension has no value.
    if (std::fabs(dec - 90.0L) < 0.00001L * 180.0L / PiConst) dec = 90.0L - 0.00002L * 180.0L / PiConst;
    if (std::fabs(dec + 90.0L) < 0.00001L * 180.0L / PiConst) dec = -90.0L + 0.00002L * 180.0L / PiConst;
    CentreDec = dec;
    CentreRA = place.RaHours;
}

// "USTAW": the typed date Edit27..Edit32 becomes the displayed instant.
void TCelvoAstro::ApplyTypedDate() {
    bool digitsOnly = true;
    for (const char* edit : kTypedDateEdits)
        for (char ch : ControlText(edit))
            if (ch < '0' || ch > '9') digitsOnly = false;
    if (!digitsOnly) {
        SetControlVisible("Label161", true);
    } else {
        uint16_t fields[6];
        for (int i = 0; i < 6; ++i) fields[i] = static_cast<uint16_t>(vcl::StrToInt(ControlText(kTypedDateEdits[i])));
        LocalDateTime.Year = fields[0];
        LocalDateTime.Month = fields[1];
        LocalDateTime.Day = fields[2];
        LocalDateTime.Hour = fields[3];
        LocalDateTime.Minute = fields[4];
        LocalDateTime.Second = fields[5];
        ApplyLocalDateTime();
        return;
    }
    for (int i = 0; i < 6; ++i) SetControlText(kDateBarLabels[i], ControlText(kTypedDateEdits[i]));
}

void TCelvoAstro::ApplyLocalDateTime() {
    // The local time is civil time in the summer time of its own date.
    ConvertLocalDateTime();
    // A date past its month (month 13, day 40, hour 25) is the date it stands for: the
    // fields and the form show that date.
    Button19Click();
    LocalDateTimeFromWorkDateTime();
    ShowLocalDateTimeInEdits(*this);
    // The map keeps its altitude and azimuth: the centre's place on the sky is the one under
    // them at the new instant before anything shows it.
    ViewCentreFromAltAz();
    if (FilmRecording == 0) Redraw();
    if (AlwaysNow == 1) {
        Button10Click();
        ShowLocalDateTimeInEdits(*this);
        ViewCentreFromAltAz();
        if (FilmRecording == 0) Redraw();
    }
    SetControlVisible("Panel64", false);
    for (int i = 0; i < 6; ++i) SetControlText(kDateBarLabels[i], ControlText(kTypedDateEdits[i]));
}
