// The altitude chart's geometry, view centre, labels, angle texts and the time pick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/altitude_chart.h"
#include "state/control_store.h"
#include "state/control_text.h"
#include "tests/timectl_model/time_globals_reset.h"

namespace {

using namespace planners;

class AltitudeChart : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
    }
};

TEST_F(AltitudeChart, GeometryOfTheDesignedWindow) {
    const TChartGeometry g = ChartGeometry(815, 423);
    EXPECT_EQ(g.Span, 333);
    EXPECT_EQ(g.HorizonRow, 196);  // round(166.5) is 166
    EXPECT_EQ(g.BottomLine, 363);
    EXPECT_EQ(AltitudeRow(g, 90), 30);
    EXPECT_EQ(AltitudeRow(g, -90), 362);
    EXPECT_EQ(HourColumn(815, 24), 815);
    EXPECT_EQ(StepColumn(815, 1), 3);
}

TEST_F(AltitudeChart, ViewAzimuthIsBroughtIntoTheChartRange) {
    const struct {
        long double In, Out;
    } cases[] = {{400, 40}, {-100, 260}, {270, 270}, {271, -89}, {-90, 270}, {-1000, 80}, {0, 0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(static_cast<double>(NormaliseViewAzimuth(c.In)), static_cast<double>(c.Out)) << static_cast<double>(c.In);
}

// The chart plots the point at the map's centre: for points of the sky in every quarter and
// at four instants of 1750-2150, the right ascension and declination the chart takes from the
// view's altitude and azimuth are those astronomy-engine gives for the same place
// (fixtures/make_chart_centres.js, refraction removed on our side with the program's own).
// The library's rotation leaves out the annual aberration (at most 20.5") that the map's
// catalogue places carry: 0.5' in all.
TEST_F(AltitudeChart, CentreIsTheMapsCentreInEveryCentury) {
    ObserverLatitude = 52.23L;
    ObserverLongitude = 21.01L;
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/planners_model/fixtures/chart_centres.txt");
    ASSERT_TRUE(in.good());
    double worst = 0;
    int rows = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        double jd = 0, altitude = 0, azimuth = 0, ra = 0, dec = 0;
        row >> jd >> altitude >> azimuth >> ra >> dec;
        CurrentJD = jd;  // for the readout below
        // The view's altitude is the refracted one.
        ViewAltitude = altitude + sky::RefractionForGeometric(altitude);
        ViewAzimuth = azimuth + 90;
        const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), {52.23, 21.01, 0});
        ChartCentreFromView(frame);
        const sky::TVec3 plotted = sky::UnitFromRaDec(static_cast<double>(CentreRA), static_cast<double>(CentreDec));
        const double arcmin = std::acos(std::min(1.0, sky::Dot(plotted, sky::UnitFromRaDec(ra, dec)))) / sky::DegreesToRadians * 60;
        worst = std::max(worst, arcmin);
        EXPECT_LT(arcmin, 0.5) << line;
        // The chart's own altitude and azimuth readout of its centre.
        ObjectRA = CentreRA;
        ObjectDec = CentreDec;
        Astro()->Button8Click();
        EXPECT_NEAR(static_cast<double>(ObjectAltitude), static_cast<double>(ViewAltitude), 0.1 / 60) << line;
        ++rows;
    }
    EXPECT_EQ(rows, 28);
    std::printf("chart centre against the independent library: at most %.4f'\n", worst);
}

// The chart of a body the map follows (after GoTo) draws that body, not the map centre: its
// curve crosses the horizon at the rise and set the scan lists, the Moon's and the Sun's
// curves are their own sweeps.
TEST_F(AltitudeChart, TheFollowedBodysCurveCrossesTheHorizonAtItsListedTimes) {
    EXPECT_EQ(ChartBody(0, BodyNames[5]), -1);
    EXPECT_EQ(ChartBody(1, BodyNames[5]), 5);
    EXPECT_EQ(ChartBody(1, BodyNames[10]), sky::BodySunNumber);
    EXPECT_EQ(ChartBody(1, BodyNames[11]), sky::BodyMoonNumber);
    EXPECT_EQ(ChartBody(1, "no such body"), -1);
    const sky::TSite site{52.23, 21.01, 0};
    for (int body : {5, 2, sky::BodyMoonNumber}) {
        const long double start = 2461389.5L;  // 2026-12-15 0h UT
        const TChartSweeps s = SweepDay(site, start, 0, 0, body);
        const sky::TRiseSetTimes t = sky::NextRiseSet({body, {}}, site, static_cast<double>(start), 1.0);
        for (double event : {t.Rise, t.Set}) {
            if (event == 0) continue;
            const int j = static_cast<int>(std::ceil((event - static_cast<double>(start)) * 240));
            ASSERT_GT(j, 1);
            ASSERT_LE(j, 240);
            // The sign changes between the two steps around the event (the scan's horizon is
            // the upper limb for the Sun and the Moon, the curve the centre's: a few minutes).
            const int slack = body == 5 || body == 2 ? 0 : 1;
            bool crossed = false;
            for (int k = std::max(2, j - slack); k <= std::min(240, j + slack); ++k)
                crossed = crossed || (s.Object[k - 1] < 0) != (s.Object[k] < 0);
            EXPECT_TRUE(crossed) << body << " " << event;
        }
    }
    const TChartSweeps moon = SweepDay(site, 2461389.5L, 0, 0, sky::BodyMoonNumber);
    EXPECT_EQ(moon.Object, moon.Moon);
}

