// "Now", the clock from a Julian day, the summer-time rule and its file, the typed date
// and the view kept on its direction.
#include <cmath>
#include <ostream>

#include "../runtime/temp_folder.h"
#include "time_fixture.h"
#include "vcl/runtime/errors.h"

namespace {

double Jd(int y, int mo, int d, int h, int mi, int s) {
    return static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s));
}

TEST_F(TimeTest, SummerTimeHoldsStrictlyInsideAPeriod) {
    EXPECT_EQ(SummerTimeRule(2455700.0), 0);  // empty table
    AddSummerPeriod(2455646.541667, 2455863.625);
    AddSummerPeriod(2456010.541667, 2456227.625);
    EXPECT_EQ(SummerTimeRule(2455700.0), 1);
    EXPECT_EQ(SummerTimeRule(2456100.0), 1);  // the second record counts as well
    EXPECT_EQ(SummerTimeRule(2455646.541667), 0);
    EXPECT_EQ(SummerTimeRule(2455863.625), 0);
    EXPECT_EQ(SummerTimeRule(2455900.0), 0);
    SummerTimePeriodCount = 0;
    EXPECT_EQ(SummerTimeRule(2455700.0), 0);
    SummerTimePeriodCount = -3;
    EXPECT_EQ(SummerTimeRule(2455700.0), 0);
}

struct ClockCase {
    int y, mo, d, h, mi;  // UT
    int32_t zone;
    bool summerPeriod;
    const char* edits[6];
    const char* edit8;
};

void PrintTo(const ClockCase& c, std::ostream* os) {
    *os << "UT " << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << " zone " << c.zone
        << (c.summerPeriod ? " summer" : "");
}

class ClockFromJulianDay : public TimeTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockFromJulianDay, ShowsTheLocalInstantAppliesItAndRedrawsTwice) {
    const ClockCase& c = GetParam();
    TimeZoneHours = c.zone;
    const double jd = Jd(c.y, c.mo, c.d, c.h, c.mi, 0);
    if (c.summerPeriod) AddSummerPeriod(jd - 10, jd + 10);
    // Where the table governs, a hand-set flag is replaced by the table's; elsewhere the
    // switch (here off) stands.
    SummerTime = c.summerPeriod || !SummerTimeTableApplies() ? 0 : 1;
    // A quarter of a second on: the seconds are truncated, and the fraction is dropped.
    CurrentJD = jd + 0.25 / 86400.0;
    astro.Button73Click();
    const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    const char* const labels[6] = {"Label202", "Label203", "Label204", "Label205", "Label206", "Label207"};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(astro.ControlText(edits[i]), c.edits[i]) << edits[i];
        EXPECT_EQ(astro.ControlText(labels[i]), c.edits[i]) << labels[i];
    }
    EXPECT_EQ(astro.ControlText("Edit8"), c.edit8);
    EXPECT_EQ(SummerTime, c.summerPeriod ? 1 : 0);
    EXPECT_NEAR(CurrentJD, jd, 1e-8);
    EXPECT_EQ(window.redraws, 2);
    EXPECT_FALSE(astro.ControlVisible("Panel64"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ClockFromJulianDay,
    ::testing::Values(
        ClockCase{2011, 11, 21, 12, 0, 1, false, {"2011", "11", "21", "13", "0", "0"}, "0"},
        ClockCase{2011, 7, 1, 22, 30, 1, true, {"2011", "7", "2", "0", "30", "0"}, "1"},
        ClockCase{2011, 12, 31, 23, 30, 1, false, {"2012", "1", "1", "0", "30", "0"}, "0"},
        ClockCase{2012, 2, 28, 23, 30, 1, false, {"2012", "2", "29", "0", "30", "0"}, "0"},
        ClockCase{2011, 2, 28, 23, 30, 1, false, {"2011", "3", "1", "0", "30", "0"}, "0"},
        ClockCase{2100, 2, 28, 23, 30, 1, false, {"2100", "3", "1", "0", "30", "0"}, "0"},
        ClockCase{2011, 4, 30, 23, 30, 1, false, {"2011", "5", "1", "0", "30", "0"}, "0"},
        ClockCase{2011, 3, 1, 2, 0, -5, false, {"2011", "2", "28", "21", "0", "0"}, "0"},
        ClockCase{2011, 1, 1, 3, 0, -5, false, {"2010", "12", "31", "22", "0", "0"}, "0"}));

TEST_F(TimeTest, ClockDropsTheFractionOfASecond) {
    const double whole = Jd(2011, 11, 21, 12, 0, 7);
    CurrentJD = whole + 0.6 / 86400.0;
    astro.Button73Click();
    EXPECT_EQ(LocalDateTime.Second == 7 || LocalDateTime.Second == 6, true);
    EXPECT_NEAR(CurrentJD, Jd(2011, 11, 21, 12, 0, LocalDateTime.Second), 1e-9);
}

TEST_F(TimeTest, ClockDoesNotRedrawWhileFilmFramesAreRecorded) {
    FilmRecording = 1;
    CurrentJD = 2455887.0;
    astro.Button73Click();
    EXPECT_EQ(window.redraws, 0);
    EXPECT_EQ(LocalDateTime.Hour, 13);
}

TEST_F(TimeTest, ClockWithTheNowRequestEndsOnTheComputerClock) {
    clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};  // UT
    for (int film = 0; film <= 1; ++film) {
        FilmRecording = film;
        AlwaysNow = 1;
        CurrentJD = 2455000.0;
        astro.Button73Click();
        EXPECT_NEAR(CurrentJD, Jd(2011, 11, 21, 12, 5, 9), 1e-8) << film;
        EXPECT_EQ(NowJD, CurrentJD);
        // Without a redraw the apply step takes the clock itself and shows it.
        if (film == 1) {
            EXPECT_EQ(astro.ControlText("Edit31"), "5");
        }
    }
}

