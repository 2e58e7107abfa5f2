// The eclipse status line, the Moon's disc and its phase figure.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "core/horizontal.h"
#include "core/moon_report.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/pole.h"
#include "sky_fixture.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

class MoonLayerTest : public SkyLayerTest {
protected:
    void SetUp() override {
        SkyLayerTest::SetUp();
        SolarPartialEclipseCount = SolarTotalEclipseCount = 0;
        LunarPartialEclipseCount = LunarTotalEclipseCount = 0;
        EclipseTypeWord.clear();
    }
    void TearDown() override {
        SkyLayerTest::TearDown();
        SolarPartialEclipseCount = SolarTotalEclipseCount = 0;
        LunarPartialEclipseCount = LunarTotalEclipseCount = 0;
    }
    std::string StatusAt(double jd) {
        CurrentJD = jd;
        UpdateEclipseStatus();
        return EclipseStatusText;
    }
};

TEST_F(MoonLayerTest, CentralSolarEclipseWindowIsWidenedByFourTenthsOfADay) {
    SolarTotalEclipseCount = 1;
    SolarTotalEclipses[1] = {2460409.5L, 2460409.6L};
    EclipseTexts[1] = "Total";
    UiLanguage = "english";
    EXPECT_EQ(StatusAt(2460409.6 + 0.4), "Somewhere on the Earth is solar eclipse - Total");
    EXPECT_EQ(StatusAt(2460409.6 + 0.41), "");
    UiLanguage = "polski";
    EXPECT_EQ(StatusAt(2460409.1), "Na Ziemi występuje zaćmienie Słońca - całkowite");
    // Inside the window the greatest-eclipse line wins; both steps read the bare type
    // words, so the greatest-eclipse line names the kind of every table text.
    EclipseTexts[1] = "Total";
    EclipseTypeWord = "obrączkowe";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - całkowite");
    EclipseTexts[1] = "Annular";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - obrączkowe");
    EclipseTexts[1] = "Hybrid";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - obrączkowo-całkowite");
    EXPECT_EQ(StatusAt(2460409.1), "Na Ziemi występuje zaćmienie Słońca - obrączkowo-całkowite");
    // A padded text is no type word: the word found before stays.
    EclipseTexts[1] = "Total  ";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - obrączkowo-całkowite");
    UiLanguage = "deutsch";
    EXPECT_EQ(StatusAt(2460409.55), "");
}

TEST_F(MoonLayerTest, ShippedCentralEclipseTableNamesTheTotalEclipseOf2026InBothSteps) {
    // The spans of the program folder's table, three lines an eclipse.
    std::ifstream f(std::string(VELMORA_SOURCE_DIR) + "/data/solecl_total.txt", std::ios::binary);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l.substr(0, l.find('\r')));
    ASSERT_EQ(lines.size() % 3, 0u);
    auto number = [](std::string s) {
        for (char& c : s)
            if (c == ',') c = '.';
        return std::stold(s);
    };
    SolarTotalEclipseCount = 0;
    for (size_t i = 0; i + 3 <= lines.size(); i += 3) {
        ++SolarTotalEclipseCount;
        SolarTotalEclipses[SolarTotalEclipseCount] = {number(lines[i]), number(lines[i + 1])};
        EclipseTexts[SolarTotalEclipseCount] = lines[i + 2];
    }
    EclipseTypeWord = "obrączkowe";
    const double greatest = 2461265.2401;  // 2026-08-12 17:46 UT
    EXPECT_EQ(StatusAt(greatest - 0.3), "Na Ziemi występuje zaćmienie Słońca - całkowite");
    EclipseTypeWord = "obrączkowe";
    EXPECT_EQ(StatusAt(greatest), "Środek zaćmienia Słońca gdzieś na Ziemi - całkowite");
    UiLanguage = "english";
    EXPECT_EQ(StatusAt(greatest), "Greatest point of solar eclipse somewhere on the Earth - Total");
}

