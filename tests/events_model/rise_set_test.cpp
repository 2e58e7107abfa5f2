// Next rise, transit and set: the turning sky against a frame built for every instant, fixed
// points, the upper limb of the Sun and the Moon, the Sun and Moon jumps, the daily chart of
// the tracked Moon against the Moon's jumps, and the object jumps across summer-time changes.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "core/apparent_places.h"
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
#include "state/control_text.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/tracking.h"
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

TEST_F(RiseSet, FixedPoints) {
    const sky::TSite site{52.0, 21.0, 0};
    const double jd0 = 2460400.5;
    // Never rises: no rise or set, the meridian crossing below the horizon all the same.
    const sky::TRiseSetTimes south = sky::NextRiseSet({-1, sky::UnitFromRaDec(6, -60)}, site, jd0, 1);
    EXPECT_EQ(south.Rise, 0);
    EXPECT_EQ(south.Set, 0);
    EXPECT_GT(south.Transit, jd0);
    // Circumpolar: the transit only.
    const sky::TRiseSetTimes north = sky::NextRiseSet({-1, sky::UnitFromRaDec(6, 80)}, site, jd0, 1);
    EXPECT_EQ(north.Rise, 0);
    EXPECT_EQ(north.Set, 0);
    EXPECT_GT(north.Transit, jd0);
    // A point whose centre reaches -34' a few seconds after the start: that rise is
    // reported, not the one a sidereal day later; a second after it, the later one.
    const sky::TTurningSky turning{sky::TSkyFrame(sky::TInstant::FromUT(jd0), site)};
    const sky::TVec3 rising = turning.Frame().Direction({-34.0 / 60 - 0.02, -100}, false);
    const sky::TRiseSetTimes r = sky::NextRiseSet({-1, rising}, site, jd0, 1.2);
    EXPECT_GT(r.Rise, jd0);
    EXPECT_LT(r.Rise, jd0 + 1.0 / 1440);
    EXPECT_NEAR(turning.HorizontalAt(rising, r.Rise - jd0, false).Altitude, -34.0 / 60, 0.1 / 3600);
    EXPECT_GT(r.Set, r.Rise);
    const sky::TRiseSetTimes again = sky::NextRiseSet({-1, rising}, site, r.Rise + 1.0 / 86400, 1.2);
    EXPECT_NEAR(again.Rise - r.Rise, 1 / sky::SiderealTurnsPerDay, 2.0 / 86400);
    // The transit: on the meridian, to a tenth of a second of its sidereal motion.
    EXPECT_NEAR(turning.HorizonVectorAt(rising, r.Transit - jd0)[1], 0, 1e-5);
}

