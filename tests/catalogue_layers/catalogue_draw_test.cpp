// The star-like catalogue marks and the ecliptic on a real window's map: the pixels of a
// variable star's triangle, a galaxy cluster's octagon, a carbon star's pentagon, a pulsar's
// spokes and a double star's strokes, and the ecliptic through the Sun.
#include <gtest/gtest.h>

#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "skymap/model/catalogue_stars.h"
#include "skymap/model/display_flags.h"
#include "skymap/model/grids.h"
#include "tests/sky_layers/layers_fixture.h"
#include "state/display_switches.h"
#include "state/view_settings.h"

namespace {

class CatalogueDraw : public LayersDraw {
protected:
    void SetUp() override {
        LayersDraw::SetUp();
        skymap::ClearAllLayers();
        ShowPlanets = 0;
        CrossMode = 0;
        MeteorShowerCount = 0;
        LimitMagnitudes = TLimitMagnitudes{};
        DoubleStarSeparationMin = 0;
        DoubleStarSeparationMax = 100;
        DoubleStarMaxDeltaMag = 5;
        VariableTypeFilter.clear();
    }
    TMapPoint Place(long double ra, long double dec) {
        long double alt = 0;
        const TMapPoint p = skymap::ProjectSkyPoint(ra, dec, alt);
        EXPECT_GT(alt, 0);
        return p;
    }
};

std::string At(std::string line, size_t column, const std::string& text) {
    if (line.size() < column - 1 + text.size()) line.resize(column - 1 + text.size(), ' ');
    line.replace(column - 1, text.size(), text);
    return line;
}

TEST_F(CatalogueDraw, MarksOfTheStarLikeLayers) {
    // Five objects around the north celestial pole, 10 degrees from it.
    folder.Put("gw_zmienne_ssw.txt", At(At(At(At(At("", 1, "R Cep"), 12, "020000"), 21, "+800000"), 30, "M "), 49, "8,5:  ") + "\r\n");
    folder.Put("gromady_galaktyk.txt", At(At(At("", 10, "06 000+80 00"), 24, "Test cluster"), 51, " 90") + "\r\n");
    folder.Put("pulsary.txt", At(At(At("", 1, "10 00 00"), 15, "+80 00 00"), 44, "J1000+8000") + "\r\n");
    folder.Put("carbon.txt", At(At(At(At("", 1, "TX Cep"), 14, "14 00 00,0"), 26, "+80 00 00"), 37, "7,0") + "\r\n");
    folder.Put("gw_podw_struve.txt", At(At(At(At(At("", 17, "18 00,0"), 26, "+80 00"), 55, "  5,0"), 74, "  6,00"), 88, " 6,50") + "\r\n");
    ShowVariableStars = ShowDoubleStars = ShowGalaxyClusters = ShowPulsars = ShowCarbonStars = 1;
    Look(52, 180, 2000);  // north, up to the pole
    window.Button1Click();
    const vcl::TColor ink = ThemeTextColour, sky = 0;

    const TMapPoint v = Place(2, 80);
    EXPECT_EQ(Pixel({v.X, v.Y - 12}), ink);       // the apex
    EXPECT_EQ(Pixel({v.X - 10, v.Y + 6}), ink);   // the base's corners
    EXPECT_EQ(Pixel({v.X + 10, v.Y + 6}), ink);
    EXPECT_EQ(Pixel({v.X, v.Y + 6}), ink);        // the base
    EXPECT_EQ(Pixel(v), sky);                     // an outline

    const TMapPoint g = Place(6, 80);
    const int r = skymap::GalaxyClusterRadius(90);  // 90' at 2000 pixels per 90 degrees: 17
    ASSERT_EQ(r, 17);
    for (const TMapPoint& corner : skymap::Octagon(g, r)) EXPECT_EQ(Pixel(corner), ink);
    EXPECT_EQ(Pixel(g), sky);

    const TMapPoint c = Place(14, 80);
    EXPECT_EQ(Pixel({c.X, c.Y - 8}), ink);
    EXPECT_EQ(Pixel({c.X - 5, c.Y + 6}), ink);
    EXPECT_EQ(Pixel({c.X, c.Y + 6}), ink);  // the lower side
    EXPECT_EQ(Pixel(c), sky);

    const TMapPoint p = Place(10, 80);
    EXPECT_EQ(Pixel(p), ink);
    EXPECT_EQ(Pixel({p.X, p.Y - 11}), ink);
    EXPECT_EQ(Pixel({p.X - 5, p.Y + 3}), ink);  // on the lower left spoke
    EXPECT_EQ(Pixel({p.X, p.Y + 6}), sky);      // between the lower spokes

    const TMapPoint d = Place(18, 80);
    EXPECT_EQ(Pixel({d.X - 8, d.Y - 8}), ink);
    EXPECT_EQ(Pixel({d.X + 8, d.Y + 8}), ink);
    EXPECT_EQ(Pixel(d), sky);

    // In day mode each layer takes its own colour-table entry.
    DisplayMode = 2;
    AlwaysNightSky = 1;
    window.Button1Click();
    EXPECT_EQ(Pixel({v.X, v.Y - 12}), ColourTable[5]);
    EXPECT_EQ(Pixel({d.X - 8, d.Y - 8}), ColourTable[6]);
    EXPECT_EQ(Pixel({p.X, p.Y - 11}), ColourTable[14]);
    EXPECT_EQ(Pixel({c.X, c.Y - 8}), ColourTable[12]);
}

TEST_F(CatalogueDraw, EclipticThroughTheSun) {
    CurrentJD = 2460542.95;  // 2024-08-20 10:48 UT: the Sun high in the south
    ShowEcliptic = 1;
    DisplayMode = 2;  // the ecliptic's day pen, 0x00DDDD, stands out
    window.Button1Click();
    Place(PlanetRA[9], PlanetDec[9]);
    Look(ObjectAltitude, ObjectAzimuth, 2000);  // look at the Sun
    window.Button1Click();
    const TMapPoint s = Place(PlanetRA[9], PlanetDec[9]);
    ASSERT_TRUE(s.X > 50 && s.X < 750 && s.Y > 50 && s.Y < 550);
    // The line crosses a circle about the Sun at two opposite points.
    const int R = 40;
    std::vector<std::pair<double, double>> hits;
    for (int k = 0; k < 1440; ++k) {
        const double a = k * M_PI / 720;
        const TMapPoint q{s.X + static_cast<int>(std::lround(R * std::cos(a))), s.Y + static_cast<int>(std::lround(R * std::sin(a)))};
        if (Pixel(q) == 0x00DDDD) hits.push_back({static_cast<double>(q.X), static_cast<double>(q.Y)});
    }
    ASSERT_FALSE(hits.empty());
    // Split the hits into the two crossings by their side of the Sun.
    const auto first = hits.front();
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int n1 = 0, n2 = 0;
    for (const auto& h : hits) {
        if ((h.first - s.X) * (first.first - s.X) + (h.second - s.Y) * (first.second - s.Y) > 0) {
            x1 += h.first, y1 += h.second, ++n1;
        } else {
            x2 += h.first, y2 += h.second, ++n2;
        }
    }
    ASSERT_GT(n1, 0);
    ASSERT_GT(n2, 0);
    EXPECT_NEAR((x1 / n1 + x2 / n2) / 2, s.X, 2.0);
    EXPECT_NEAR((y1 / n1 + y2 / n2) / 2, s.Y, 2.0);
}

}  // namespace