// A local time made with a given reading of the zone and summer time (a picked event's)
// is shown with that same reading, whatever the summer time of its date: the instant lands
// on the event. The date check rolls impossible days over first; nothing is drawn.
TEST_F(TimeTest, ALocalTimeIsShownInTheSummerTimeInForce) {
    const struct {
        int32_t Zone, Summer;
        bool SummerPeriod;  // the date lies in a summer-time period
        TLocalDateTime Local;
        double Jd;          // UT
        const char* Edits[6];
    } cases[] = {
        {1, 1, false, {2025, 1, 8, 1, 30, 0, 0}, Jd(2025, 1, 7, 23, 30, 0), {"2025", "1", "8", "1", "30", "0"}},
        {1, 0, true, {2025, 5, 8, 1, 30, 0, 0}, Jd(2025, 5, 8, 0, 30, 0), {"2025", "5", "8", "1", "30", "0"}},
        {-5, 0, false, {2025, 3, 0, 21, 0, 0, 0}, Jd(2025, 3, 1, 2, 0, 0), {"2025", "2", "28", "21", "0", "0"}},
        {1, 0, false, {2024, 12, 32, 0, 10, 20, 0}, Jd(2024, 12, 31, 23, 10, 20), {"2025", "1", "1", "0", "10", "20"}},
    };
    const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    for (const auto& c : cases) {
        TimeZoneHours = c.Zone;
        SummerTime = c.Summer;
        SummerTimePeriodCount = 0;
        if (c.SummerPeriod) AddSummerPeriod(c.Jd - 10, c.Jd + 10);
        AlwaysNow = 1;
        window.redraws = 0;
        astro.ShowLocalDateTime(c.Local);
        EXPECT_NEAR(CurrentJD, c.Jd, 1e-8) << c.Edits[0] << "-" << c.Edits[1] << "-" << c.Edits[2];
        for (int i = 0; i < 6; ++i) EXPECT_EQ(astro.ControlText(edits[i]), c.Edits[i]) << edits[i];
        EXPECT_EQ(astro.ControlText("Label204"), c.Edits[2]);
        EXPECT_EQ(SummerTime, c.Summer);  // the reading stays the one in force
        EXPECT_EQ(AlwaysNow, 0);
        EXPECT_EQ(window.redraws, 0);
    }
}