TEST_F(MoonLayerTest, PartialSolarEclipseWithinFourTenthsOfADay) {
    SolarPartialEclipseCount = 1;
    SolarPartialEclipses[1] = 2460000.5L;
    UiLanguage = "english";
    EXPECT_EQ(StatusAt(2460000.9), "Partial solar eclipse somewhere on the Earth ");
    EXPECT_EQ(StatusAt(2460000.91), "");
    UiLanguage = "polski";
    EXPECT_EQ(StatusAt(2460000.1), "na Ziemi trwa częściowe zaćmienie Słońca");
}

TEST_F(MoonLayerTest, TotalLunarEclipseWinsOverThePartialOne) {
    LunarPartialEclipseCount = LunarTotalEclipseCount = 1;
    LunarPartialEclipses[1] = {2460100.0L, 2460100.2L};
    LunarTotalEclipses[1] = {2460100.05L, 2460100.15L};
    DisplayMode = 2;
    CurrentJD = 2460100.1;
    const TMoonColours total = UpdateEclipseStatus();
    EXPECT_EQ(EclipseStatusText, "Trwa całkowite zaćmienie Księżyca");
    EXPECT_EQ(total.Disc, 0x3060FF);
    EXPECT_EQ(MoonLitColour, 0x3060FF);
    CurrentJD = 2460100.02;
    const TMoonColours partial = UpdateEclipseStatus();
    EXPECT_EQ(EclipseStatusText, "Trwa częściowe zaćmienie Księżyca");
    EXPECT_EQ(partial.Disc, 0x70A0FF);
    CurrentJD = 2460101;
    EXPECT_EQ(UpdateEclipseStatus().Disc, 0x888888);
    EXPECT_EQ(MoonLitColour, 0xFFEEEE);
    DisplayMode = 1;
    const TMoonColours night = UpdateEclipseStatus();
    EXPECT_EQ(night.Disc, 0x003366);
    EXPECT_EQ(MoonLitColour, ThemeTextColour);
}

TEST_F(MoonLayerTest, DiscRadiusAndWhenThePhaseIsDrawn) {
    EXPECT_EQ(MoonDiscRadius(250, 31), 16);
    EXPECT_EQ(MoonDiscRadius(20000, 31), 72);  // Round(71.76)
    EXPECT_FALSE(MoonPhaseDrawn(7.99, 0));
    EXPECT_TRUE(MoonPhaseDrawn(8.00, 0));
    EXPECT_TRUE(MoonPhaseDrawn(-8.00, 0));
    EXPECT_FALSE(MoonPhaseDrawn(90, 1));
}

// Shoelace area of a polygon.
double Area(const std::vector<TMapPoint>& p) {
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const TMapPoint& u = p[i];
        const TMapPoint& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.X) * v.Y - static_cast<double>(v.X) * u.Y;
    }
    return std::fabs(a) / 2;
}

TEST_F(MoonLayerTest, PhaseFigureCoversTheLitFraction) {
    const int r = 100;
    for (double e : {8.0, 45.0, 90.0, 135.0, 180.0, -60.0}) {
        const auto poly = MoonPhasePolygon(500, 400, r, e, 1, 0);
        ASSERT_EQ(poly.size(), 629u);
        const double lit = PiConst * r * r * (1 - std::cos(e * PiConst / 180)) / 2;
        EXPECT_NEAR(Area(poly), lit, 0.02 * PiConst * r * r) << e;
    }
    // At 90 degrees the terminator is the straight diameter through the centre.
    const auto half = MoonPhasePolygon(500, 400, r, 90, 1, 0);
    for (size_t i = 315; i < half.size(); ++i) EXPECT_NEAR(half[i].X, 500, 1) << i;
}

TEST_F(MoonLayerTest, BrightLimbLiesTowardsTheGivenDirection) {
    const struct {
        long double x, y;
        int sideX, sideY;  // sign of every point's offset from the centre (0: either)
    } cases[] = {{1, 0, 1, 0}, {-1, 0, -1, 0}, {0, 1, 0, 1}, {0, -1, 0, -1}, {0, 0, 0, -1}};
    for (const auto& c : cases)
        for (const auto& p : MoonPhasePolygon(500, 400, 50, 60, c.x, c.y)) {
            if (c.sideX) {
                EXPECT_GE((p.X - 500) * c.sideX, 0) << c.x << "," << c.y;
            }
            if (c.sideY) {
                EXPECT_GE((p.Y - 400) * c.sideY, 0) << c.x << "," << c.y;
            }
        }
}

