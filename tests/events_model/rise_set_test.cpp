// Next rise, transit and set: the turning sky against a frame built for every instant, the
// scan of a fixed point, the Sun and Moon jumps against the minute-by-minute altitudes of
// the core's own procedures, and the object jumps across summer-time changes.
#include <gtest/gtest.h>

#include <cmath>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/clock.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/rise_set_scan.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "events/model/event_commands.h"
#include "events/model/rise_set_texts.h"
#include "state/control_store.h"
#include "state/globals.h"
#include "tests/events_model/plain_events_window.h"
#include "tests/timectl_model/time_globals_reset.h"

namespace {

class RiseSet : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        UiLanguage = "polski";
        BodyNames[10] = "Słońce";
        BodyNames[11] = "Księżyc";
        ChartOnRiseSet = 1;
        SetAltitudeChartWindow(nullptr);
    }
    // Local civil time (zone +1, no summer time unless periods are set) to UT.
    static double Local(int y, int mo, int d, int h, int mi, int s) {
        return static_cast<double>(CalendarJulianDay(y, mo, d, h, mi, s)) - (TimeZoneHours + SummerTime) / 24.0;
    }
    // The European summer time of 2024: 31 March 01:00 UT to 27 October 01:00 UT.
    static void SummerTime2024() {
        SummerTimePeriods[1] = {static_cast<double>(CalendarJulianDay(2024, 3, 31, 1, 0, 0)),
                                static_cast<double>(CalendarJulianDay(2024, 10, 27, 1, 0, 0))};
        SummerTimePeriodCount = 1;
    }
    TPlainEventsWindow w;
};

TEST_F(RiseSet, TheTurningSkyFollowsAFrameBuiltForEachInstant) {
    const sky::TSite site{52.23, 21.01, 0};
    const double jd0 = 2460400.3;
    const sky::TTurningSky turning{sky::TSkyFrame(sky::TInstant::FromUT(jd0), site)};
    for (double dec : {-40.0, 0.0, 35.0, 80.0})
        for (double days : {0.0, 0.1, 0.5, 1.2}) {
            const sky::TVec3 u = sky::UnitFromRaDec(5.5, dec);
            const sky::THorizontal a = turning.HorizontalAt(u, days, false);
            const sky::THorizontal b = sky::TSkyFrame(sky::TInstant::FromUT(jd0 + days), site).Horizontal(u, false);
            EXPECT_NEAR(a.Altitude, b.Altitude, 1.0 / 3600) << dec << " " << days;
            EXPECT_NEAR(std::remainder(a.Azimuth - b.Azimuth, 360.0) * std::cos(b.Altitude * sky::DegreesToRadians), 0,
                        1.0 / 3600)
                << dec << " " << days;
        }
}

TEST_F(RiseSet, ScanOfFixedPoints) {
    const sky::TSite site{52.0, 21.0, 0};
    const double jd0 = 2460400.5;
    // Never rises: no rise or set, the meridian crossing below the horizon all the same.
    const sky::TRiseSetTimes south = sky::ScanRiseSet(sky::UnitFromRaDec(6, -60), site, jd0);
    EXPECT_EQ(south.Rise, 0);
    EXPECT_EQ(south.Set, 0);
    EXPECT_GT(south.Transit, jd0);
    // Circumpolar: the transit only.
    const sky::TRiseSetTimes north = sky::ScanRiseSet(sky::UnitFromRaDec(6, 80), site, jd0);
    EXPECT_EQ(north.Rise, 0);
    EXPECT_EQ(north.Set, 0);
    EXPECT_GT(north.Transit, jd0);
    // A point that rises a minute after the start: that rise is reported, not the one a
    // sidereal day later.
    const sky::TTurningSky turning{sky::TSkyFrame(sky::TInstant::FromUT(jd0), site)};
    const sky::TVec3 rising = turning.Frame().Direction({-0.25, -100}, true);
    const sky::TRiseSetTimes r = sky::ScanRiseSet(rising, site, jd0);
    EXPECT_GT(r.Rise, jd0);
    EXPECT_LT(r.Rise, jd0 + 4.0 / 1440);
    EXPECT_GT(r.Set, r.Rise);
}