TEST_F(AltitudeChart, CentreFromViewStaysFiniteAtThePoles) {
    ObserverLatitude = 52;
    ObserverLongitude = 21;
    CurrentJD = 2460000.25L;
    for (long double altitude : {-52.0L, 52.0L})
        for (long double azimuth : {90.0L, 270.0L}) {
            ViewAltitude = altitude;
            ViewAzimuth = azimuth;
            ChartCentreFromView(DisplayedSkyFrame());
            EXPECT_TRUE(std::isfinite(static_cast<double>(CentreRA)));
            EXPECT_GE(CentreRA, 0);
            EXPECT_LE(CentreRA, 24);
            EXPECT_TRUE(std::isfinite(static_cast<double>(CentreDec)));
            EXPECT_LE(std::fabs(CentreDec), 90);
        }
}

TEST_F(AltitudeChart, HourLabelsAndMarker) {
    EXPECT_EQ(HourLabel(1, 1, 1), 3);
    EXPECT_EQ(HourLabel(23, 1, 1), 1);
    EXPECT_EQ(HourLabel(1, -5, 0), 20);
    EXPECT_EQ(HourLabel(14, 10, 0), 0);
    EXPECT_EQ(MarkerColumn(815, 23, 59, 0), 814);  // the right edge
    EXPECT_EQ(MarkerColumn(815, 0, 0, 0), 0);
    EXPECT_EQ(MarkerColumn(815, 12, 0, 0), 408);  // 407.5 rounds to even
}

TEST_F(AltitudeChart, AngleTexts) {
    const struct {
        long double Value;
        const char* Text;
    } cases[] = {{5.11916667L, "   5 07 09"}, {-23.5L, " -23 30 00"}, {-5.5L, "  -5 30 00"},
                 {123.0L, " 123 00 00"},   {-123.25L, "-123 15 00"}, {0.99999L, "   0 59 59"},
                 {-0.0001L, "   0 00 00"}};
    for (const auto& c : cases) EXPECT_EQ(FormatChartAngle(c.Value), c.Text) << static_cast<double>(c.Value);
    EXPECT_EQ(CommaNumber(23), "23");
    EXPECT_EQ(CommaNumber(23.4), "23,4");
    EXPECT_EQ(CommaNumber(-5.1), "-5,1");
    EXPECT_EQ(CommaNumber(159.6, true), "159.6");  // the English display's decimal point
    EXPECT_EQ(CommaNumber(-5.1, true), "-5.1");
    EXPECT_EQ(CommaNumber(23, true), "23");
}

// The foot's altitude and azimuth, to a tenth of a degree: a value that rounds to zero from
// below reads as a plain zero, never "-0".
TEST_F(AltitudeChart, FootNumbersToATenthHaveNoNegativeZero) {
    const struct {
        double Value;
        const char* Polish;
        const char* English;
    } cases[] = {
        {-0.04, "0", "0"},      {0.04, "0", "0"},       {-0.05, "0", "0"},       {0.05, "0", "0"},
        {-0.0, "0", "0"},       {-0.049999, "0", "0"},  {-0.06, "-0,1", "-0.1"}, {0.06, "0,1", "0.1"},
        {-12.34, "-12,3", "-12.3"}, {359.96, "360", "360"}, {-89.99, "-90", "-90"}, {23.45, "23,4", "23.4"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TenthsText(c.Value, false), c.Polish) << c.Value;
        EXPECT_EQ(TenthsText(c.Value, true), c.English) << c.Value;
    }
}