TEST_F(TimeTest, NowTakesTheComputerClock) {
    clock.time = vcl::TSystemTime{2011, 11, 21, 12, 5, 9, 250};  // UT
    clock.localOffsetMinutes = -300;  // the computer's own zone plays no part
    AlwaysNow = 1;
    astro.Button10Click();
    EXPECT_EQ(LocalDateTime.Millisecond, 250);
    EXPECT_NEAR(CurrentJD, Jd(2011, 11, 21, 12, 5, 9), 1e-8);
    EXPECT_EQ(NowJD, CurrentJD);
    EXPECT_EQ(NowDateKey, "20111121");
    EXPECT_EQ(NowStamp, "2011-11-21  13:05:09");
    EXPECT_EQ(TodayText, "2011-11-21");
    EXPECT_EQ(astro.MonthCalendarDate()[0], 2011);
    EXPECT_EQ(astro.MonthCalendarDate()[1], 11);
    EXPECT_EQ(astro.MonthCalendarDate()[2], 21);
    EXPECT_EQ(astro.ControlText("Edit8"), "0");
    EXPECT_EQ(AlwaysNow, 1);
    EXPECT_EQ(window.redraws, 0);
}

TEST_F(TimeTest, NowFollowsASummerTimeChangeAtOnce) {
    AddSummerPeriod(Jd(2011, 3, 27, 1, 0, 0), Jd(2011, 10, 30, 1, 0, 0));
    // Entering: the flag was still 0, yet 10:00 UT in summer is local 12:00.
    clock.time = vcl::TSystemTime{2011, 3, 28, 10, 0, 0, 0};
    SummerTime = 0;
    astro.Button10Click();
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(astro.ControlText("Edit8"), "1");
    EXPECT_NEAR(CurrentJD, Jd(2011, 3, 28, 10, 0, 0), 1e-8);
    EXPECT_EQ(NowJD, CurrentJD);
    EXPECT_EQ(WorkDateTime.Hour, 10);
    EXPECT_EQ(LocalDateTime.Hour, 12);
    // Leaving: the flag was still 1, yet 11:00 UT in winter is local 12:00.
    clock.time = vcl::TSystemTime{2011, 10, 31, 11, 0, 0, 0};
    astro.Button10Click();
    EXPECT_EQ(SummerTime, 0);
    EXPECT_EQ(astro.ControlText("Edit8"), "0");
    EXPECT_NEAR(CurrentJD, Jd(2011, 10, 31, 11, 0, 0), 1e-8);
}

TEST_F(TimeTest, TypedDateWithANonDigitIsRefused) {
    CurrentJD = 2455887.0;
    const char* const texts[6] = {"2011", "11", "2a", "13", "0", "0"};
    const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    for (int i = 0; i < 6; ++i) astro.SetControlText(edits[i], texts[i]);
    astro.SetControlVisible("Panel64", true);
    astro.ApplyTypedDate();
    EXPECT_TRUE(astro.ControlVisible("Label161"));
    EXPECT_TRUE(astro.ControlVisible("Panel64"));
    EXPECT_EQ(CurrentJD, 2455887.0);
    EXPECT_EQ(window.redraws, 0);
    EXPECT_EQ(astro.ControlText("Label204"), "2a");  // the date bar shows the edits in any case
}

// Altitude and azimuth of the map centre after the clock moved the instant.
void CentreAltAz(TCelvoAstro& astro, long double& altitude, long double& azimuth) {
    ObjectRA = CentreRA;
    ObjectDec = CentreDec;
    astro.Button8Click();
    altitude = ObjectAltitude;  // the map shows the refracted altitude
    azimuth = ObjectAzimuth;
}

