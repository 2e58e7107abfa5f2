// The Sun and planets layer: discs, elongations, the map rectangle, the turned map, the
// Sun-only path and the information line.
#include <cmath>

#include "core/galilean.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "state/control_visibility.h"
#include "skymap/model/planets.h"
#include "vcl/runtime/numtext.h"
#include "sky_fixture.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"

namespace {

using namespace skymap;

class PlanetsTest : public SkyLayerTest {};

TEST_F(PlanetsTest, ElongationIsFoldedIntoPlusMinus180) {
    const struct {
        long double in, out;
    } cases[] = {{200, -160}, {-200, 160}, {180, 180}, {-180, -180}, {0, 0},     {359, -1},
                 {-359, 1},   {360, 0},    {-360, 0},  {45.5, 45.5}, {540, 180}, {-719, 1}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(static_cast<double>(FoldElongation(c.in)), static_cast<double>(c.out)) << c.in;
}

TEST_F(PlanetsTest, FarAndSmallBodiesKeepTheirMinimumDisc) {
    // A body at 1000 AU is a speck at the widest view: every disc is the body's minimum.
    const struct {
        const char* name;
        int32_t min;
    } minima[] = {{"Pluto", 2}, {"Neptune", 3}, {"Mercury", 4}, {"Uranus", 4}, {"Mars", 6},
                  {"Saturn", 8}, {"Jupiter", 9}, {"Venus", 10},  {"Sun", 16}};
    for (const auto& m : minima)
        for (const TPlanetBody& b : PlanetBodies)
            if (std::string(b.Name) == m.name) {
                EXPECT_EQ(PlanetDiscRadius(b, ApparentHalfAngle(b.RadiusKm, 1000), 250), m.min) << m.name;
                EXPECT_EQ(b.MinDiscRadius, m.min);
            }
    // Close up the true size wins; the Sun is drawn a quarter larger than true.
    const long double sunHalf = ApparentHalfAngle(SunBody().RadiusKm, 1.0L);
    EXPECT_EQ(PlanetDiscRadius(SunBody(), sunHalf, 20000), vcl::Round(sunHalf * 25000 * 180 / (PiConst * 90)));
    EXPECT_GT(PlanetDiscRadius(SunBody(), sunHalf, 20000), 16);
}

TEST_F(PlanetsTest, SunTintNearTheHorizonInDayMode) {
    const struct {
        double alt;
        int32_t colour;
    } cases[] = {{-0.1, 0x20EEEE}, {0, 0x7070EF},   {0.49, 0x7070EF}, {0.5, 0x9090EF},
                 {0.99, 0x9090EF}, {1, 0x90A0EF},  {1.99, 0x90A0EF}, {2, 0x20EEEE}};
    for (const auto& c : cases) EXPECT_EQ(SunDayColour(c.alt), c.colour) << c.alt;
}

TEST_F(PlanetsTest, MapRectangleEdgesAreInside) {
    MapClipRect = {0, 0, 1000, 800};
    EXPECT_TRUE(InsideClipRect({0, 0}));
    EXPECT_TRUE(InsideClipRect({1000, 800}));
    EXPECT_FALSE(InsideClipRect({1001, 400}));
    EXPECT_FALSE(InsideClipRect({500, -1}));
    EXPECT_FALSE(InsideClipRect({-1, 400}));
    EXPECT_FALSE(InsideClipRect({500, 801}));
}

TEST_F(PlanetsTest, SaturnRingFollowsTheTilt) {
    EXPECT_EQ(SaturnRingRect({100, 200}, 8, 0), (TRingRect{86, 200, 114, 200}));
    // 1.8 * 10 = 18; 18 * sin 30 degrees = 9.
    EXPECT_EQ(SaturnRingRect({100, 200}, 10, 30), (TRingRect{82, 191, 118, 209}));
}

TEST_F(PlanetsTest, InformationTextOfAPlanetAndOfTheSun) {
    const TPlanetBody& mars = PlanetBodies[0];
    EXPECT_EQ(PlanetInfoText(mars, 1, 12.5L, -10.25L, 9.35, -160),
              " Mars:  odległość = 149597871 km      alpha =  12 30 00,00     delta = -10 15 00,00"
              "     diam. = 9,35\"     elong. = -160º");
    // The name and the distance word are the ones the language switch last set.
    const std::string sun = BodyNames[10], word = DistanceText;
    BodyNames[10] = "Sun";
    DistanceText = "distance = ";
    EXPECT_EQ(PlanetInfoText(SunBody(), 1, 6, 23.5L, 32.02, 0),
              " Sun:  distance = 149597871 km      alpha =   6 00 00,00     delta =  23 30 00,00"
              "     diam. = 32,02`");
    BodyNames[10] = sun;
    DistanceText = word;
}

TEST_F(PlanetsTest, LayerFillsTheSlotsMarkersAndInformation) {
    InfoMode = 1;
    Look(30, 90.001L, 250);
    const auto items = ComputePlanetsLayer(Centre());
    // 2024-08-20 02:30 UT from Warsaw: Mars, Jupiter, Saturn, Uranus and Neptune are up.
    for (int slot = 1; slot <= 9; ++slot) EXPECT_GT(PlanetDistance[slot], 0) << slot;
    EXPECT_NEAR(static_cast<double>(PlanetDistance[SunSlot]), 1.0115, 0.001);
    for (const TPlanetBody& b : PlanetBodies) {
        // Each marker is shown exactly when the body is above the horizon.
        ObjectRA = PlanetRA[b.Slot];
        ObjectDec = PlanetDec[b.Slot];
        Astro()->Button8Click();
        EXPECT_EQ(controls::IsVisible(b.MarkerLabel), ObjectAltitude > 0) << b.Name;
    }
    EXPECT_LT(DrawnSunAltitude, 0);
    EXPECT_EQ(items.size(), InfoLines26.size());
    for (const TBodyItem& item : items) {
        EXPECT_GE(item.R, item.Body->MinDiscRadius);
        EXPECT_EQ(item.NameAt.X, item.P.X - item.Body->NameOffset);
        EXPECT_EQ(item.NameAt.Y, item.P.Y - item.R - 16);
        EXPECT_EQ(item.Ring, item.Body == &SaturnBody());
    }
    // Saturn keeps its ecliptic place for the ring tilt of the next redraw.
    EXPECT_NEAR(static_cast<double>(SaturnRingInput.Longitude), -13, 3);  // -180..180 as Wsp gives it
}

TEST_F(PlanetsTest, TurnedMapMirrorsDiscsAndNames) {
    Look(30, 90.001L, 250);
    const auto straight = ComputePlanetsLayer(Centre());
    UpsideDownMap = 1;
    const auto turned = ComputePlanetsLayer(Centre());
    ASSERT_FALSE(straight.empty());
    for (const TBodyItem& a : straight)
        for (const TBodyItem& b : turned)
            if (a.Body == b.Body) {
                EXPECT_EQ(b.P, TurnedPoint(a.P));
                EXPECT_EQ(b.NameAt.Y, b.P.Y - b.R - 16);  // the name stays above the disc
            }
}

TEST_F(PlanetsTest, SunOnlyPathUpdatesOnlyTheSunsSlot) {
    for (int slot = 1; slot <= 8; ++slot) PlanetRA[slot] = -1;
    SunRA = 99;
    DrawnSunAzimuth = 77;
    ComputeSunOnly();
    for (int slot = 1; slot <= 8; ++slot) EXPECT_EQ(PlanetRA[slot], -1);
    EXPECT_NEAR(static_cast<double>(PlanetRA[SunSlot]), 9.9627, 0.001);
    EXPECT_EQ(SunRA, 99);
    EXPECT_EQ(DrawnSunAzimuth, 77);
    EXPECT_LT(DrawnSunAltitude, 0);
}

TEST_F(PlanetsTest, NearPickListsOnlyWithinTheBox) {
    InfoMode = 2;
    InfoBoxSize = 10;
    AddInfo({100, 100}, {110, 100}, "edge");   // exactly the box size away: left out
    AddInfo({100, 100}, {109, 91}, "inside");
    EXPECT_EQ(InfoLines3, (std::vector<std::string>{"inside"}));
    InfoMode = 1;
    AddInfo({0, 0}, {7, 1234}, "x");
    EXPECT_EQ(InfoLines26.back(), "0007  1234  x");
}

}  // namespace