TEST_F(MoonLayerTest, BrightLimbPositionAngleOfKnownPlaces) {
    const struct {
        long double sunRA, sunDec, moonRA, moonDec, angle;
    } cases[] = {
        {7, 0, 6, 0, 90},      // Sun to the east
        {5, 0, 6, 0, 270},     // to the west
        {6, 30, 6, 0, 0},      // to the north
        {6, -30, 6, 0, 180},   // to the south
        {18, 0, 6, 10, 0},     // opposite: over the pole side the Moon faces
        {23.5, 0, 0.5, 0, 270},  // across 0 h
    };
    for (const auto& c : cases) {
        const long double a = BrightLimbPositionAngle(c.sunRA, c.sunDec, c.moonRA, c.moonDec);
        const long double off = std::remainder(static_cast<double>(a - c.angle), 360.0);
        EXPECT_NEAR(static_cast<double>(off), 0, 1e-9) << c.sunRA << " " << c.sunDec;
        EXPECT_GE(a, 0);
        EXPECT_LT(a, 360);
    }
}

// The lit side of the drawn Moon against the direction to the Sun on the map: the map
// point a few degrees from the Moon along the great circle to the Sun, worked out from the
// two bodies' altitudes and azimuths alone.
class MoonLimbOnTheMap : public MoonLayerTest {
protected:
    struct TVec {
        double x, y, z;
    };
    static TVec Horizontal(long double altitude, long double azimuth) {
        const double h = static_cast<double>(altitude) * M_PI / 180, a = static_cast<double>(azimuth) * M_PI / 180;
        return {std::cos(h) * std::cos(a), std::cos(h) * std::sin(a), std::sin(h)};
    }
    // Angle in degrees between the drawn lit side and the way to the Sun on the map.
    double LimbErrorAt(long double latitude, long double longitude, double jd) {
        ObserverLatitude = latitude;
        ObserverLongitude = longitude;
        CurrentJD = jd;
        ComputeSunEclipticPlace();
        ObjectRA = SunRA;
        ObjectDec = SunDec;
        Astro()->Button8Click();
        const TVec sun = Horizontal(ObjectAltitude, ObjectAzimuth);
        Astro()->Button51Click();
        ObjectRA = MoonTopoPosition.RA;
        ObjectDec = MoonTopoPosition.Dec;
        Astro()->Button8Click();
        const long double moonAlt = ObjectAltitude, moonAz = ObjectAzimuth;
        EXPECT_GT(moonAlt, 5);
        const TVec moon = Horizontal(moonAlt, moonAz);
        Look(moonAlt, moonAz + 90, 20000);  // the Moon in the middle, 4 pixels an arc minute

        const TMoonItem item = ComputeMoonLayer(UpdateEclipseStatus(), Centre());
        EXPECT_TRUE(item.Drawn);
        EXPECT_EQ(item.Phase.size(), 629u);
        if (item.Phase.empty()) return 180;
        double cx = 0, cy = 0;
        for (const TMapPoint& p : item.Phase) cx += p.X, cy += p.Y;
        cx = cx / item.Phase.size() - item.P.X;
        cy = cy / item.Phase.size() - item.P.Y;

        // Two degrees from the Moon towards the Sun along their great circle.
        const double dot = moon.x * sun.x + moon.y * sun.y + moon.z * sun.z;
        TVec t{sun.x - dot * moon.x, sun.y - dot * moon.y, sun.z - dot * moon.z};
        const double n = std::sqrt(t.x * t.x + t.y * t.y + t.z * t.z);
        const double s = 2 * M_PI / 180;
        const TVec q{moon.x * std::cos(s) + t.x / n * std::sin(s), moon.y * std::cos(s) + t.y / n * std::sin(s),
                     moon.z * std::cos(s) + t.z / n * std::sin(s)};
        ProjectAltAz(std::asin(q.z) * 180 / M_PI, std::atan2(q.y, q.x) * 180 / M_PI);
        const double sx = ProjectedPoint.X - item.P.X, sy = ProjectedPoint.Y - item.P.Y;
        const double angle = std::atan2(cx * sy - cy * sx, cx * sx + cy * sy) * 180 / M_PI;
        return std::fabs(angle);
    }
};

