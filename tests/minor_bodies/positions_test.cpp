// The asteroid and comet position steps: the comet line's fields and branches, the light
// time, the steps' globals and what a comet without a position leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/apparent_places.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/minor_body_places.h"
#include "core/orbits.h"
#include "tests/minor_bodies/ceres.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "objects/model/objects_commands.h"
#include "state/minor_bodies.h"
#include "shell/model/startup_loader.h"
#include "state/text_catalogues.h"
#include "core/orbit_files.h"

namespace {

// A comet line in the one-line layout from its fields.
std::string CometLine(const std::string& date, double q, double e, double w, double node, double i, double h,
                      double k, const std::string& name) {
    char buf[256];
    std::snprintf(buf, sizeof buf, "    C         %-15s %9.6f  %8.6f  %8.4f  %8.4f  %8.4f  20220824  %4.1f %4.1f  %s",
                  date.c_str(), q, e, w, node, i, h, k, name.c_str());
    return buf;
}

const std::string Encke = CometLine("2023 10 21.9963", 0.337456, 0.847971, 187.0986, 334.2307, 11.4366, 11.5, 6.0, "2P/Encke");

TEST(CometLine, FieldsPerihelionTimeAndName) {
    const TCometElements c = orbits::ParseCometLine(Encke);
    EXPECT_EQ(c.Errors, 0);
    EXPECT_DOUBLE_EQ(c.PerihelionDistance, 0.337456);
    EXPECT_DOUBLE_EQ(c.K, 6.0);
    EXPECT_NEAR(c.Inclination, 11.4366 * M_PI / 180, 1e-15);
    // 21.9963 days: 23 h 54 min 40 s (40.32 s truncated).
    EXPECT_NEAR(static_cast<double>(c.PerihelionJD), static_cast<double>(CalendarToJD(2023, 10, 21, 23, 54, 40)), 1e-9);
    EXPECT_EQ(c.Name, "2P/Encke" + std::string(42, ' '));

    const std::string longName(60, 'x');
    EXPECT_EQ(orbits::ParseCometLine(CometLine("2023 10 21.9963", 1, 0.5, 1, 1, 1, 1, 4, longName)).Name,
              std::string(50, 'x'));
    const struct {
        const char* what;
        std::string line;
    } bad[] = {
        {"a blank after the month", Encke.substr(0, 19) + "1 " + Encke.substr(21)},
        {"a letter in q", Encke.substr(0, 31) + "x" + Encke.substr(32)},
        {"no H", Encke.substr(0, 91) + "    " + Encke.substr(95)},
        {"a decimal comma in e", Encke.substr(0, 42) + "0,847971" + Encke.substr(50)},
        {"a line cut after the elements", Encke.substr(0, 80)},
    };
    for (const auto& b : bad) {
        const TCometElements c2 = orbits::ParseCometLine(b.line);
        EXPECT_GT(c2.Errors, 0) << b.what;
        EXPECT_EQ(c2.Name.size(), 50u) << b.what;
    }
}

TEST(CometPlace, EccentricityPointNinetyNineIsTheNearParabolicBranch) {
    const struct {
        double e;
        sky::TCometOrbit orbit;
    } cases[] = {{0.99, sky::TCometOrbit::NearParabolic}, {0.98999, sky::TCometOrbit::Elliptic},
                 {1.0, sky::TCometOrbit::NearParabolic},  {3.4, sky::TCometOrbit::NearParabolic},
                 {0.0, sky::TCometOrbit::None},           {-0.1, sky::TCometOrbit::None}};
    const long double w = 1.1L, node = 0.3L, inc = 0.5L, q = 0.8L, dt = 40.0L;
    for (const auto& k : cases) {
        TCometElements c;
        c.PerihelionDistance = static_cast<double>(q);
        c.Eccentricity = k.e;
        c.ArgPerihelion = static_cast<double>(w), c.Node = static_cast<double>(node), c.Inclination = static_cast<double>(inc);
        c.PerihelionJD = 2460000.5L;
        EXPECT_EQ(sky::CometOrbitOf(c), k.orbit) << k.e;
        sky::TVec3 got;
        const bool placed = sky::CometHeliocentric(c, static_cast<double>(c.PerihelionJD + dt), got);
        EXPECT_EQ(placed, k.orbit != sky::TCometOrbit::None) << k.e;
        if (k.orbit != sky::TCometOrbit::NearParabolic) continue;
        long double x, y, z;
        // A strongly hyperbolic orbit is beyond the series even here: the hyperbola's own
        // Kepler equation places it.
        if (!NearParabolicPosition(x, y, z, q, k.e, dt, w, node, inc)) {
            ASSERT_TRUE(k.e > 1 && HyperbolicPosition(x, y, z, q, k.e, dt, w, node, inc)) << k.e;
        }
        EXPECT_NEAR(got[0], static_cast<double>(x), 1e-15) << k.e;
        EXPECT_NEAR(got[2], static_cast<double>(z), 1e-15) << k.e;
    }
    // Either side of 0.99 the two methods agree on the same comet (within 1,500 km: the
    // ellipse takes its mean motion from the sidereal year, the series from Gauss's constant).
    TCometElements a, b;
    for (TCometElements* c : {&a, &b}) {
        c->PerihelionDistance = 0.8, c->ArgPerihelion = 1.1, c->Node = 0.3, c->Inclination = 0.5;
        c->PerihelionJD = 2460000.5L;
    }
    a.Eccentricity = 0.98999999, b.Eccentricity = 0.99;
    sky::TVec3 pa, pb;
    ASSERT_TRUE(sky::CometHeliocentric(a, 2460040.5, pa));
    ASSERT_TRUE(sky::CometHeliocentric(b, 2460040.5, pb));
    EXPECT_NEAR(pa[0], pb[0], 1e-5);
    EXPECT_NEAR(pa[1], pb[1], 1e-5);
}

TEST(CometPlace, LightTimeTakesTheCometBack499SecondsPerAU) {
    const TCometElements c = orbits::ParseCometLine(Encke);
    const double tt = 2460229.5;
    const sky::TObserverState observer = sky::GeocentreOf(tt, sky::EarthStateAt(tt).Position);
    const sky::TMinorBodyPlace p = sky::CometPlace(c, observer);
    ASSERT_TRUE(p.Positioned);
    // Where the comet was Delta x 499 s before, seen from where the observer is now.
    sky::TVec3 now, then;
    ASSERT_TRUE(sky::CometHeliocentric(c, tt, now));
    const sky::TVec3 e0 = sky::EquatorialFromOrbitEcliptic(now);
    const double first = sky::Length({e0[0] - observer.Position[0], e0[1] - observer.Position[1], e0[2] - observer.Position[2]});
    ASSERT_TRUE(sky::CometHeliocentric(c, tt - first * 499.004784 / 86400, then));
    const sky::TVec3 e1 = sky::EquatorialFromOrbitEcliptic(then);
    const sky::TVec3 d = sky::Normalised({e1[0] - observer.Position[0], e1[1] - observer.Position[1], e1[2] - observer.Position[2]});
    EXPECT_NEAR(sky::Dot(d, p.Astrometric), 1.0, 1e-15);
    // and not where it is now.
    const sky::TVec3 geometric = sky::Normalised({e0[0] - observer.Position[0], e0[1] - observer.Position[1], e0[2] - observer.Position[2]});
    EXPECT_GT(std::acos(std::min(1.0, sky::Dot(geometric, p.Astrometric))) * 206264.8, 1.0);
    EXPECT_NEAR(p.Magnitude, 11.5 + 5 * std::log10(p.Distance) + 15 * std::log10(p.SunDistance), 1e-12);
}

// The globals of the two steps, through the objects' part as every caller reaches them.
class PositionSteps : public ::testing::Test {
protected:
    void SetUp() override {
        SetPiConstAndObliquity();
        ObserverLatitude = 52.2297L;
        ObserverLongitude = 21.0122L;
        CurrentJD = 2460229.5;
        MinorBodyElements.assign(1, TMinorBodyElements{});
        MinorBodyElements.push_back(Ceres());
        AsteroidCount = 1;
        AsteroidFileLoaded = 1;
        CometLines = {"", Encke, "broken line", CometLine("2023 10 21.9963", 0.9, 0.0, 1, 1, 1, 5, 4, "round")};
        CometCount = 3;
    }
    void TearDown() override {
        MinorBodyElements.assign(1, TMinorBodyElements{});
        AsteroidCount = 0;
        CometLines = {""};
        CometCount = 0;
    }
    TCelvoObjectCommands steps;
};

TEST_F(PositionSteps, TheAsteroidStepPlacesTheRecordItIsGiven) {
    MinorBodyIndex = 1;
    steps.Button61Click();
    // Ceres at this instant by PyEphem from the same elements (fixtures/reference.txt): the
    // place seen from Warsaw differs from the geocentric one by a few arcseconds at most.
    const double ra = 219.6477889, dec = -11.0903277, magnitude = 8.850;
    const double toRad = 3.14159265358979323846 / 180;
    const double cosSeparation =
        std::sin(AsteroidPosition.Dec * toRad) * std::sin(dec * toRad) +
        std::cos(AsteroidPosition.Dec * toRad) * std::cos(dec * toRad) * std::cos((AsteroidPosition.RA * 15 - ra) * toRad);
    EXPECT_LT(std::acos(std::min(1.0, cosSeparation)) / toRad * 3600, 36.0);
    EXPECT_NEAR(AsteroidPosition.Magnitude, magnitude, 0.05);
    EXPECT_EQ(CurrentAsteroidName.substr(0, 9), "(1) Ceres");

    // The step again gives the same place: nothing it reads is left changed by it.
    const TMinorBodyPosition first = AsteroidPosition;
    steps.Button61Click();
    EXPECT_EQ(AsteroidPosition.RA, first.RA);
    EXPECT_EQ(AsteroidPosition.Dec, first.Dec);

    // A record the table does not hold changes nothing.
    const TMinorBodyPosition before = AsteroidPosition;
    for (const int32_t n : {0, 2, -1}) {
        MinorBodyIndex = n;
        steps.Button61Click();
        EXPECT_EQ(AsteroidPosition.RA, before.RA);
    }
}

TEST_F(PositionSteps, ACometWithoutAPositionSaysSoAndKeepsNoOtherCometsPlace) {
    MinorBodyIndex = 1;
    ASSERT_TRUE(steps.Button71Click());
    EXPECT_EQ(CometPositioned, 1);
    EXPECT_EQ(CometParseErrors, 0);
    EXPECT_EQ(MinorBodyNameText.substr(0, 8), "2P/Encke");
    const TMinorBodyPosition encke = CometPosition;
    EXPECT_NEAR(SunGeoVector.Distance, 0.9977, 0.001);  // the Earth in mid-October

    MinorBodyIndex = 2;  // does not convert
    EXPECT_FALSE(steps.Button71Click());
    EXPECT_GT(CometParseErrors, 0);
    EXPECT_EQ(CometPositioned, 0);
    MinorBodyIndex = 3;  // converts, but e = 0 has no orbit here
    EXPECT_FALSE(steps.Button71Click());
    EXPECT_EQ(CometParseErrors, 0);
    EXPECT_EQ(CometPositioned, 0);
    EXPECT_EQ(CometPosition.RA, encke.RA);  // untouched, and flagged as not this comet's
    MinorBodyIndex = 4;
    EXPECT_FALSE(steps.Button71Click());
}

TEST(CometPlace, WhereTheSeriesDoesNotSettleTheConicPlacesTheComet) {
    for (const double e : {0.99, 1.2, 3.4}) {
        const TCometElements c = orbits::ParseCometLine(CometLine("2000 01 01.0", 0.5, e, 10, 20, 30, 5, 4, "far"));
        const long double dt = 40000;
        long double x, y, z;
        ASSERT_FALSE(NearParabolicPosition(x, y, z, 0.5L, e, dt, c.ArgPerihelion, c.Node, c.Inclination)) << e;
        sky::TVec3 p;
        ASSERT_TRUE(sky::CometHeliocentric(c, static_cast<double>(c.PerihelionJD + dt), p)) << e;
        // On the conic: r = q (1 + e) / (1 + e cos v), far out.
        EXPECT_GT(sky::Length(p), 10) << e;
    }
    // A perihelion distance of 0 places nothing, by any method.
    const TCometElements zero = orbits::ParseCometLine(CometLine("2000 01 01.0", 0.0, 1.2, 10, 20, 30, 5, 4, "q0"));
    ASSERT_EQ(zero.Errors, 0);
    const double tt = static_cast<double>(zero.PerihelionJD) + 100;
    EXPECT_FALSE(sky::CometPlace(zero, sky::GeocentreOf(tt, sky::EarthStateAt(tt).Position)).Positioned);
}

}  // namespace