TEST_F(RiseSet, TextsCarryEachEventsOwnCivilTime) {
    SummerTime2024();
    SummerTime = 1;  // the displayed instant in summer time; the event after its end
    const double event = static_cast<double>(CalendarJulianDay(2024, 10, 27, 6, 7, 33));
    EXPECT_EQ(events::RiseSetCaption(events::TRiseSetText::Rise, event, false), "Następny wschód: 2024 10 27  07 07 33");
    EXPECT_EQ(events::RiseSetCaption(events::TRiseSetText::Transit, event, true), "   Next transit: 2024 10 27  07 07 33");
    const double spring = static_cast<double>(CalendarJulianDay(2024, 3, 31, 4, 0, 0));
    EXPECT_EQ(events::RiseSetCaption(events::TRiseSetText::Set, spring, false), "Następny zachód: 2024 03 31  06 00 00");
    EXPECT_EQ(events::RiseSetCaption(events::TRiseSetText::Set, 0, false), "         --------------------");
    const events::TCaptionDate d = events::CaptionDate("Nast. górowanie: 2024 10 27  07 07 33");
    EXPECT_EQ(d.Field[0], "2024");
    EXPECT_EQ(d.Field[3], "07");
    EXPECT_EQ(d.Field[5], "33");
}

// The minute of a Sun or Moon event as the core's own procedures step to it.
int SteppedMinutes(bool sun, int event, double jd0) {
    auto watched = [&](double jd) {
        CurrentJD = jd;
        if (sun) {
            Astro()->Button83Click();
            return event == 1 ? SunAzimuth : SunAltitude;
        }
        Astro()->Button84Click();
        return event == 1 ? MoonAzimuth : MoonAltitude;
    };
    double previous = watched(jd0 + 1.0 / 1440);
    for (int m = 2; m <= 1702; ++m) {
        const double now = watched(jd0 + m / 1440.0);
        if (event == 2 ? (previous >= 0 && now <= 0) : (previous <= 0 && now >= 0)) return m;
        previous = now;
    }
    return 0;
}

TEST_F(RiseSet, SunAndMoonMinutesMatchTheCoreProcedures) {
    const struct {
        bool Sun;
        int Event;
        double Latitude;
        double Start;
    } cases[] = {{true, 0, 52, 2460400.25}, {true, 1, 52, 2460400.25}, {true, 2, 52, 2460400.25},
                 {false, 0, 52, 2460410.7},  {false, 1, -35, 2460410.7}, {false, 2, 52, 2460410.7},
                 {false, 1, 0, 2460600.1}};
    for (const auto& c : cases) {
        ObserverLatitude = c.Latitude;
        const int expected = SteppedMinutes(c.Sun, c.Event, c.Start);
        const auto kind = c.Event == 0 ? sky::TBodyEvent::Rise : c.Event == 1 ? sky::TBodyEvent::Transit : sky::TBodyEvent::Set;
        EXPECT_EQ(sky::MinutesToBodyEvent(c.Sun ? sky::BodySunNumber : sky::BodyMoonNumber, kind,
                                          {c.Latitude, 21, 0}, c.Start),
                  expected)
            << c.Sun << " " << c.Event << " " << c.Latitude;
        EXPECT_GT(expected, 0);
    }
}

TEST_F(RiseSet, SunriseFromSecondsPastTheMinuteKeepsThem) {
    // 2024-04-05 05:00:20 local (zone +1 here, no summer time): the minutes examined are
    // 05:01:20, 05:02:20 ...
    CurrentJD = Local(2024, 4, 5, 5, 0, 20);
    w.Label557Click();
    EXPECT_EQ(LocalDateTime.Second, 20);
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(TrackTargetName, "Słońce");
    const double shown = static_cast<double>(CurrentJD);
    CurrentJD = shown;
    w.Button83Click();
    EXPECT_GE(SunAltitude, 0);
    CurrentJD = shown - 1.0 / 1440;
    w.Button83Click();
    EXPECT_LE(SunAltitude, 0);
}

TEST_F(RiseSet, SunsetWhileTheSunIsDownIsTheNextDays) {
    const double start = Local(2024, 4, 5, 22, 0, 0);
    CurrentJD = start;
    w.Label559Click();
    const double shown = static_cast<double>(CurrentJD);
    EXPECT_GT(shown, start + 0.75);
    EXPECT_LT(shown, start + 1702.0 / 1440);
    w.Button83Click();
    EXPECT_GE(SunAltitude, 0);
    CurrentJD = shown + 1.0 / 1440;
    w.Button83Click();
    EXPECT_LE(SunAltitude, 0);
}