TEST_F(RiseSet, UpperLimbOfTheSunAndTheMoon) {
    // At the rise and set found, the centre's airless altitude from the site is -34' less the
    // semidiameter at the body's distance (the Moon's place topocentric, so its parallax
    // is in it).
    const struct {
        int Body;
        double Latitude, Start;
    } cases[] = {{sky::BodySunNumber, 52, 2460400.25}, {sky::BodySunNumber, -35, 2460600.1},
                 {sky::BodyMoonNumber, 52, 2460410.7}, {sky::BodyMoonNumber, 0, 2460600.1}};
    for (const auto& c : cases) {
        const sky::TSite site{c.Latitude, 21, 0};
        const sky::TRiseSetTimes t = sky::NextRiseSet({c.Body, {}}, site, c.Start, 1702.0 / 1440);
        for (double jd : {t.Rise, t.Set}) {
            ASSERT_NE(jd, 0) << c.Body << " " << c.Latitude;
            const sky::TSkyFrame frame(sky::TInstant::FromUT(jd), site);
            const sky::TApparentPlace p = sky::ApparentPlace(c.Body, frame);
            const double altitude = frame.Horizontal(p.Astrometric, false).Altitude;
            const double semidiameter =
                c.Body == sky::BodySunNumber ? std::asin(695700.0 / (p.Distance * sky::KmPerAU)) : std::asin(1738.1 / p.Distance);
            EXPECT_NEAR(altitude, -34.0 / 60 - semidiameter / sky::DegreesToRadians, 0.5 / 3600)
                << c.Body << " " << c.Latitude;
            EXPECT_GT(semidiameter / sky::DegreesToRadians * 60, 14.5);
            EXPECT_LT(semidiameter / sky::DegreesToRadians * 60, 17.0);
        }
    }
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

// The geometric altitude of the Sun's centre at the displayed instant, degrees.
double SunCentreAltitude() {
    const sky::TSkyFrame& frame = DisplayedSkyFrame();
    return frame.Horizontal(sky::ApparentPlace(sky::BodySunNumber, frame).Astrometric, false).Altitude;
}

TEST_F(RiseSet, SunJumpsLandOnTheSecondOfTheEvent) {
    // 5 April 2024 at Warsaw's latitude, zone +1 here, no summer time: the sunrise from
    // 05:00:20 local, then the sunset from 22:00, which is the next day's.
    CurrentJD = Local(2024, 4, 5, 5, 0, 20);
    const double start = static_cast<double>(CurrentJD);
    const sky::TRiseSetTimes expected = sky::NextRiseSet({sky::BodySunNumber, {}}, DisplayedSite(), start, 1702.0 / 1440);
    w.Label557Click();
    EXPECT_EQ(TrackTarget, 1);
    EXPECT_EQ(TrackTargetName, "Słońce");
    EXPECT_NEAR(static_cast<double>(CurrentJD), expected.Rise, 0.51 / 86400);
    EXPECT_NEAR(SunCentreAltitude(), -50.0 / 60, 0.3 / 60);  // 34' and a semidiameter of 16'
    // Asked again at the rise shown, the next sunrise is a day later.
    const double rise = static_cast<double>(CurrentJD);
    w.Label557Click();
    EXPECT_NEAR(static_cast<double>(CurrentJD) - rise, 1.0, 3.0 / 1440);

    const double evening = Local(2024, 4, 5, 22, 0, 0);
    CurrentJD = evening;
    w.Label559Click();
    const double shown = static_cast<double>(CurrentJD);
    EXPECT_GT(shown, evening + 0.75);
    EXPECT_LT(shown, evening + 1702.0 / 1440);
    EXPECT_NEAR(SunCentreAltitude(), -50.0 / 60, 0.3 / 60);
    EXPECT_EQ(LocalDateTime.Hour, 18);  // about 18:20 local standard time on the 6th
    EXPECT_EQ(LocalDateTime.Day, 6);
}

// The daily chart of the tracked Moon gives the times of the Moon's own jumps, to the second.
TEST_F(RiseSet, DailyChartOfTheMoonGivesTheMoonsJumpTimes) {
    for (double start : {2461389.5, 2460410.7, 2460600.1, 2460700.35}) {
        CurrentJD = start;
        TrackTarget = 1;
        TrackTargetName = "Księżyc";
        CentreRA = 3;  // where the map centre stood a moment ago: not the Moon's place
        CentreDec = 0;
        ChartOnRiseSet = 0;
        w.Button18Click();
        const double chart[] = {static_cast<double>(RiseSetScan.RiseJD), static_cast<double>(RiseSetScan.AzimuthCrossJD),
                                static_cast<double>(RiseSetScan.SetJD)};
        const char* labels[] = {"Label68", "Label70", "Label69"};
        for (int e = 0; e < 3; ++e) {
            if (chart[e] == 0) continue;  // not within the chart's 24 hours
            CurrentJD = start;
            if (e == 0) w.Label562Click();
            if (e == 1) w.Label561Click();
            if (e == 2) w.Label560Click();
            EXPECT_NEAR(static_cast<double>(CurrentJD), chart[e], 0.01 / 86400) << start << " " << e;
            // The chart's text shows the same local time.
            const std::string text = controls::GetText(labels[e]);
            EXPECT_NE(text.find(std::to_string(LocalDateTime.Year)), std::string::npos) << text;
            char clock[40];
            std::snprintf(clock, sizeof clock, "%02d %02d %02d", LocalDateTime.Hour, LocalDateTime.Minute,
                          LocalDateTime.Second);
            EXPECT_NE(text.find(clock), std::string::npos) << text << " " << clock;
        }
    }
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
    EXPECT_TRUE(controls::IsVisible("Panel426"));
    EXPECT_EQ(ChartOnRiseSet, 1);
    const double rise = static_cast<double>(RiseSetScan.RiseJD);
    ASSERT_GT(rise, static_cast<double>(CalendarJulianDay(2024, 10, 27, 1, 0, 0)));
    w.Label650Click();
    EXPECT_NEAR(static_cast<double>(CurrentJD), rise, 1.5 / 86400);
    EXPECT_EQ(SummerTime, 0);
    EXPECT_FALSE(controls::IsVisible("Panel426"));
    // The view is turned to the object.
    ObjectRA = place.RaHours;
    ObjectDec = place.DecDegrees;
    w.Button8Click();
    EXPECT_NEAR(static_cast<double>(ViewAltitude), static_cast<double>(ObjectAltitude), 1e-9);
}

// The night summer time ends, 02:00-03:00 local comes twice: a transit caption of that hour
// names either the summer reading (00:xx UT) or the winter one (01:xx UT). The jump lands on
// the transit the scan found, to the second, and on an ordinary night as well.
TEST_F(RiseSet, TheObjectJumpLandsOnTheTransitInTheHourThatRepeats) {
    // The European summer time of 2026: 29 March 01:00 UT to 25 October 01:00 UT.
    SummerTimePeriods[1] = {static_cast<double>(CalendarJulianDay(2026, 3, 29, 1, 0, 0)),
                            static_cast<double>(CalendarJulianDay(2026, 10, 25, 1, 0, 0))};
    SummerTimePeriodCount = 1;
    ObserverLatitude = 52.2297;
    ObserverLongitude = 21.0122;
    const double capellaRA = 5 + 16 / 60.0 + 41.36 / 3600, capellaDec = 45 + 59 / 60.0 + 52.8 / 3600;
    const double repeatedFrom = static_cast<double>(CalendarJulianDay(2026, 10, 25, 0, 0, 0));
    const struct {
        const char* Case;
        int StartSummer;     // the summer-time flag of the start
        double Start[6];     // local date and time of the start
        double OnMeridianUT;  // 0: Capella; else a point on the meridian 40 degrees up then
        double TransitFrom, TransitTo;  // where the transit must fall (UT)
        const char* Clock;  // the caption's local time
    } cases[] = {
        {"Capella, the winter reading", 1, {2026, 10, 24, 12, 7, 0}, 0, repeatedFrom + 1 / 24.0, repeatedFrom + 2 / 24.0,
         "2026 10 25  02 40 47"},
        {"a point in the summer reading", 1, {2026, 10, 24, 12, 7, 0},
         static_cast<double>(CalendarJulianDay(2026, 10, 25, 0, 40, 47)), repeatedFrom, repeatedFrom + 1 / 24.0,
         "02 40 47"},
        {"a point in the winter reading", 1, {2026, 10, 24, 12, 7, 0},
         static_cast<double>(CalendarJulianDay(2026, 10, 25, 1, 40, 47)), repeatedFrom + 1 / 24.0,
         repeatedFrom + 2 / 24.0, "02 40 47"},
        {"Capella, an ordinary night", 0, {2026, 11, 20, 12, 0, 0}, 0,
         static_cast<double>(CalendarJulianDay(2026, 11, 20, 12, 0, 0)),
         static_cast<double>(CalendarJulianDay(2026, 11, 21, 12, 0, 0)), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ControlStore().Clear();
        SummerTime = c.StartSummer;
        const double start = Local(static_cast<int>(c.Start[0]), static_cast<int>(c.Start[1]), static_cast<int>(c.Start[2]),
                                   static_cast<int>(c.Start[3]), static_cast<int>(c.Start[4]), static_cast<int>(c.Start[5]));
        CentreRA = capellaRA;
        CentreDec = capellaDec;
        if (c.OnMeridianUT != 0) {
            CurrentJD = c.OnMeridianUT;
            const sky::TRaDec place = sky::RaDecFromVector(DisplayedSkyFrame().Direction({40, 0}, true));
            CentreRA = place.RaHours;
            CentreDec = place.DecDegrees;
        }
        CurrentJD = start;
        w.Panel425Click();
        const double transit = static_cast<double>(RiseSetScan.AzimuthCrossJD);
        ASSERT_GE(transit, c.TransitFrom);
        ASSERT_LT(transit, c.TransitTo);
        if (c.Clock != nullptr) {
            EXPECT_NE(controls::GetText("Label651").find(c.Clock), std::string::npos) << controls::GetText("Label651");
        }
        w.Label651Click();
        EXPECT_NEAR(static_cast<double>(CurrentJD), transit, 0.5 / 86400);
        EXPECT_EQ(SummerTime, SummerTimeAt(transit));
        EXPECT_EQ(controls::GetText("Edit8"), SummerTime == 1 ? "1" : "0");
    }
    // A caption that is no longer the scanned one is read as it stands.
    CurrentJD = Local(2026, 11, 20, 12, 0, 0);
    w.Panel425Click();
    controls::SetText("Label651", "Nast. górowanie: 2026 11 02  21 00 00");
    w.Label651Click();
    EXPECT_NEAR(static_cast<double>(CurrentJD), static_cast<double>(CalendarJulianDay(2026, 11, 2, 20, 0, 0)), 0.5 / 86400);
}

TEST_F(RiseSet, DashesLeaveTheInstantAndTurnTheView) {
    CurrentJD = 2460400.5;
    CentreRA = 6;
    CentreDec = -70;  // never rises at 52 N
    w.Panel425Click();
    EXPECT_EQ(controls::GetText("Label650"), "         --------------------");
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

// The transit jump run with the rise and set panel closed (the film panel's "next transit"):
// never scanned, or scanned for a centre the map has left since, it scans the centre it
// stands on and lands on that centre's transit, not on an empty date or another object's.
TEST_F(RiseSet, TheTransitJumpWithThePanelClosedScansTheCentreItStandsOn) {
    const struct {
        const char* Case;
        double ScannedRA;  // the centre of an earlier scan (negative: none)
    } cases[] = {{"never scanned", -1}, {"scanned for another centre", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        ControlStore().Clear();
        CurrentJD = 2460400.5;
        CentreDec = 20;
        if (c.ScannedRA >= 0) {
            CentreRA = c.ScannedRA;
            w.Panel425Click();
            controls::SetVisible("Panel426", false);  // a press on the map closed it
        }
        CentreRA = 14;
        const sky::TRiseSetTimes expected = sky::NextRiseSet(
            {-1, sky::UnitFromRaDec(14, 20)}, DisplayedSite(), static_cast<double>(CurrentJD), 1.0);
        ASSERT_GT(expected.Transit, 0);
        w.Label651Click();
        EXPECT_NEAR(static_cast<double>(CurrentJD), expected.Transit, 1.5 / 86400);
        EXPECT_FALSE(w.ControlVisible("Label161"));  // no refused date
        EXPECT_FALSE(controls::IsVisible("Panel426"));
        EXPECT_NEAR(static_cast<double>(CentreRA), 14, 1e-9);
    }
}

TEST_F(RiseSet, TheScanKeepsTheInstantAndViewWithoutAPickedTime) {
    CurrentJD = 2460400.5;
    ViewAltitude = 20;
    ViewAzimuth = 100;
    CentreRA = 10;
    CentreDec = 20;
    // The chart is handed the frame the scan started from; it turns the view as a chart
    // drawing does and leaves the displayed instant alone.
    struct TPicker : TAltitudeChartWindow {
        int shown = 0;
        sky::TSkyFrame handed;
        void ShowModal(const sky::TSkyFrame& sky) override {
            ++shown;
            handed = sky;
            ViewAzimuth = -260;
        }
    } chart;
    SetAltitudeChartWindow(&chart);
    w.Button18Click();
    EXPECT_EQ(chart.shown, 1);
    EXPECT_EQ(chart.handed.Instant().UT, 2460400.5);
    EXPECT_EQ(chart.handed.Site().Latitude, static_cast<double>(ObserverLatitude));
    EXPECT_EQ(chart.handed.Site().Longitude, static_cast<double>(ObserverLongitude));
    EXPECT_EQ(CurrentJD, 2460400.5L);
    EXPECT_EQ(ViewAltitude, 20);
    EXPECT_EQ(ViewAzimuth, 100);
    EXPECT_NE(controls::GetText("Label68").find("Następny wschód: 2024"), std::string::npos);
    // With the chart off (the object jumps) it is not shown.
    ChartOnRiseSet = 0;
    w.Button18Click();
    EXPECT_EQ(chart.shown, 1);
    SetAltitudeChartWindow(nullptr);
}

}  // namespace
