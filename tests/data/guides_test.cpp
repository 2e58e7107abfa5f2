// Constellation centres and descriptions, and the meteor-shower list, read as the program
// reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "tests/data/catalogue_reader.h"
#include "vcl/runtime/codepage.h"

using namespace catalogue_test;

namespace {

constexpr double kRad = std::numbers::pi / 180.0;

// Winding of an outline round a point: the bearings of its points seen from the point,
// summed over the outline (one turn inside, none outside).
int Winding(const std::vector<Point>& outline, double ra, double dec) {
    auto bearing = [&](const Point& p) {
        const double dra = (p.ra - ra) * 15.0 * kRad;
        return std::atan2(std::sin(dra) * std::cos(p.dec * kRad),
                          std::cos(dec * kRad) * std::sin(p.dec * kRad) -
                              std::sin(dec * kRad) * std::cos(p.dec * kRad) * std::cos(dra));
    };
    double total = 0;
    for (size_t i = 0; i + 1 < outline.size(); ++i) {
        double d = bearing(outline[i + 1]) - bearing(outline[i]);
        while (d > std::numbers::pi) d -= 2 * std::numbers::pi;
        while (d < -std::numbers::pi) d += 2 * std::numbers::pi;
        total += d;
    }
    return static_cast<int>(std::lround(total / (2 * std::numbers::pi)));
}

bool InsideConstellation(const std::vector<Outline>& outlines, const std::string& latin, double ra, double dec) {
    for (const auto& o : outlines) {
        if (o.name.rfind(latin, 0) == 0 && Winding(o.points, ra, dec) != 0) return true;
    }
    return false;
}

// The meteor layer's strength: 1, +5 for a mark in column 100, +2 for one in column 101
// (a line too short for a column counts as marked).
int Strength(const std::string& line) {
    int s = 1;
    if (Cols(line, 100, 100) != " ") s += 5;
    if (Cols(line, 101, 101) != " ") s += 2;
    return s;
}

int DayNumber(int day, const std::string& month) {
    static const std::map<std::string, int> before = {{"Jan", 0},   {"Feb", 31},  {"Mar", 59},  {"Apr", 90},
                                                      {"May", 120}, {"Jun", 151}, {"Jul", 181}, {"Aug", 212},
                                                      {"Sep", 243}, {"Oct", 273}, {"Nov", 304}, {"Dec", 334}};
    const auto it = before.find(month);
    EXPECT_NE(it, before.end()) << month;
    return day + (it == before.end() ? 0 : it->second);
}

}  // namespace