TEST_F(MoonLimbOnTheMap, LitSideFacesTheSetSunNorthAndSouth) {
    // 2026-12-17: a Moon near first quarter after sunset in Warsaw (16:30 UT) and in Sydney
    // (10:00 UT, 20:00 local), where the celestial pole the figure was once turned by lies
    // below the horizon.
    const double warsaw = LimbErrorAt(52.2297L, 21.0122L, 2461392.1875);
    const double sydney = LimbErrorAt(-33.8688L, 151.2093L, 2461391.9166667);
    RecordProperty("warsaw_degrees", std::to_string(warsaw));
    RecordProperty("sydney_degrees", std::to_string(sydney));
    EXPECT_LT(warsaw, 5);
    EXPECT_LT(sydney, 5);
    // In Sydney also a young crescent in the afternoon (2026-12-13 07:30 UT) and a waning
    // Moon in the morning (2026-12-03 19:00 UT, 05:00 local).
    EXPECT_LT(LimbErrorAt(-33.8688L, 151.2093L, 2461387.8125), 5);
    EXPECT_LT(LimbErrorAt(-33.8688L, 151.2093L, 2461378.2916667), 5);
}

TEST_F(MoonLayerTest, MoonOnTheMapWithItsPhase) {
    // 2024-08-20 02:30 UT: the Moon, a day past full, is low in the south-west.
    Look(10, 51.3L + 90, 250);
    ComputePoleScreenPoint();
    ComputeSunEclipticPlace();  // the planet step before it leaves the Sun's longitude
    InfoMode = 1;
    const TMoonColours colours = UpdateEclipseStatus();
    const TMoonItem moon = ComputeMoonLayer(colours, Centre());
    EXPECT_NEAR(static_cast<double>(DrawnMoonAltitude), 9.6, 0.5);
    EXPECT_TRUE(controls::IsVisible("Label248"));
    ASSERT_TRUE(moon.Drawn);
    EXPECT_NEAR(moon.P.X, 500, 5);  // the view looks at it
    EXPECT_EQ(moon.R, 16);
    EXPECT_EQ(moon.Name, "Księżyc");
    EXPECT_GT(std::fabs(static_cast<double>(ElongationWork)), 160);
    EXPECT_EQ(moon.Phase.size(), 629u);
    EXPECT_EQ(moon.PhaseColour, 0x0066AA);
    ASSERT_EQ(InfoLines26.size(), 1u);
    EXPECT_NE(InfoLines26[0].find(" Księżyc:  odległość = "), std::string::npos);
    EXPECT_NE(InfoLines26[0].find("     średn. = "), std::string::npos);

    UpsideDownMap = 1;  // turned: disc and name, no phase figure
    const TMoonItem turned = ComputeMoonLayer(colours, Centre());
    ASSERT_TRUE(turned.Drawn);
    EXPECT_TRUE(turned.Phase.empty());
}

TEST_F(MoonLayerTest, MoonBelowTheHorizonIsNotDrawnButItsResultsMove) {
    CurrentJD = 2460385.79;  // 2024-03-15 07:00 UT: the young Moon is below the horizon
    MoonTopoRadians = {-1, -1};
    HidePlanetMarkers();  // every redraw starts with the markers hidden
    const TMoonItem moon = ComputeMoonLayer(UpdateEclipseStatus(), Centre());
    EXPECT_LT(DrawnMoonAltitude, 0);
    EXPECT_FALSE(moon.Drawn);
    EXPECT_FALSE(controls::IsVisible("Label248"));
    EXPECT_GT(MoonTopoRadians.RA, 0);
}

}  // namespace
