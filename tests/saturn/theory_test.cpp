// Saturn's moons from the theory: the worked example of the published method, and a
// reference computed once with an independent implementation (fixtures/README.md).
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/saturn_moons.h"
#include "core/sky_frame.h"

namespace {

TEST(SaturnMoonTheory, WorkedExample) {
    // Meeus' worked example 46.a at JDE 2451439.50074, X and Y in radii.
    const double tolerance[8] = {0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005, 0.005};
    const double expected[8][2] = {{3.102, -0.204}, {3.823, 0.318},  {4.027, -1.061},  {-5.365, -1.148},
                                   {-0.972, -3.136}, {14.568, 4.738}, {-18.001, -5.328}, {-48.760, 4.137}};
    const saturn::TMoonPositions p = saturn::SaturnMoonsAt(2451439.50074);
    for (int j = 0; j < saturn::MoonCount; ++j) {
        EXPECT_NEAR(p[j].X, expected[j][0], tolerance[j]) << "moon " << j + 1;
        EXPECT_NEAR(p[j].Y, expected[j][1], tolerance[j]) << "moon " << j + 1;
    }
    // Titan then stood in front of the planet's limb towards the Earth, Iapetus behind.
    EXPECT_LT(p[5].Z, 0);
    EXPECT_GT(p[7].Z, 0);
}

struct TReference {
    double Jde = 0;
    double V[8][3] = {};
};

std::vector<TReference> ReadReference() {
    std::ifstream in(std::string(VELMORA_SOURCE_DIR) + "/tests/saturn/fixtures/astronomia_1700_2150.txt");
    std::vector<TReference> rows;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream s(line);
        TReference r;
        s >> r.Jde;
        for (auto& moon : r.V)
            for (double& v : moon) s >> v;
        if (s) rows.push_back(r);
    }
    return rows;
}

TEST(SaturnMoonTheory, AgreesWithIndependentImplementationOver1700To2150) {
    const std::vector<TReference> rows = ReadReference();
    ASSERT_EQ(rows.size(), 45u);
    // Distance between the two places of each moon, in Saturn radii: Hyperion by its
    // smallest terms, the others to the fixture's five decimals.
    const double tolerance[8] = {0.001, 0.001, 0.001, 0.001, 0.001, 0.001, 0.01, 0.001};
    for (const TReference& r : rows) {
        const saturn::TMoonPositions p = saturn::SaturnMoonsAt(r.Jde);
        for (int j = 0; j < saturn::MoonCount; ++j) {
            const double d = std::hypot(p[j].X - r.V[j][0], p[j].Y - r.V[j][1], p[j].Z - r.V[j][2]);
            EXPECT_LT(d, tolerance[j]) << "jde " << r.Jde << " moon " << j + 1;
        }
    }
}

TEST(SaturnMoonTheory, SeriesMatchesDirectEvaluation) {
    // The daily geometry nodes with cubic interpolation change nothing that shows in the
    // tables' four decimals.
    const double first = 2460310.5;  // 2024 January 1, 0h UT
    const std::vector<saturn::TMoonPositions> series = saturn::SaturnMoonSeries(first, 97, 0.125);
    ASSERT_EQ(series.size(), 97u);
    double worst = 0;
    for (int i = 0; i < 97; i += 7) {
        const double ut = first + i * 0.125;
        const saturn::TMoonPositions direct = saturn::SaturnMoonsAt(ut + sky::DeltaTSeconds(ut) / 86400.0);
        for (int j = 0; j < saturn::MoonCount; ++j) {
            worst = std::fmax(worst, std::fabs(series[i][j].X - direct[j].X));
            worst = std::fmax(worst, std::fabs(series[i][j].Y - direct[j].Y));
            worst = std::fmax(worst, std::fabs(series[i][j].Z - direct[j].Z));
        }
    }
    EXPECT_LT(worst, 2e-5);
}

}  // namespace