TEST_F(TimeTest, OneHourOnKeepsTheViewDirection) {
    const struct { long double altitude, viewAzimuth; } views[] = {{40, 120}, {25, 30}, {60, 200}, {-10, 90}};
    for (const auto& v : views) {
        ViewAltitude = v.altitude;
        ViewAzimuth = v.viewAzimuth;
        CurrentJD = Jd(2023, 2, 24, 18, 0, 0);
        astro.Button73Click();
        long double altitude, azimuth;
        CentreAltAz(astro, altitude, azimuth);
        EXPECT_NEAR(altitude, v.altitude, 1e-7);
        EXPECT_NEAR(azimuth, v.viewAzimuth - 90, 1e-7);
        const long double ra = CentreRA, dec = CentreDec;

        CurrentJD = CurrentJD + 1.0 / 24.0;
        astro.Button73Click();
        CentreAltAz(astro, altitude, azimuth);
        EXPECT_NEAR(altitude, v.altitude, 1e-7);
        EXPECT_NEAR(azimuth, v.viewAzimuth - 90, 1e-7);
        // The sky turns about the pole of date, 0.13 degrees from the catalogue's pole in
        // 2023: in an hour the place under a fixed direction moves in declination too.
        EXPECT_NEAR(CentreDec, dec, 0.05);
        EXPECT_NEAR(std::fmod(CentreRA - ra + 48.0L, 24.0L), 1.0027, 0.01);
        EXPECT_GE(CentreRA, 0);
        EXPECT_LE(CentreRA, 24);
        EXPECT_EQ(ViewAltitude, v.altitude);
        EXPECT_EQ(ViewAzimuth, v.viewAzimuth);
    }
}

TEST_F(TimeTest, ViewCentreAtACelestialPoleStaysJustOffIt) {
    CurrentJD = 2455887.0;
    // Looking at the catalogue's north celestial pole.
    auto lookAt = [&](long double dec) {
        ObjectRA = 0;
        ObjectDec = dec;
        astro.Button8Click();
        ViewAltitude = ObjectAltitude;
        ViewAzimuth = ObjectAzimuth + 90;
    };
    lookAt(90);
    astro.ViewCentreFromAltAz();
    EXPECT_NEAR(CentreDec, 89.99885, 5e-6);
    EXPECT_TRUE(std::isfinite(CentreRA));
    // The south pole, guarded the same way.
    lookAt(-90);
    astro.ViewCentreFromAltAz();
    EXPECT_NEAR(CentreDec, -89.99885, 5e-6);
    EXPECT_TRUE(std::isfinite(CentreRA));
    EXPECT_GE(CentreRA, 0);
    EXPECT_LE(CentreRA, 24);
}

TEST_F(TimeTest, SummerTimeFileIsReadIntoTheTable) {
    TempProgramFolder folder;
    folder.Put("czasyjd.txt", "2455646,541667\r\n2455863,625\r\n2456010.541667\r\n2456227,625\r\n");
    LoadSummerTimePeriods();
    EXPECT_EQ(SummerTimePeriodCount, 2);
    EXPECT_EQ(SummerTimePeriods[1].StartJD, 2455646.541667);
    EXPECT_EQ(SummerTimePeriods[1].EndJD, 2455863.625);
    EXPECT_EQ(SummerTimePeriods[2].StartJD, 2456010.541667);
    EXPECT_EQ(SummerTimePeriods[2].EndJD, 2456227.625);

    folder.Put("czasyjd.txt", "");
    LoadSummerTimePeriods();
    EXPECT_EQ(SummerTimePeriodCount, 0);
}

std::string Periods(int count) {
    std::string text;
    for (int k = 0; k < count; ++k)
        text += std::to_string(2450000 + 365 * k) + ",5\r\n" + std::to_string(2450200 + 365 * k) + ",5\r\n";
    return text;
}

TEST_F(TimeTest, SummerTimeFileHoldsAPeriodForEveryYearOfTheProgram) {
    EXPECT_GE(SummerTimePeriodCapacity, 2150 - 1700 + 1);
    TempProgramFolder folder;
    folder.Put("czasyjd.txt", Periods(SummerTimePeriodCapacity));
    LoadSummerTimePeriods();
    EXPECT_EQ(SummerTimePeriodCount, SummerTimePeriodCapacity);
    EXPECT_EQ(SummerTimePeriods[SummerTimePeriodCapacity].EndJD, 2450200.5 + 365 * (SummerTimePeriodCapacity - 1));
}

