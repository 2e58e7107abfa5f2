// The chart's geometry: the chart parameters and the four forms of the projection, the
// ecliptic conversion, and the visibility tests.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/model/chart_globals.h"
#include "chart/model/projection.h"
#include "core/window_globals.h"
#include "state/view_settings.h"

namespace {

using chart::ProjectChartPoint;
using chart::TChartPoint;
using chart::TMapSettings;

// Settings for a centre, range and projection; `north` picks "N" or "S".
TMapSettings Chart(int raH, int raMin, int decDeg, int decMin, bool north, int rangeH, int rangeMin, bool conic) {
    TMapSettings s;
    s.SetValue("SpinEdit32", raH);
    s.SetValue("SpinEdit35", raMin);
    s.SetValue("SpinEdit34", decDeg);
    s.SetValue("SpinEdit36", decMin);
    s.SetChecked(north ? "RadioButton3" : "RadioButton4", true);
    s.SetValue("SpinEdit37", 10);
    s.SetValue("SpinEdit33", rangeH);
    s.SetValue("SpinEdit37", rangeMin);
    s.SetChecked(conic ? "RadioButton9" : "RadioButton10", true);
    return s;
}

TEST(ChartProjection, ConicNorthernExample) {
    const chart::TChartParams c = chart::ChartParameters(Chart(0, 0, 60, 0, true, 4, 0, true));
    EXPECT_NEAR(static_cast<double>(c.ConeScale), 30.0000009, 5e-8);
    EXPECT_EQ(std::lround(static_cast<double>(c.PoleDistance - 1000)), 1000);
    struct Case {
        long double ra, dec;
        TChartPoint expected;
        const char* what;
    };
    const Case cases[] = {
        {0, 90, {1000, -1000}, "the pole"},
        {0, 60, {1000, 999}, "the centre"},
        {1, 60, {483, 931}, "1 h east of the centre"},
        {0, 50, {1000, 1666}, "10 degrees south on the centre's meridian"},
    };
    for (const Case& k : cases) EXPECT_EQ(ProjectChartPoint(c, k.ra, k.dec), k.expected) << k.what;
}

TEST(ChartProjection, CylindricalFormsAndTheRightAscensionWrap) {
    struct Case {
        TMapSettings settings;
        long double ra, dec;
        TChartPoint expected;
        const char* what;
    };
    // Range 2 h: 1000 pixels an hour, 1000/15 a degree.
    const Case cases[] = {
        {Chart(23, 50, 0, 0, true, 2, 0, false), 10 / 60.0L, 0, {667, 1000}, "0 h 10 min is 20 min east"},
        {Chart(0, 10, 0, 0, true, 2, 0, false), 23 + 50 / 60.0L, 0, {1333, 1000}, "and the other way"},
        {Chart(12, 0, 0, 0, true, 2, 0, false), 0, 0, {13000, 1000}, "-12 h stays west"},
        {Chart(12, 0, 0, 0, true, 2, 0, false), 24, 0, {-11000, 1000}, "+12 h stays east"},
        {Chart(6, 0, 30, 0, true, 2, 0, false), 6, 36, {1000, 600}, "north is up"},
        {Chart(6, 0, 30, 0, false, 2, 0, false), 6, -30, {1000, 1000}, "S: the centre's declination on the middle line"},
        {Chart(6, 0, 30, 0, false, 2, 0, false), 6, -24, {1000, 600}, "S: north is still up"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ProjectChartPoint(chart::ChartParameters(k.settings), k.ra, k.dec), k.expected) << k.what;
}

// A southern conic chart centred on 6 h, -45 deg 30', 3 h wide, worked by hand on the 2000 x
// 2000 chart: cone scale cos 45.5 deg * 3 * 15 = 31.5409169; pole distance
// 44.5 * 2000 / 31.5459169 = 2821.284, so the pole's circle sits 1821 pixels below the middle.
// A point p degrees from the south pole, h hours east of the centre, lies at radius
// r = p * 2000 / 31.5509169 from the pole: x = 1000 - r sin(h * 15 deg),
// y = 2000 - (r cos(h * 15 deg) - 1821).
TEST(ChartProjection, ConicSouthernExample) {
    const TMapSettings settings = Chart(6, 0, 45, 30, false, 3, 0, true);
    struct Case {
        long double ra, dec;
        TChartPoint expected;
        const char* what;
    };
    const Case cases[] = {
        // p = 0: r = 0.
        {6, -90, {1000, 3821}, "the pole, below the chart"},
        // p = 44.5: r = 2820.837.
        {6, -45.5, {1000, 1000}, "the centre"},
        // p = 50, 1 h east: r = 3169.480, x = 1000 - 820.322, y = 2000 - (3061.483 - 1821).
        {7, -40, {180, 760}, "1 h east, 5.5 degrees nearer the equator: left and up"},
        // p = 40, 1 h west: r = 2535.584, x = 1000 + 656.257, y = 2000 - (2449.186 - 1821).
        {5, -50, {1656, 1372}, "1 h west, 4.5 degrees nearer the pole: right and down"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(ProjectChartPoint(chart::ChartParameters(settings), k.ra, k.dec), k.expected) << k.what;
}

TEST(ChartProjection, StartWritesTheMainWindowsCentreAndCrossField) {
    chart::StartChartParameters(Chart(5, 30, 30, 15, false, 1, 20, false));
    EXPECT_DOUBLE_EQ(static_cast<double>(CentreRA), 5.5);
    EXPECT_DOUBLE_EQ(static_cast<double>(CentreDec), 30.25);  // the absolute value
    EXPECT_NEAR(static_cast<double>(CrossFieldHours), 4 / 3.0, 1e-15);
    // The range also stays for the deep-sky label editor, whatever becomes of the cross field.
    EXPECT_NEAR(static_cast<double>(LastChartRange), 4 / 3.0, 1e-15);
}

TEST(ChartProjection, EclipticLongitudesToRightAscension) {
    const long double pi = 3.14159265358979L, e = 23.4333333L * pi / 180;
    const std::pair<long double, long double> exact[] = {{0, 0}, {90, 6}, {180, 12}, {270, 18}, {360, 0}};
    for (const auto& [longitude, hours] : exact)
        EXPECT_NEAR(static_cast<double>(chart::EclipticToEquatorial(longitude, 0, e, pi).RaHours),
                    static_cast<double>(hours), 1e-12)
            << longitude;
    // Every other longitude lands in its own quadrant: the point found lies on the ecliptic
    // at that longitude.
    for (int l = 5; l < 360; l += 10) {
        const chart::TEquatorial q = chart::EclipticToEquatorial(l, 0, e, pi);
        ASSERT_GE(q.RaHours, 0);
        ASSERT_LT(q.RaHours, 24);
        const double a = static_cast<double>(q.RaHours * pi / 12), d = static_cast<double>(q.DecDegrees * pi / 180);
        const double ce = std::cos(static_cast<double>(e)), se = std::sin(static_cast<double>(e));
        double back = std::atan2(std::sin(a) * ce + std::tan(d) * se, std::cos(a)) * 180 / M_PI;
        if (back < 0) back += 360;
        EXPECT_NEAR(back, l, 1e-9) << l;
        EXPECT_NEAR(std::asin(std::sin(d) * ce - std::cos(d) * se * std::sin(a)), 0, 1e-12) << l;
    }
}

TEST(ChartProjection, VisibilityTestsAtThePageEdges) {
    const chart::TPageRect page{100, 1800, 1600, 200};  // right 1900, bottom 1800
    struct Case {
        TChartPoint p;
        bool inside, strictly;
    };
    const Case cases[] = {
        {{100, 1000}, true, false},  {{1900, 1000}, true, false}, {{1000, 200}, true, false},
        {{1000, 1800}, true, false}, {{101, 201}, true, true},    {{1899, 1799}, true, true},
        {{99, 1000}, false, false},  {{1901, 1000}, false, false}, {{1000, 199}, false, false},
        {{1000, 1801}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chart::InsidePage(c.p, page), c.inside) << c.p.X << "," << c.p.Y;
        EXPECT_EQ(chart::StrictlyInsidePage(c.p, page), c.strictly) << c.p.X << "," << c.p.Y;
    }
    EXPECT_TRUE(chart::WithinMargin({-499, 2499}, 500));
    EXPECT_FALSE(chart::WithinMargin({-500, 1000}, 500));
    EXPECT_FALSE(chart::WithinMargin({1000, 2500}, 500));
    EXPECT_TRUE(chart::WithinJump({0, 0}, {799, -799}, 800));
    EXPECT_FALSE(chart::WithinJump({0, 0}, {800, 0}, 800));
    EXPECT_FALSE(chart::WithinJump({0, 800}, {0, 0}, 800));
}

}  // namespace
