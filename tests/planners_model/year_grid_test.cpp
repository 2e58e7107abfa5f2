// The yearly grid: its lines, the first day of the sweep and the sweep's altitudes against
// the core's own places of the Sun and Mercury.
#include <gtest/gtest.h>

#include <cmath>

#include "core/apparent_places.h"
#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "planners/model/year_grid.h"
#include "skymap/model/redraw_state.h"
#include "state/control_store.h"
#include "tests/timectl_model/time_globals_reset.h"

namespace {

using namespace planners;

class YearGrid : public ::testing::Test {
protected:
    void SetUp() override {
        ControlStore().Clear();
        ResetTimeControlGlobals();
        ObserverLatitude = 52.23L;
        ObserverLongitude = 21.01L;
        TimeZoneHours = 1;
        YearGridPlanet = 0;
        YearGridTitle.clear();
    }
};

TEST_F(YearGrid, LinesOfTheActivatedWindow) {
    EXPECT_EQ(YearGridMonthColumn(722, 31), 61);    // 61.3
    EXPECT_EQ(YearGridMonthColumn(722, 335), 663);  // 662.6
    for (int i = 1; i <= 23; ++i) EXPECT_EQ(YearGridHourRow(545, i), 45 + 20 * i) << i;
    EXPECT_EQ(YearGridHourRow(525, 12), 275);  // the designed height: 19.17 a line
    EXPECT_EQ(MercuryGridTitle(2025), "Merkury  2025");
}

TEST_F(YearGrid, TheSweepStartsAtLocalMidnightOfNewYear) {
    // Zone +1, and zone -5 west of Greenwich: 0h local is 23h UT the day before and 5h UT.
    EXPECT_NEAR(static_cast<double>(YearGridBase(2025) + 1), static_cast<double>(CalendarJulianDay(2024, 12, 31, 23, 0, 0)),
                1e-9);
    TimeZoneHours = -5;
    EXPECT_NEAR(static_cast<double>(YearGridBase(2025) + 1), static_cast<double>(CalendarJulianDay(2025, 1, 1, 5, 0, 0)),
                1e-9);
}

TEST_F(YearGrid, AShortSweepFillsItsRowsWithTheSunAndMercuryAndPutsTheInstantBack) {
    LocalDateTime = {2025, 6, 15, 14, 30, 0};
    CurrentJD = 2460842.0;
    PlanetRA[1] = 7.5L;
    SunEqRA = 5.5L;
    for (int j = 0; j <= YearGridSteps; ++j) YearGridSunAltitude[4][j] = YearGridMercuryAltitude[4][j] = 1234;

    SweepMercuryYear(3);

    EXPECT_EQ(YearGridPlanet, 1);
    EXPECT_EQ(CurrentJD, 2460842.0);
    EXPECT_EQ(PlanetRA[1], 7.5L);
    EXPECT_EQ(SunEqRA, 5.5L);
    EXPECT_EQ(YearGridSunAltitude[4][1], 1234);  // beyond the days swept
    EXPECT_NEAR(static_cast<double>(YearGridBaseJD), static_cast<double>(CalendarJulianDay(2024, 12, 30, 23, 0, 0)), 1e-9);

    // Every step against the core's apparent places at the same instant (the sweep takes the
    // geometric direction, so light time and aberration stay within a few arc seconds).
    double sunMax = -90, sunMin = 90;
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= YearGridSteps; j += 7) {
            CurrentJD = static_cast<double>(YearGridBaseJD + i + j / 288.0L);
            Astro()->Button83Click();
            EXPECT_NEAR(YearGridSunAltitude[i][j], SunAltitude, 0.01) << i << " " << j;
            const sky::TRaDec mercury = sky::RaDecFromVector(DisplayedPlaceOf(1).Astrometric);
            ObjectRA = mercury.RaHours;
            ObjectDec = mercury.DecDegrees;
            Astro()->Button8Click();
            EXPECT_NEAR(YearGridMercuryAltitude[i][j], static_cast<double>(ObjectAltitude), 0.05) << i << " " << j;
            sunMax = std::max(sunMax, YearGridSunAltitude[i][j]);
            sunMin = std::min(sunMin, YearGridSunAltitude[i][j]);
        }
    // Warsaw in the first days of January.
    EXPECT_NEAR(sunMax, 14.8, 0.3);  // sampled every 35 minutes
    EXPECT_NEAR(sunMin, -60.7, 0.3);
    // The last step of a day is the next day's midnight, 23h UT.
    CurrentJD = static_cast<double>(CalendarJulianDay(2025, 1, 2, 23, 0, 0));
    Astro()->Button83Click();
    EXPECT_NEAR(YearGridSunAltitude[2][288], SunAltitude, 0.01);
}

}  // namespace