TEST(Guides, ConstellationCentresInBothLayoutsLieInsideTheirOutlines) {
    const auto outlines = ReadBoundaries(ReadLines("vm_gran_kon_2000.txt"));
    ASSERT_EQ(outlines.size(), 89u);
    for (const auto& abbr : Constellations()) {
        SCOPED_TRACE(abbr);
        const auto map = ReadLines("gw_" + abbr + "_ob.txt");
        const auto chart = ReadLines("gwiazdozbiory/gw_" + abbr + "_ob.txt");
        ASSERT_EQ(map.size(), 7u);
        ASSERT_EQ(chart.size(), 6u);
        EXPECT_EQ(map[2], abbr);
        EXPECT_EQ(map[1], chart[1]);
        EXPECT_TRUE(map[3] == "N" || map[3] == "S");
        const double dec = Num(map[4]) * (map[3] == "S" ? -1 : 1);
        const double ra = Num(map[5]);
        EXPECT_GE(ra, 0.0);
        EXPECT_LT(ra, 24.0);
        EXPECT_TRUE(InsideConstellation(outlines, map[1], ra, dec)) << ra << " " << dec;
        const double extent = Num(map[6]), range = Num(chart[5]);
        EXPECT_GT(extent, 0.0);
        EXPECT_LE(extent, 24.0);
        // The chart's centre (the middle of the outline's spans) and its range, which holds
        // at least the right-ascension span of an outline that goes round no pole.
        EXPECT_TRUE(chart[2] == "N" || chart[2] == "S");
        EXPECT_GE(Num(chart[3]), 0.0);
        EXPECT_LE(Num(chart[3]), 90.0);
        EXPECT_GE(Num(chart[4]), 0.0);
        EXPECT_LT(Num(chart[4]), 24.0);
        if (extent < 24) { EXPECT_GT(range, extent - 1e-9); }
        EXPECT_LE(range, 28.0);
    }
    // Serpens from both its parts: the middle lies between Caput and Cauda.
    const auto serpens = ReadLines("gwiazdozbiory/gw_Ser_ob.txt");
    EXPECT_NEAR(Num(serpens[4]), 17.1, 0.2);
    EXPECT_GT(Num(serpens[5]), 3.5);
    // A southern constellation names its hemisphere; Octans, round the pole, keeps its centre
    // near it.
    EXPECT_EQ(ReadLines("gwiazdozbiory/gw_Crv_ob.txt")[2], "S");
    EXPECT_GT(Num(ReadLines("gwiazdozbiory/gw_Oct_ob.txt")[3]), 75.0);
    // Orion and the two polar constellations, whose outlines go round a pole.
    EXPECT_EQ(ReadLines("gw_Ori_ob.txt")[3], "N");
    EXPECT_NEAR(Num(ReadLines("gw_Ori_ob.txt")[5]), 5.6, 0.2);
    EXPECT_EQ(Num(ReadLines("gw_UMi_ob.txt")[6]), 24.0);
    EXPECT_EQ(ReadLines("gw_Oct_ob.txt")[3], "S");
    EXPECT_LT(Num(ReadLines("gw_Cru_ob.txt")[6]), 1.5);
}

TEST(Guides, EveryConstellationHasItsDescription) {
    for (const auto& abbr : Constellations()) {
        const auto lines = ReadLines("gwiazdozbiory/gw_" + abbr + ".txt");
        ASSERT_GE(lines.size(), 3u) << abbr;
        const std::string head = vcl::Cp1250ToUtf8(lines[0]);
        EXPECT_NE(head.find("skrót " + std::string(abbr) + ")"), std::string::npos) << head;
    }
    const auto orion = ReadLines("gwiazdozbiory/gw_Ori.txt");
    std::string text;
    for (const auto& l : orion) text += vcl::Cp1250ToUtf8(l) + "\n";
    for (const char* fact : {"Orionis", "594 stopnie", "w grudniu", "Rigel", "Betelgeza", "M 42"}) {
        EXPECT_NE(text.find(fact), std::string::npos) << fact << "\n" << text;
    }
}

TEST(Guides, MeteorShowersAsTheMapReadsThem) {
    const auto lines = ReadLines("meteory.txt");
    ASSERT_GE(lines.size(), 40u);
    int quadrantids = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        EXPECT_EQ(line.size(), 101u);
        EXPECT_EQ(line.find("2025"), std::string::npos);
        // Every shower can be active: its first day comes before its last in the year.
        const int first = DayNumber(Int(Cols(line, 55, 56)), Cols(line, 58, 60));
        const int last = DayNumber(Int(Cols(line, 62, 63)), Cols(line, 65, 67));
        DayNumber(Int(Cols(line, 71, 72)), Cols(line, 74, 76));
        EXPECT_LE(first, last);
        EXPECT_LT(Num(Cols(line, 80, 81)) + Num(Cols(line, 83, 84)) / 60.0, 24.0);
        EXPECT_LE(std::abs(Num(Cols(line, 88, 90))), 90.0);
        if (Trim(Cols(line, 1, 26)) == "Quadrantids") {
            ++quadrantids;
            EXPECT_EQ(Strength(line), 8);
        }
        if (Trim(Cols(line, 1, 26)) == "gamma-Ursae Minorid") {
            EXPECT_EQ(Strength(line), 1);
        }
        if (Trim(Cols(line, 1, 26)) == "Lyrids") {
            EXPECT_EQ(Strength(line), 6);
            EXPECT_EQ(Trim(Cols(line, 27, 54)), "Lirydy");
        }
    }
    EXPECT_EQ(quadrantids, 2);  // over the new year: to the 31st of December and from the 1st of January
}
