// Local time <-> UT and Julian day, delta T, weekdays and the date normalisation.
#include <cmath>
#include <vector>
#include <ostream>

#include "core/sky_frame.h"
#include "time_fixture.h"

namespace {

struct LocalToUtCase {
    uint16_t y, mo, d, h, mi, s;
    int32_t zone, summer;
    int utY, utMo, utD, utH, utMi, utS;
    int utWeekday, weekday;
};

void PrintTo(const LocalToUtCase& c, std::ostream* os) {
    *os << "local " << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << " zone " << c.zone
        << " summer " << c.summer;
}

class LocalToUt : public TimeTest, public ::testing::WithParamInterface<LocalToUtCase> {};

TEST_P(LocalToUt, GivesUtFieldsJulianDayOfLocalInstantLessZoneAndBothWeekdays) {
    const LocalToUtCase& c = GetParam();
    // The Julian day of the local fields read as UT, for the expected shift.
    SetLocal(c.y, c.mo, c.d, c.h, c.mi, c.s);
    TimeZoneHours = 0;
    SummerTime = 0;
    astro.Button11Click();
    const double localAsUt = CurrentJD;

    TimeZoneHours = c.zone;
    SummerTime = c.summer;
    astro.Button11Click();
    EXPECT_EQ(WorkDateTime.Year, c.utY);
    EXPECT_EQ(WorkDateTime.Month, c.utMo);
    EXPECT_EQ(WorkDateTime.Day, c.utD);
    EXPECT_EQ(WorkDateTime.Hour, c.utH);
    EXPECT_EQ(WorkDateTime.Minute, c.utMi);
    EXPECT_EQ(WorkDateTime.Second, c.utS);
    EXPECT_NEAR(CurrentJD, localAsUt - (c.zone + c.summer) / 24.0, 1e-8);
    EXPECT_EQ(UtWeekdayNumber, c.utWeekday);
    EXPECT_EQ(WeekdayNumber, c.weekday);
    // The local fields and the flags are left alone.
    EXPECT_EQ(LocalDateTime.Day, c.d);
    EXPECT_EQ(LocalDateTime.Hour, c.h);
    EXPECT_EQ(SummerTime, c.summer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LocalToUt,
    ::testing::Values(
        LocalToUtCase{2000, 1, 1, 13, 0, 0, 1, 0, 2000, 1, 1, 12, 0, 0, 6, 6},
        LocalToUtCase{2011, 3, 1, 0, 30, 0, 1, 0, 2011, 2, 28, 23, 30, 0, 1, 2},
        LocalToUtCase{2012, 3, 1, 0, 30, 0, 1, 0, 2012, 2, 29, 23, 30, 0, 3, 4},
        LocalToUtCase{1900, 3, 1, 0, 30, 0, 1, 0, 1900, 2, 28, 23, 30, 0, 3, 4},
        LocalToUtCase{2100, 3, 1, 0, 30, 0, 1, 0, 2100, 2, 28, 23, 30, 0, 7, 1},
        LocalToUtCase{2011, 1, 1, 0, 30, 0, 1, 0, 2010, 12, 31, 23, 30, 0, 5, 6},
        LocalToUtCase{2011, 7, 1, 1, 30, 0, 1, 1, 2011, 6, 30, 23, 30, 0, 4, 5},
        LocalToUtCase{2011, 11, 21, 1, 30, 0, 1, 0, 2011, 11, 21, 0, 30, 0, 1, 1},
        // The weekday shown is that of the local date in any zone: east of the usual zone
        // the local morning is still the UT evening before ...
        LocalToUtCase{2011, 11, 21, 5, 0, 0, 10, 0, 2011, 11, 20, 19, 0, 0, 7, 1},
        // ... and west of Greenwich the UT date is the next day, also across a year end.
        LocalToUtCase{2011, 11, 21, 20, 0, 0, -5, 0, 2011, 11, 22, 1, 0, 0, 2, 1},
        LocalToUtCase{2011, 12, 31, 21, 0, 0, -5, 0, 2012, 1, 1, 2, 0, 0, 7, 6}));

TEST_F(TimeTest, JulianDayTextsDeltaTAndWeekdayCaption) {
    SetLocal(2000, 1, 1, 13, 0, 0);
    astro.Button11Click();
    EXPECT_EQ(CurrentJD, 2451545.0);
    EXPECT_EQ(LineBuffer, " 2451545.00000");  // the buffer keeps the point; shown, the language's sign
    EXPECT_EQ(astro.ControlText("Label462"), "JD= 2451545,00000");
    EXPECT_EQ(astro.ControlText("Label253"), "JD(UT) =  2451545,00000");
    EXPECT_EQ(astro.ControlText("Label254"), " delta T = 63,8 s");
    EXPECT_EQ(astro.ControlText("Label251"), "SOB");

    UiLanguage = "english";
    astro.Button11Click();
    EXPECT_EQ(astro.ControlText("Label251"), "SAT");
    EXPECT_EQ(astro.ControlText("Label462"), "JD= 2451545.00000");

    // Another language word leaves the caption as it was.
    UiLanguage = "deutsch";
    SetLocal(2000, 1, 2, 13, 0, 0);
    astro.Button11Click();
    EXPECT_EQ(WeekdayNumber, 7);
    EXPECT_EQ(astro.ControlText("Label251"), "SAT");
}

// The delta T shown is the one every position and event of the instant takes, to 0.1 s (not
// the polynomials of Espenak and Meeus alone, which give 75 s in 2026).
TEST_F(TimeTest, DeltaTShownIsTheDeltaTInUse) {
    const struct {
        uint16_t year;
        const char* shown;
    } cases[] = {{1700, "9"}, {1900, "-2,2"}, {2000, "64"}, {2026, "68,8"}, {2050, "93,9"}, {2150, "329,4"}};
    for (const auto& c : cases) {
        SetLocal(c.year, 6, 15, 12, 0, 0);
        astro.Button11Click();
        const double inUse = sky::TInstant::FromUT(CurrentJD).TT - CurrentJD;
        EXPECT_NEAR(static_cast<double>(DeltaT), inUse * 86400.0, 0.05) << c.year;
        EXPECT_EQ(astro.ControlText("Label254"), std::string(" delta T = ") + c.shown + " s") << c.year;
    }
    UiLanguage = "english";
    astro.Button11Click();
    EXPECT_EQ(astro.ControlText("Label254"), " delta T = 329.4 s");
    // An instant handed to the clock shows its own delta T too.
    UiLanguage = "polski";
    astro.ShowInstant(2461192.0, {.WholeSecond = false, .Redraw = false});
    EXPECT_EQ(astro.ControlText("Label254"), " delta T = 68,9 s");
}

// Steps that keep the instant's fraction of a second (the planners' pictures, the named
// steps) never wear a whole second away, however many of them add up and whichever way.
TEST_F(TimeTest, RepeatedExactStepsKeepTheWholeSecond) {
    const struct {
        const char* What;
        std::vector<double> Steps;  // days
    } cases[] = {
        {"12 x +1 h", std::vector<double>(12, 1.0 / 24)},
        {"24 x +1 h", std::vector<double>(24, 1.0 / 24)},
        {"30 x +10 m", std::vector<double>(30, 1.0 / 144)},
        {"60 x +1 m", std::vector<double>(60, 1.0 / 1440)},
        {"12 x -1 h", std::vector<double>(12, -1.0 / 24)},
        {"200 x +15 m", std::vector<double>(200, 1.0 / 96)},
    };
    // 2026-12-17 02:56:36 UT, and the same second with 0.25 s on it.
    const double start = 2461391.5 + (2 * 3600 + 56 * 60 + 36) / 86400.0;
    for (const double fraction : {0.0, 0.25 / 86400.0})
        for (const auto& c : cases) {
            astro.ShowInstant(start + fraction, {.WholeSecond = false, .Redraw = false});
            long double total = 0;
            for (const double step : c.Steps) {
                astro.ShowInstant(SteppedJulianDay(CurrentJD, step), {.WholeSecond = false, .Redraw = false});
                total += step;
            }
            const TWorkDateTime expected =
                DateTimeOfJulianDay(start + fraction + static_cast<double>(std::round(total * 1440) / 1440));
            const TWorkDateTime shown = DateTimeOfJulianDay(CurrentJD);
            EXPECT_EQ(shown.Second, 36) << c.What << (fraction > 0 ? ", with a quarter second" : "");
            EXPECT_EQ(shown.Minute, expected.Minute) << c.What;
            EXPECT_EQ(shown.Hour, expected.Hour) << c.What;
            EXPECT_NEAR(static_cast<double>((CurrentJD - start - total) * 86400.0L), fraction * 86400.0, 0.002) << c.What;
        }
}

TEST_F(TimeTest, JulianDayToDate) {
    const struct { double jd; int y, mo, d, h, mi, s; } cases[] = {
        {2451544.5, 2000, 1, 1, 0, 0, 0},
        {2455887.0, 2011, 11, 21, 12, 0, 0},
        {2299160.5, 1582, 10, 15, 0, 0, 0},  // first Gregorian day
        {2299159.5, 1582, 10, 4, 0, 0, 0},   // last Julian day
        {2460000.25, 2023, 2, 24, 18, 0, 0},
    };
    for (const auto& c : cases) {
        CurrentJD = c.jd;
        astro.Button19Click();
        EXPECT_EQ(WorkDateTime.Year, c.y) << c.jd;
        EXPECT_EQ(WorkDateTime.Month, c.mo) << c.jd;
        EXPECT_EQ(WorkDateTime.Day, c.d) << c.jd;
        EXPECT_EQ(WorkDateTime.Hour, c.h) << c.jd;
        EXPECT_EQ(WorkDateTime.Minute, c.mi) << c.jd;
        EXPECT_EQ(WorkDateTime.Second, c.s) << c.jd;
    }
}

TEST_F(TimeTest, GregorianSwitchOf1582) {
    TimeZoneHours = 0;
    SetLocal(1582, 10, 15, 0, 0, 0);
    astro.Button11Click();
    EXPECT_EQ(CurrentJD, 2299160.5);
    SetLocal(1582, 10, 4, 0, 0, 0);
    astro.Button11Click();
    EXPECT_EQ(CurrentJD, 2299159.5);
    // 14 October is still read as a Julian-calendar date: ten days after the 4th.
    SetLocal(1582, 10, 14, 0, 0, 0);
    astro.Button11Click();
    EXPECT_EQ(CurrentJD, 2299169.5);
}

TEST_F(TimeTest, ToJulianDayAndBackGivesTheUtFields) {
    const TLocalDateTime instants[] = {
        {1700, 1, 1, 0, 0, 1, 0},  {1850, 6, 30, 23, 59, 59, 0}, {2011, 3, 27, 2, 15, 30, 0},
        {2024, 2, 29, 7, 4, 9, 0}, {2150, 12, 31, 23, 59, 59, 0}};
    for (const auto& local : instants) {
        LocalDateTime = local;
        astro.Button11Click();
        const TWorkDateTime ut = WorkDateTime;
        astro.Button19Click();
        EXPECT_EQ(WorkDateTime.Year, ut.Year);
        EXPECT_EQ(WorkDateTime.Month, ut.Month);
        EXPECT_EQ(WorkDateTime.Day, ut.Day);
        EXPECT_EQ(WorkDateTime.Hour, ut.Hour);
        EXPECT_EQ(WorkDateTime.Minute, ut.Minute);
        // The stored double may lie just below the whole second.
        EXPECT_LE(ut.Second - WorkDateTime.Second, 1);
        EXPECT_GE(ut.Second - WorkDateTime.Second, 0);
    }
}

struct NormaliseCase {
    uint16_t y, mo, d;
    uint16_t ny, nmo, nd;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) {
    *os << c.y << "-" << c.mo << "-" << c.d;
}

class Normalise : public TimeTest, public ::testing::WithParamInterface<NormaliseCase> {};

TEST_P(Normalise, BringsTheSteppedDateIntoTheCalendarAndShowsIt) {
    const NormaliseCase& c = GetParam();
    SetLocal(c.y, c.mo, c.d, 7, 4, 9);
    AlwaysNow = 1;
    astro.Button53Click();
    EXPECT_EQ(LocalDateTime.Year, c.ny);
    EXPECT_EQ(LocalDateTime.Month, c.nmo);
    EXPECT_EQ(LocalDateTime.Day, c.nd);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(astro.ControlText("Label202"), std::to_string(c.ny));
    EXPECT_EQ(astro.ControlText("Label203"), std::to_string(c.nmo));
    EXPECT_EQ(astro.ControlText("Label204"), std::to_string(c.nd));
    EXPECT_EQ(astro.ControlText("Edit27"), std::to_string(c.ny));
    EXPECT_EQ(astro.ControlText("Edit29"), std::to_string(c.nd));
    EXPECT_EQ(astro.ControlText("Edit30"), "7");
    EXPECT_EQ(astro.ControlText("Edit31"), "4");
    EXPECT_EQ(astro.ControlText("Edit32"), "9");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Normalise,
    ::testing::Values(
        NormaliseCase{1699, 5, 10, 1700, 5, 10}, NormaliseCase{2151, 5, 10, 2150, 5, 10},
        NormaliseCase{2150, 13, 5, 2151, 1, 5}, NormaliseCase{2011, 0, 5, 2010, 12, 5},
        NormaliseCase{2011, 3, 0, 2011, 2, 28}, NormaliseCase{1900, 3, 0, 1900, 2, 28},
        NormaliseCase{2100, 3, 0, 2100, 2, 28}, NormaliseCase{2012, 3, 0, 2012, 2, 29},
        NormaliseCase{2000, 3, 0, 2000, 2, 29}, NormaliseCase{1700, 1, 0, 1699, 12, 31},
        NormaliseCase{2011, 2, 29, 2011, 3, 1}, NormaliseCase{2100, 2, 29, 2100, 3, 1},
        NormaliseCase{2012, 2, 30, 2012, 3, 1}, NormaliseCase{2011, 4, 31, 2011, 5, 1},
        NormaliseCase{2011, 12, 32, 2012, 1, 1}, NormaliseCase{2011, 6, 15, 2011, 6, 15},
        // A day stepped past the month end or below 1 carries the excess: 35 January is
        // 4 February, 28 January + 10 days is 7 February, 5 March - 10 days (the word
        // wraps to 65531) is 23 February, 1 May - 2 days (65535) is 29 April.
        NormaliseCase{2011, 1, 35, 2011, 2, 4}, NormaliseCase{2011, 1, 38, 2011, 2, 7},
        NormaliseCase{2011, 3, 65531, 2011, 2, 23}, NormaliseCase{2011, 5, 65535, 2011, 4, 29},
        NormaliseCase{2011, 12, 40, 2012, 1, 9},
        // A month stepped below January by 10 wraps too and lands in the year before.
        NormaliseCase{2011, 65529, 10, 2010, 5, 10}));

}  // namespace
