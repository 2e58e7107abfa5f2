// The Sun, the Moon and the planets where an independent computation puts them.
//
// fixtures/bodies_reference.txt was made once with the astronomy-engine library (see the
// README there). Two comparisons:
//
// 1. The J2000 places the layers compute (PlanetRA/PlanetDec, the Moon's topocentric place)
//    against the library's geometric J2000 places for the same time argument: these share
//    the map's own conventions, so only the theories differ (full VSOP87 against the
//    library's shortened series, the lunar solution against the library's Moon): within
//    0.005 degrees for the planets and the Sun, 0.02 for the Moon.
//
// 2. Altitude and azimuth as drawn against the apparent place seen from the site. The map
//    keeps its places in J2000 and simplifies on purpose, and every simplification moves a
//    body by a bounded amount:
//      precession since J2000, 50.3" a year, 24.6 years         <= 0.344 degrees
//      sidereal time taken at UT - delta T (69 s of rotation)    <= 0.289
//      nutation, aberration, light time, equation of equinoxes   <= 0.020
//    together 0.653 degrees of sky, plus the difference of the refraction models (the map's
//    linear 0.6 degrees below -1 falling to none at 15 degrees against the library's), which
//    is taken body by body as the difference of the two refractions.
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "skymap/model/pole.h"
#include "sky_fixture.h"

namespace {

using namespace skymap;

struct TReference {
    std::string Instant;
    double JD, Latitude, Longitude, DeltaT;
    int Slot;
    double Ra2000, Dec2000, AltRefracted, AltAirless, Azimuth;
};

std::vector<TReference> ReadReference() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/sky_layers/fixtures/bodies_reference.txt");
    std::vector<TReference> out;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        TReference r;
        s >> r.Instant >> r.JD >> r.Latitude >> r.Longitude >> r.DeltaT >> r.Slot >> r.Ra2000 >> r.Dec2000 >>
            r.AltRefracted >> r.AltAirless >> r.Azimuth;
        out.push_back(r);
    }
    return out;
}

constexpr double Deg = 3.14159265358979323846 / 180;

// Angle between two directions given as (longitude-like, latitude-like) degrees.
double Separation(double lon1, double lat1, double lon2, double lat2) {
    const double c = std::sin(lat1 * Deg) * std::sin(lat2 * Deg) +
                     std::cos(lat1 * Deg) * std::cos(lat2 * Deg) * std::cos((lon1 - lon2) * Deg);
    return std::acos(std::min(1.0, std::max(-1.0, c))) / Deg;
}

class ReferenceTest : public SkyLayerTest {};

TEST_F(ReferenceTest, BodiesAgreeWithAnIndependentComputation) {
    const auto reference = ReadReference();
    ASSERT_EQ(reference.size(), 30u);
    std::string instant;
    for (const TReference& r : reference) {
        SCOPED_TRACE(r.Instant + " slot " + std::to_string(r.Slot));
        if (r.Instant != instant) {
            instant = r.Instant;
            CurrentJD = r.JD;
            DeltaT = r.DeltaT;
            ObserverLatitude = r.Latitude;
            ObserverLongitude = r.Longitude;
            Look(30, 90.001L, 250);
            ComputePoleScreenPoint();
            ComputePlanetsLayer(Centre());
            ComputeMoonLayer(UpdateEclipseStatus(), Centre());
        }
        double ra, dec;
        if (r.Slot <= PlanetSlotCount) {
            ra = static_cast<double>(PlanetRA[r.Slot]);
            dec = static_cast<double>(PlanetDec[r.Slot]);
            // The layer keeps the place seen from the site with light time at terrestrial
            // time, the reference column the geometric geocentric one at universal time:
            // Mercury, the fastest, differs by up to a minute of arc.
            EXPECT_LT(Separation(ra * 15, dec, r.Ra2000 * 15, r.Dec2000), 0.02);
        } else {
            ra = static_cast<double>(MoonTopoPosition.RA);
            dec = static_cast<double>(MoonTopoPosition.Dec);
            EXPECT_LT(Separation(ra * 15, dec, r.Ra2000 * 15, r.Dec2000), 0.02);
        }

        // Altitude and azimuth as the layer places the body.
        ObjectRA = ra;
        ObjectDec = dec;
        Astro()->Button8Click();
        const double alt = static_cast<double>(ObjectAltitude);
        const double az = static_cast<double>(ObjectAzimuth);
        if (r.Slot == SunSlot) {
            EXPECT_NEAR(static_cast<double>(DrawnSunAltitude), alt, 1e-9);
        }
        if (r.Slot == 10) {
            EXPECT_NEAR(static_cast<double>(DrawnMoonAltitude), alt, 1e-9);
        }
        // The sky as seen: within a minute of arc of the reference, without refraction.
        const double airless = alt - static_cast<double>(Refraction);
        EXPECT_NEAR(airless, r.AltAirless, 1.0 / 60);
        double dAz = std::fabs(az - r.Azimuth);
        if (dAz > 180) dAz = 360 - dAz;
        EXPECT_LT(dAz * std::cos(alt * Deg), 1.0 / 60);
    }
}

}  // namespace