TEST_F(TimeTest, BadSummerTimeFileRaisesTheErrorAndKeepsTheTable) {
    const struct { const char* name; std::string contents; bool inOut; } cases[] = {
        {"one period too many", Periods(SummerTimePeriodCapacity + 1), true},
        {"not a number", "2455646,541667\r\nkoniec\r\n", false},
        {"start without its end", "2455646,541667\r\n2455863,625\r\n2456010,541667\r\n", false},
        {"empty line", "2455646,541667\r\n\r\n", false},
    };
    for (const auto& c : cases) {
        TempProgramFolder folder;
        for (auto& period : SummerTimePeriods) period = TSummerTimePeriod{};
        SummerTimePeriodCount = 0;
        AddSummerPeriod(1, 2);
        folder.Put("czasyjd.txt", c.contents);
        if (c.inOut) {
            try {
                LoadSummerTimePeriods();
                ADD_FAILURE() << c.name;
            } catch (const vcl::EInOutError& e) {
                EXPECT_NE(std::string(e.what()).find("czasyjd.txt"), std::string::npos) << c.name;
            }
        } else {
            EXPECT_THROW(LoadSummerTimePeriods(), vcl::EConvertError) << c.name;
        }
        EXPECT_EQ(SummerTimePeriodCount, 1) << c.name;
        EXPECT_EQ(SummerTimePeriods[1].StartJD, 1) << c.name;
        EXPECT_EQ(SummerTimePeriods[2].StartJD, 0) << c.name;
    }
    TempProgramFolder empty;
    EXPECT_THROW(LoadSummerTimePeriods(), vcl::EInOutError);
    EXPECT_EQ(SummerTimePeriodCount, 1);
}

}  // namespace

TEST_F(TimeTest, ClockStoresAYearBelowZeroAsItsSixteenBitWord) {
    // Far back beyond the supported years (many "-50 years" steps): the year word wraps
    // like the processor's store instead of being undefined, and nothing crashes.
    CurrentJD = 1719000.5;  // about 5 BC
    astro.Button73Click();
    EXPECT_GT(LocalDateTime.Year, 60000);
    EXPECT_GE(LocalDateTime.Month, 1);
    EXPECT_LE(LocalDateTime.Month, 12);
}

// --- summer time and "now" at sites in any zone --------------------------------------------

