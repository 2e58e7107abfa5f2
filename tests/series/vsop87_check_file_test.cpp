// All the VSOP87 version A positions of the theory's own check file: eight planets at ten
// dates each, from JD 2451545.0 back to JD 2122820.0 (T down to -0.9), x, y and z to ten
// decimals.
//
// The fixture vsop87.chk is the check file of the VSOP87 distribution (CDS catalogue
// VI/81), copied byte for byte by tools/vsop87/generate_vsop87a.py.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "series/vsop.h"

namespace {

using TRoutine = void (*)(long double&, long double);

struct TPlanet {
    TRoutine X, Y, Z;
};

const std::map<std::string, TPlanet>& Planets() {
    static const std::map<std::string, TPlanet> planets = {
        {"MERCURY", {VsopMercuryX, VsopMercuryY, VsopMercuryZ}},
        {"VENUS", {VsopVenusX, VsopVenusY, VsopVenusZ}},
        {"EARTH", {VsopEarthX, VsopEarthY, VsopEarthZ}},
        {"MARS", {VsopMarsX, VsopMarsY, VsopMarsZ}},
        {"JUPITER", {VsopJupiterX, VsopJupiterY, VsopJupiterZ}},
        {"SATURN", {VsopSaturnX, VsopSaturnY, VsopSaturnZ}},
        {"URANUS", {VsopUranusX, VsopUranusY, VsopUranusZ}},
        {"NEPTUNE", {VsopNeptuneX, VsopNeptuneY, VsopNeptuneZ}},
    };
    return planets;
}

TEST(Vsop87CheckFile, EveryVersionAPositionAgreesToTenDecimals) {
    std::ifstream in(VELMORA_SOURCE_DIR "/tests/series/vsop87.chk", std::ios::binary);
    ASSERT_TRUE(in) << "missing fixture tests/series/vsop87.chk";
    std::map<std::string, int> datesPerPlanet;
    int values = 0;
    std::string line;
    while (std::getline(in, line)) {
        // " VSOP87A  MERCURY     JD2451545.0  01/01/2000 12h TDB", then the positions:
        // " x   -.1300934115  au       y   -.4472876716  au       z   -.0245983802  au"
        std::istringstream head(line);
        std::string version, body, jdText;
        if (!(head >> version >> body >> jdText) || version != "VSOP87A") continue;
        const auto planet = Planets().find(body);
        if (planet == Planets().end()) continue;  // the Earth-Moon barycentre: not a body here
        ASSERT_EQ(jdText.rfind("JD", 0), 0u) << line;
        const long double JD = std::stold(jdText.substr(2));

        ASSERT_TRUE(std::getline(in, line));
        char nx[4], ny[4], nz[4], ux[4], uy[4], uz[4];
        double x, y, z;
        ASSERT_EQ(std::sscanf(line.c_str(), " %3s %lf %3s %3s %lf %3s %3s %lf %3s", nx, &x, ux, ny, &y, uy, nz,
                              &z, uz),
                  9)
            << line;
        ASSERT_EQ(std::string(nx) + ny + nz, "xyz") << line;

        const long double T = (JD - 2451545.0L) / 365250.0L;
        long double X, Y, Z;
        planet->second.X(X, T);
        planet->second.Y(Y, T);
        planet->second.Z(Z, T);
        const std::string where = body + " at JD " + jdText.substr(2);
        EXPECT_NEAR(static_cast<double>(X), x, 1e-10) << where;
        EXPECT_NEAR(static_cast<double>(Y), y, 1e-10) << where;
        EXPECT_NEAR(static_cast<double>(Z), z, 1e-10) << where;
        ++datesPerPlanet[body];
        values += 3;
    }
    EXPECT_EQ(values, 240);
    for (const auto& [body, _] : Planets()) EXPECT_EQ(datesPerPlanet[body], 10) << body;
}

}  // namespace