TEST_F(AltitudeChart, SkyBandSteps) {
    const struct {
        double Sun;
        int Step;
    } cases[] = {{10, 0}, {2, 0}, {1.9, 1}, {-1.9, 1}, {-2, 0}, {-2.1, 2}, {-6.5, 3}, {-9.5, 4}, {-12.5, 5}, {-30, 6}};
    for (const auto& c : cases) EXPECT_EQ(BandStep(c.Sun), c.Step) << c.Sun;
    EXPECT_EQ(ChartColour(TChartColour::Band0, true, 0), 0xF0CAA6u);
    EXPECT_EQ(ChartColour(TChartColour::ObjectText, false, 0x99), 0x99u);
}

// By night the curves and the instant's marker are pure red and at least twice as bright in
// red as every sky band they cross (in light, through the screen's gamma, more than four
// times the band's), and the three curves keep apart from one another; by day they keep
// their own colours.
TEST_F(AltitudeChart, NightCurvesStandOutFromTheBands) {
    const struct {
        TChartColour Line;
        uint32_t Day;
    } lines[] = {{TChartColour::Marker, 0x0033FF},
                 {TChartColour::Object, 0x00EE99},
                 {TChartColour::Sun, 0x00DDFF},
                 {TChartColour::Moon, 0x9999FF}};
    for (const auto& l : lines) {
        const uint32_t night = ChartColour(l.Line, false, 0x0000FF);
        EXPECT_EQ(night & 0xFFFF00, 0u) << static_cast<int>(l.Line) << ": not pure red";
        for (int band = 0; band <= 6; ++band) {
            const uint32_t b = ChartColour(static_cast<TChartColour>(band), false, 0x0000FF);
            EXPECT_GE(night & 0xFF, 2 * (b & 0xFF)) << static_cast<int>(l.Line) << " over band " << band;
        }
        EXPECT_EQ(ChartColour(l.Line, true, 0), l.Day) << static_cast<int>(l.Line);
    }
    const int object = ChartColour(TChartColour::Object, false, 0) & 0xFF;
    const int sun = ChartColour(TChartColour::Sun, false, 0) & 0xFF;
    const int moon = ChartColour(TChartColour::Moon, false, 0) & 0xFF;
    for (const int gap : {std::abs(object - sun), std::abs(object - moon), std::abs(sun - moon)}) EXPECT_GE(gap, 40);
}

TEST_F(AltitudeChart, PickBandAndHalfHours) {
    const TChartGeometry g = ChartGeometry(815, 423);
    EXPECT_EQ(PickAltitude(g, 30), 90);
    EXPECT_EQ(PickAltitude(g, 196), 0);
    EXPECT_EQ(PickAltitude(g, 362), -89);
    EXPECT_EQ(PickAltitude(g, 11), 90);  // the formula's 100 is held at the zenith
    EXPECT_FALSE(PickAltitude(g, 363));
    EXPECT_FALSE(PickAltitude(g, 10));
    const long double start = 2460000.5L;
    EXPECT_EQ(PickJD(start, 0, 815), start);
    EXPECT_EQ(PickJD(start, 8, 815), start);
    EXPECT_EQ(PickJD(start, 9, 815), start + 1 / 48.0L);
    EXPECT_EQ(PickJD(start, 814, 815), start + 1);
}

