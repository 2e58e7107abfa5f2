// The apparent places of the bodies and of bright stars against an independent reference
// (tests/core_sky/fixtures): altitude without refraction and azimuth within one arc minute
// at every instant and site, with the largest errors per body printed.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "core/apparent_places.h"
#include "core/sky_frame.h"

namespace {

struct TRow {
    std::string Instant, Site;
    double JD = 0, Latitude = 0, Longitude = 0;
    int Slot = 0;
    double Altitude = 0, Azimuth = 0, Refracted = 0;
};

std::vector<TRow> ReadReference() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/core_sky/fixtures/sky_reference.txt");
    std::vector<TRow> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        TRow r;
        s >> r.Instant >> r.JD >> r.Site >> r.Latitude >> r.Longitude >> r.Slot >> r.Altitude >> r.Azimuth >>
            r.Refracted;
        rows.push_back(r);
    }
    return rows;
}

// Catalogue places of the stars of the reference (hours, degrees), slots 11 to 16.
const std::map<int, std::pair<double, double>> kStars = {
    {11, {2.530301028, 89.264109444}}, {12, {6.752476944, -16.716116667}}, {13, {18.615649008, 38.783688956}},
    {14, {6.399197222, -52.695661111}}, {15, {5.919529167, 7.407063889}}, {16, {12.443311111, -63.099091667}}};

const char* SlotName(int slot) {
    static const char* names[] = {"Sun",    "Mercury", "Venus", "-",       "Mars",    "Jupiter",
                                  "Saturn", "Uranus",  "Neptune", "Pluto", "Moon",    "Polaris",
                                  "Sirius", "Vega",    "Canopus", "Betelgeuse", "Acrux"};
    return names[slot];
}

double AzimuthDifference(double a, double b) {
    double d = std::fmod(a - b + 540.0, 360.0) - 180.0;
    return d;
}

TEST(SkyReference, EveryBodyAndStarWithinOneArcminuteOverThreeCenturies) {
    const std::vector<TRow> rows = ReadReference();
    ASSERT_GE(rows.size(), 3000u);
    std::map<int, double> worstAlt, worstAz;
    std::map<std::string, sky::TEarthState> earth;
    for (const TRow& r : rows) {
        const sky::TSkyFrame frame(sky::TInstant::FromUT(r.JD), {r.Latitude, r.Longitude, 0});
        auto e = earth.find(r.Instant);
        if (e == earth.end()) e = earth.emplace(r.Instant, sky::EarthStateAt(frame.Instant().TT)).first;
        // The places the map passes to the frame: catalogue places of the stars, astrometric
        // places of the bodies; the frame adds the aberration.
        sky::TVec3 direction;
        if (r.Slot >= 11) {
            const auto [ra, dec] = kStars.at(r.Slot);
            direction = sky::UnitFromRaDec(ra, dec);
        } else {
            direction = sky::ApparentPlace(r.Slot, frame, e->second).Astrometric;
        }
        const sky::THorizontal h = frame.Horizontal(direction, false);
        const double dAlt = std::fabs(h.Altitude - r.Altitude) * 60.0;
        // Azimuth error as an angle on the sky, which is what the map shows.
        const double dAz = std::fabs(AzimuthDifference(h.Azimuth, r.Azimuth)) * 60.0 *
                           std::cos(r.Altitude * sky::DegreesToRadians);
        worstAlt[r.Slot] = std::max(worstAlt[r.Slot], dAlt);
        worstAz[r.Slot] = std::max(worstAz[r.Slot], dAz);
        EXPECT_LT(dAlt, 1.0) << r.Instant << " " << r.Site << " " << SlotName(r.Slot);
        EXPECT_LT(dAz, 1.0) << r.Instant << " " << r.Site << " " << SlotName(r.Slot);
    }
    for (const auto& [slot, alt] : worstAlt)
        std::printf("%-11s largest error: altitude %.3f', azimuth %.3f'\n", SlotName(slot), alt, worstAz[slot]);
}

}  // namespace