TEST_F(RiseSet, TheMoonsTransitNorthOfTheZenithIsTheUpperCulmination) {
    // At the equator with the Moon well north: the azimuth passes -180 to +180 up high.
    ObserverLatitude = 0;
    CurrentJD = 2460600.1;
    w.Label561Click();
    w.Button84Click();
    EXPECT_GT(MoonAltitude, 45);
    EXPECT_GT(std::fabs(MoonAzimuth), 170);
}

TEST_F(RiseSet, PolarNightLeavesTheInstant) {
    ObserverLatitude = 80;
    const double start = Local(2024, 12, 20, 12, 0, 0);
    CurrentJD = start;
    w.Label557Click();
    EXPECT_NEAR(static_cast<double>(CurrentJD), start, 1.0 / 86400);
    EXPECT_EQ(TrackTarget, 1);
}

TEST_F(RiseSet, ObjectJumpAcrossTheEndOfSummerTimeLandsOnTheEvent) {
    SummerTime2024();
    // 26 October 2024, 23:00 local summer time; the centre a point of the equator at its
    // lowest, which rises some six hours later, after the change back to winter time.
    SummerTime = 1;
    CurrentJD = Local(2024, 10, 26, 23, 0, 0);
    const sky::TVec3 point = DisplayedSkyFrame().Direction({-38, 180}, true);
    const sky::TRaDec place = sky::RaDecFromVector(point);
    CentreRA = place.RaHours;
    CentreDec = place.DecDegrees;
    w.Panel425Click();
    EXPECT_TRUE(Controls().IsVisible("Panel426"));
    EXPECT_EQ(ChartOnRiseSet, 1);
    const double rise = static_cast<double>(RiseSetScan.RiseJD);
    ASSERT_GT(rise, static_cast<double>(CalendarJulianDay(2024, 10, 27, 1, 0, 0)));
    w.Label650Click();
    EXPECT_NEAR(static_cast<double>(CurrentJD), rise, 1.5 / 86400);
    EXPECT_EQ(SummerTime, 0);
    EXPECT_FALSE(Controls().IsVisible("Panel426"));
    // The view is turned to the object.
    ObjectRA = place.RaHours;
    ObjectDec = place.DecDegrees;
    w.Button8Click();
    EXPECT_NEAR(static_cast<double>(ViewAltitude), static_cast<double>(ObjectAltitude), 1e-9);
}

TEST_F(RiseSet, DashesLeaveTheInstantAndTurnTheView) {
    CurrentJD = 2460400.5;
    CentreRA = 6;
    CentreDec = -70;  // never rises at 52 N
    w.Panel425Click();
    EXPECT_EQ(Controls().GetText("Label650"), "         --------------------");
    const long double before = CurrentJD;
    w.Label650Click();
    EXPECT_EQ(CurrentJD, before);
    EXPECT_TRUE(w.ControlVisible("Label161"));  // "BŁĄD" on the typed-date form
    ObjectRA = 6;
    ObjectDec = -70;
    w.Button8Click();
    EXPECT_NEAR(static_cast<double>(ViewAltitude), static_cast<double>(ObjectAltitude), 1e-9);
    EXPECT_LT(ViewAltitude, 0);
}

TEST_F(RiseSet, TheScanKeepsTheInstantAndViewWithoutAPickedTime) {
    CurrentJD = 2460400.5;
    ViewAltitude = 20;
    ViewAzimuth = 100;
    CentreRA = 10;
    CentreDec = 20;
    struct TPicker : TAltitudeChartWindow {
        int shown = 0;
        void ShowModal() override { ++shown; }
    } chart;
    SetAltitudeChartWindow(&chart);
    w.Button18Click();
    EXPECT_EQ(chart.shown, 1);
    EXPECT_EQ(CurrentJD, 2460400.5L);
    EXPECT_EQ(ViewAltitude, 20);
    EXPECT_EQ(ViewAzimuth, 100);
    EXPECT_NE(Controls().GetText("Label68").find("Następny wschód: 2024"), std::string::npos);
    // With the chart off (the object jumps) it is not shown.
    ChartOnRiseSet = 0;
    w.Button18Click();
    EXPECT_EQ(chart.shown, 1);
    SetAltitudeChartWindow(nullptr);
}

}  // namespace