TEST_F(AltitudeChart, LocalTimeCrossesDayMonthAndYearEnds) {
    const struct {
        TCivilTime Ut;
        int Hours;
        TCivilTime Local;
    } cases[] = {
        {{2023, 12, 31, 23, 30, 0}, 1, {2024, 1, 1, 0, 30, 0}},
        {{2024, 3, 1, 2, 0, 0}, -5, {2024, 2, 29, 21, 0, 0}},
        {{2023, 3, 1, 2, 0, 0}, -5, {2023, 2, 28, 21, 0, 0}},
        {{1900, 3, 1, 2, 0, 0}, -5, {1900, 2, 28, 21, 0, 0}},
        {{2024, 1, 1, 3, 0, 0}, -5, {2023, 12, 31, 22, 0, 0}},
        {{2024, 4, 30, 22, 0, 0}, 2, {2024, 5, 1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const TCivilTime l = ShiftHours(c.Ut, c.Hours);
        EXPECT_EQ((std::array{l.Year, l.Month, l.Day, l.Hour, l.Minute}),
                  (std::array{c.Local.Year, c.Local.Month, c.Local.Day, c.Local.Hour, c.Local.Minute}));
    }
}

// The header's local date and time come from the chart's instant: whole seconds as the
// clock shows them (an instant on a whole second is not shown as the second before), the
// zone and summer time added across the year's end, the note in the language.
TEST_F(AltitudeChart, HeaderDateOfTheChartsInstant) {
    const struct {
        double JD;
        int Hours;
        const char* Language;
        const char* Text;
    } cases[] = {
        {static_cast<double>(CalendarJulianDay(2023, 12, 31, 23, 30, 5)), 1, "polski", "2024 01 01  0:30:05   czas lokalny"},
        {static_cast<double>(CalendarJulianDay(2024, 1, 1, 0, 0, 0)), -5, "english", "2023 12 31  19:00:00   local time"},
        {static_cast<double>(CalendarJulianDay(2024, 7, 9, 12, 4, 9)), 2, "deutsch", "2024 07 09  14:04:09"},
    };
    for (const auto& c : cases) EXPECT_EQ(ChartHeaderDate(c.JD, c.Hours, c.Language), c.Text);
}

TEST_F(AltitudeChart, PickWritesTheLocalTimeIntoTheEditsAndAppliesIt) {
    ObserverLatitude = 52;
    ObserverLongitude = 21;
    TimeZoneHours = 1;
    SummerTime = 0;
    AlwaysNow = 1;
    ViewAzimuth = 120;
    ChartTimePicked = 0;
    const TChartGeometry g = ChartGeometry(815, 423);
    // 31 December 2023, 0h UT.
    const long double start = 2460309.5L;
    EXPECT_FALSE(PickChartTime(g, start, 400, 5));
    EXPECT_EQ(ChartTimePicked, 0);
    ASSERT_TRUE(PickChartTime(g, start, 798, 113));  // 23:30 UT, altitude 45
    EXPECT_EQ(ChartTimePicked, 1);
    EXPECT_EQ(AlwaysNow, 0);
    EXPECT_EQ(controls::GetText("Panel78"), "NIE");
    EXPECT_EQ(ViewAltitude, 45);
    EXPECT_EQ(ViewAzimuth, 120);
    const char* edits[] = {"Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32"};
    const char* expected[] = {"2024", "1", "1", "0", "30", "0"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Astro()->ControlText(edits[i]), expected[i]) << edits[i];
    EXPECT_NEAR(static_cast<double>(CurrentJD), static_cast<double>(start + 47 / 48.0L), 1e-6);
    EXPECT_TRUE(std::isfinite(static_cast<double>(CentreRA)));
}

TEST_F(AltitudeChart, SweepOfACircumpolarCentreStaysUp) {
    ObserverLatitude = 52;
    ObserverLongitude = 21;
    CurrentJD = 2460000.25;
    const TChartSweeps s = SweepDay(DisplayedSite(), 2460309.5L, 3, 80);  // declination 80 at latitude 52
    const TChartGeometry g = ChartGeometry(815, 423);
    for (int j = 1; j <= 240; ++j) {
        EXPECT_GT(s.Object[j], 0) << j;
        EXPECT_LT(AltitudeRow(g, s.Object[j]), g.HorizonRow) << j;
    }
    EXPECT_EQ(CurrentJD, 2460000.25);  // the displayed instant is not the sweep's
}

// The Sun's and the Moon's curves come from fits of the series: each step agrees with the full
// series' altitude at its instant, at both ends of the day, across the Moon's rising and setting
// and across segment boundaries of the fits.
TEST_F(AltitudeChart, SweepFollowsTheFullSeries) {
    const struct {
        double Latitude, Longitude;
        long double StartJD;
    } days[] = {{52, 21, 2460309.5L}, {-33.9, 151.2, 2451544.5L}, {69.6, 18.9, 2378496.5L}, {0, -78.5, 2506331.5L}};
    for (const auto& day : days) {
        ObserverLatitude = day.Latitude;
        ObserverLongitude = day.Longitude;
        const sky::TSite site = DisplayedSite();
        const TChartSweeps s = SweepDay(site, day.StartJD, 3, 80);
        for (int j = 1; j <= 240; ++j) {
            const sky::TSkyContext sky = sky::SkyContextAt(static_cast<double>(day.StartJD + j / 240.0L), site);
            const TObjectAltAz sun = BodyAltAz(sky, sky::BodySunNumber), moon = BodyAltAz(sky, sky::BodyMoonNumber);
            EXPECT_NEAR(s.Sun[j], sun.Geometric + sun.Refraction, 1e-6) << day.Latitude << " " << j;
            EXPECT_NEAR(s.Moon[j], moon.Geometric + moon.Refraction, 1e-6) << day.Latitude << " " << j;
        }
    }
}

}  // namespace
