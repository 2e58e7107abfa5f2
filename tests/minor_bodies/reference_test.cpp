// Asteroid and comet places against an independent reference (fixtures/README.md): the
// program's positions from the same elements, seen from the Earth's centre.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "core/apparent_places.h"
#include "core/minor_body_places.h"
#include "core/orbit_files.h"
#include "vcl/runtime/textfile.h"

namespace {

const std::string Fixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/minor_bodies/fixtures/";

// One expected place: JD is a UT instant, Ra and Dec are both in degrees, and Name holds the
// beginning of the body's name as the orbit files give it.
struct TReference {
    std::string Name;
    double JD, Ra, Dec, Magnitude;
};

std::vector<TReference> ReadReference() {
    std::vector<TReference> rows;
    std::ifstream in(Fixtures + "reference.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::stringstream s(line);
        TReference r;
        std::string field;
        std::getline(s, r.Name, '|');
        std::getline(s, field, '|');
        // std::stod throws on an empty or non-numeric field, so a damaged row stops the test
        // instead of being compared as zero.
        r.JD = std::stod(field);
        std::getline(s, field, '|');
        r.Ra = std::stod(field);
        std::getline(s, field, '|');
        r.Dec = std::stod(field);
        std::getline(s, field, '|');
        r.Magnitude = std::stod(field);
        rows.push_back(r);
    }
    return rows;
}

// Unlike ReadReference, this keeps blank lines and comment lines, so any such line would reach the
// orbit parsers and count towards the four expected bodies.
std::vector<std::string> Lines(const char* file) {
    std::vector<std::string> lines;
    std::ifstream in(Fixtures + file);
    std::string line;
    while (std::getline(in, line)) {
        // std::getline removes just the line feed; a file with CRLF endings would otherwise leave
        // a carriage return at the end of the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// Takes degrees and divides right ascension by 15 because UnitFromRaDec wants hours. The angle
// comes from atan2 of the cross and dot products, which stays accurate for separations of
// arcseconds, where the arc cosine of a value near 1 loses digits.
double SeparationArcsec(double ra1, double dec1, double ra2, double dec2) {
    const sky::TVec3 a = sky::UnitFromRaDec(ra1 / 15, dec1), b = sky::UnitFromRaDec(ra2 / 15, dec2);
    const sky::TVec3 c{a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
    return std::atan2(sky::Length(c), sky::Dot(a, b)) * 206264.806;
}

// The fixture's instants are UT while the Earth's position is asked for in TT, so the conversion
// has to come first.
sky::TObserverState Geocentre(double jdUT) {
    const sky::TInstant t = sky::TInstant::FromUT(jdUT);
    return sky::GeocentreOf(t.TT, sky::EarthStateAt(t.TT).Position);
}

// Every body of the fixture at its two instants: within 0.01 degree (36") and 0.05 mag.
TEST(MinorBodyReference, PlacesAndMagnitudesAgreeWithTheIndependentLibrary) {
    std::vector<TMinorBodyElements> asteroids;
    for (const std::string& line : Lines("asteroids.txt")) {
        TMinorBodyElements a;
        ASSERT_TRUE(orbits::ParseAsteroidLine(line, a)) << line;
        asteroids.push_back(a);
    }
    std::vector<TCometElements> comets;
    for (const std::string& line : Lines("comets.txt")) comets.push_back(orbits::ParseCometLine(line));
    ASSERT_EQ(asteroids.size(), 4u);
    ASSERT_EQ(comets.size(), 4u);

    const std::vector<TReference> rows = ReadReference();
    // A fixture that cannot be opened gives an empty vector; without this count the loop below
    // would pass having compared nothing.
    ASSERT_EQ(rows.size(), 20u);
    double worst = 0;
    std::string report;
    for (const TReference& r : rows) {
        sky::TMinorBodyPlace p;
        bool found = false;
        // Bodies are matched by prefix, since the parsed names can be longer than the fixture's
        // (comet names are padded with blanks). If several match, the last one wins, so the
        // fixture's names must be distinctive.
        for (const TMinorBodyElements& a : asteroids)
            if (a.Name.rfind(r.Name, 0) == 0) p = sky::AsteroidPlace(a, Geocentre(r.JD)), found = true;
        for (const TCometElements& c : comets)
            if (c.Name.rfind(r.Name, 0) == 0) p = sky::CometPlace(c, Geocentre(r.JD)), found = true;
        ASSERT_TRUE(found) << r.Name;
        ASSERT_TRUE(p.Positioned) << r.Name << " at " << r.JD;
        const double error = SeparationArcsec(p.RaHours * 15, p.DecDegrees, r.Ra, r.Dec);
        worst = std::max(worst, error);
        report += r.Name + " " + std::to_string(r.JD) + ": " + std::to_string(error) + "\" " +
                  std::to_string(p.Magnitude - r.Magnitude) + " mag\n";
        // These checks do not stop the loop, so one bad body still leaves the others measured and
        // listed in the printed report.
        EXPECT_LT(error, 36.0) << r.Name << " at " << r.JD;
        EXPECT_NEAR(p.Magnitude, r.Magnitude, 0.05) << r.Name << " at " << r.JD;
    }
    RecordProperty("worst_arcsec", std::to_string(worst));
    std::printf("%sworst %.2f arcsec\n", report.c_str(), worst);
}

}  // namespace
