// The eclipse status line, the Moon's disc and its phase figure.
#include <cmath>

#include "core/moon_report.h"
#include "shell/model/text_catalogues.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/pole.h"
#include "sky_fixture.h"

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
    // Inside the window the greatest-eclipse line wins; its padded type texts are the ones
    // it recognises, so a plain "Total" keeps the word found before.
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - całkowite");
    EclipseTexts[1] = "Annular";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - obrączkowe");
    EclipseTexts[1] = "Hybrid ";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - obrączkowo-całkowite");
    // The word stays for later redraws until another type text matches.
    EclipseTexts[1] = "Total";
    EXPECT_EQ(StatusAt(2460409.55), "Środek zaćmienia Słońca gdzieś na Ziemi - całkowite");
    UiLanguage = "deutsch";
    EXPECT_EQ(StatusAt(2460409.55), "");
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
        const auto poly = MoonPhasePolygon(500, 400, r, e, 6, 500, 0);
        ASSERT_EQ(poly.size(), 629u);
        const double lit = PiConst * r * r * (1 - std::cos(e * PiConst / 180)) / 2;
        EXPECT_NEAR(Area(poly), lit, 0.02 * PiConst * r * r) << e;
    }
    // At 90 degrees the terminator is the straight diameter through the centre.
    const auto half = MoonPhasePolygon(500, 400, r, 90, 6, 500, 0);
    for (size_t i = 315; i < half.size(); ++i) EXPECT_NEAR(half[i].X, 500, 1) << i;
}

TEST_F(MoonLayerTest, BrightLimbFacesTheSun) {
    // Pole straight above the Moon at 6 h: an evening Moon (east of the Sun) is lit on the
    // west, the right of a map that looks south; a morning Moon on the left.
    for (const auto& p : MoonPhasePolygon(500, 400, 50, 60, 6, 500, 0)) EXPECT_GE(p.X, 500);
    for (const auto& p : MoonPhasePolygon(500, 400, 50, -60, 6, 500, 0)) EXPECT_LE(p.X, 500);
}

TEST_F(MoonLayerTest, PoleNearTheMoonUsesAFixedAngle) {
    // Within 20 pixels the direction to the pole is not used: a pole 10 pixels above gives
    // the figure of a pole far to the right (whose angle is also 90 degrees).
    EXPECT_EQ(MoonPhasePolygon(500, 400, 40, 70, 3, 500, 390), MoonPhasePolygon(500, 400, 40, 70, 3, 1500, 400));
    EXPECT_NE(MoonPhasePolygon(500, 400, 40, 70, 3, 500, 300), MoonPhasePolygon(500, 400, 40, 70, 3, 1500, 400));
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
    EXPECT_TRUE(Controls().IsVisible("Label248"));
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
    EXPECT_FALSE(Controls().IsVisible("Label248"));
    EXPECT_GT(MoonTopoRadians.RA, 0);
}

}  // namespace