class SiteTimeTest : public TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        // The European rule for 2026: 29 March to 25 October, 01:00 UT.
        AddSummerPeriod(Jd(2026, 3, 29, 1, 0, 0), Jd(2026, 10, 25, 1, 0, 0));
    }
    void Site(int32_t zone, long double latitude, int32_t summerSwitch) {
        TimeZoneHours = zone;
        ObserverLatitude = latitude;
        SummerTime = summerSwitch;
    }
    void Type(const char* const (&texts)[6]) {
        const char* const edits[6] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
        for (int i = 0; i < 6; ++i) astro.SetControlText(edits[i], texts[i]);
    }
    std::vector<std::string> Form() {
        std::vector<std::string> v;
        for (const char* e : {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"}) v.push_back(astro.ControlText(e));
        return v;
    }
};

TEST_F(SiteTimeTest, NowReadsTheClockAsUniversalTimeForTheSitesZone) {
    const struct {
        const char* name;
        int32_t zone;
        long double latitude;
        int32_t summerSwitch;
        vcl::TSystemTime utc;
        int localDay, localHour, summer;
    } cases[] = {
        {"Warsaw in winter", 1, 52.2, 1, {2026, 1, 15, 20, 0, 0, 0}, 15, 21, 0},
        {"Warsaw in summer", 1, 52.2, 0, {2026, 7, 15, 21, 30, 0, 0}, 15, 23, 1},
        {"London in summer", 0, 51.5, 0, {2026, 7, 15, 23, 30, 0, 0}, 16, 0, 1},
        {"Sydney, zone +10, switch off", 10, -33.9, 0, {2026, 12, 17, 10, 0, 0, 0}, 17, 20, 0},
        {"Sydney, zone +10, switch on", 10, -33.9, 1, {2026, 7, 17, 15, 0, 0, 0}, 18, 2, 1},
        {"New York, zone -5", -5, 40.7, 0, {2026, 7, 1, 2, 0, 0, 0}, 30, 21, 0},
    };
    for (const auto& c : cases) {
        Site(c.zone, c.latitude, c.summerSwitch);
        clock.time = c.utc;
        clock.localOffsetMinutes = 60;  // the computer set to another zone changes nothing
        astro.Button10Click();
        EXPECT_NEAR(CurrentJD, Jd(c.utc.Year, c.utc.Month, c.utc.Day, c.utc.Hour, c.utc.Minute, 0), 1e-8) << c.name;
        EXPECT_EQ(LocalDateTime.Day, c.localDay) << c.name;
        EXPECT_EQ(LocalDateTime.Hour, c.localHour) << c.name;
        EXPECT_EQ(SummerTime, c.summer) << c.name;
        EXPECT_EQ(NowJD, CurrentJD) << c.name;
    }
    EXPECT_EQ(NowStamp, "2026-06-30  21:00:00");
}

TEST_F(SiteTimeTest, SummerTableGovernsOnlyEuropeanZonesNorthOfTheEquator) {
    const double july = Jd(2026, 7, 15, 12, 0, 0), december = Jd(2026, 12, 15, 12, 0, 0);
    const struct {
        int32_t zone;
        long double latitude;
        int32_t summerSwitch;
        double jd;
        int32_t summer;
    } cases[] = {
        {1, 52.2, 0, july, 1},        {1, 52.2, 1, december, 0},      {2, 60.2, 0, july, 1},
        {0, 51.5, 0, july, 1},        {1, -33.9, 0, july, 0},         {10, -33.9, 0, july, 0},
        {10, -33.9, 1, december, 1},  {-4, -30.2, 0, july, 0},        {-10, 19.8, 1, july, 1},
        {-7, 32.2, 0, july, 0},       {3, 55.8, 0, july, 0},
    };
    for (const auto& c : cases) {
        Site(c.zone, c.latitude, c.summerSwitch);
        CurrentJD = c.jd;
        astro.Button73Click();
        EXPECT_EQ(SummerTime, c.summer) << c.zone << " " << c.latitude;
        EXPECT_EQ(astro.ControlText("Edit8"), c.summer ? "1" : "0");
        EXPECT_NEAR(CurrentJD, c.jd, 1e-8);  // the instant itself stays
    }
}

TEST_F(SiteTimeTest, TypedSummerDateTakesTheSummerTimeOfItsOwnDate) {
    Site(1, 52.2, 0);  // the previous instant was in winter
    Type({"2026", "7", "15", "23", "0", "0"});
    astro.ApplyTypedDate();
    EXPECT_NEAR(CurrentJD, Jd(2026, 7, 15, 21, 0, 0), 1e-8);  // two hours before local time
    EXPECT_EQ(SummerTime, 1);
    EXPECT_EQ(astro.ControlText("Edit8"), "1");
    // And back into winter from a summer instant.
    Type({"2026", "12", "24", "18", "0", "0"});
    astro.ApplyTypedDate();
    EXPECT_NEAR(CurrentJD, Jd(2026, 12, 24, 17, 0, 0), 1e-8);
    EXPECT_EQ(SummerTime, 0);
    // A southern site keeps its switch for a typed July date.
    Site(10, -33.9, 0);
    Type({"2026", "7", "15", "23", "0", "0"});
    astro.ApplyTypedDate();
    EXPECT_NEAR(CurrentJD, Jd(2026, 7, 15, 13, 0, 0), 1e-8);
    EXPECT_EQ(SummerTime, 0);
}

TEST_F(SiteTimeTest, TypedDatePastItsMonthShowsTheDateItStandsFor) {
    Site(1, 52.2, 0);
    Type({"2025", "13", "40", "25", "61", "0"});
    astro.ApplyTypedDate();
    // Month 13 of 2025 is January 2026; day 40 of it 9 February; hour 25 and minute 61 the
    // next day at 02:01.
    EXPECT_EQ(Form(), (std::vector<std::string>{"2026", "2", "10", "2", "1", "0"}));
    EXPECT_EQ(LocalDateTime.Month, 2);
    EXPECT_EQ(LocalDateTime.Day, 10);
    EXPECT_NEAR(CurrentJD, Jd(2026, 2, 10, 1, 1, 0), 1e-8);
    EXPECT_EQ(astro.ControlText("Label204"), "10");
}
