// The bright-star catalogue and the sixty declination-zone files, read by their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/data/catalogue_reader.h"
#include "vcl/runtime/codepage.h"

using namespace catalogue_test;

namespace {

struct Star {
    double ra = 0, dec = 0;
    int milli = 0;  // magnitude in thousandths
};

// Columns 1-12, 14-25 and 27-31, shared by the bright-star and the zone lines.
Star ReadStar(const std::string& line) {
    Star s;
    s.ra = Num(Cols(line, 1, 12));
    s.dec = Num(Cols(line, 14, 25));
    const std::string mag = Cols(line, 27, 31);
    EXPECT_EQ(mag.size(), 5u) << line;
    s.milli = Int(mag);
    return s;
}

// The user list reads a star's declination from its information line (" Gwiazda: " and
// the line): the value of the line's columns 15-25, negated when column 14 is "-".
double DeclinationAsTheUserListReadsIt(const std::string& line) {
    const double v = Num(Cols(line, 15, 25));
    return Col(line, 14) == '-' ? -v : v;
}

void CheckStarLine(const std::string& line, const std::string& file) {
    SCOPED_TRACE(file + ": " + line);
    const Star s = ReadStar(line);
    EXPECT_GE(s.ra, 0.0);
    EXPECT_LT(s.ra, 24.0);
    EXPECT_GE(s.dec, -90.0);
    EXPECT_LE(s.dec, 90.0);
    EXPECT_GE(s.milli, -1500);
    EXPECT_LE(s.milli, 15000);
    EXPECT_DOUBLE_EQ(DeclinationAsTheUserListReadsIt(line), s.dec);
    EXPECT_EQ(Col(line, 13), ' ');
    EXPECT_EQ(Col(line, 26), ' ');
}

const std::string kSpectralLetters = "OBAFGKMCRNSWD";
const std::set<std::string> kBayer = {"Alp", "Bet", "Gam", "Del", "Eps", "Zet", "Eta", "The",
                                      "Iot", "Kap", "Lam", "Mu ", "Nu ", "Xi ", "Omi", "Pi ",
                                      "Rho", "Sig", "Tau", "Ups", "Phi", "Chi", "Psi", "Ome"};

std::string Name(const std::string& line) { return vcl::Cp1250ToUtf8(Trim(Cols(line, 99, 1000))); }

}  // namespace

TEST(BrightStars, BothLanguagesDescribeTheSameStarsLineByLine) {
    const auto pol = ReadLines("cat_mis_65.txt");
    const auto eng = ReadLines("cat_mis_65_eng.txt");
    ASSERT_EQ(pol.size(), eng.size());
    EXPECT_EQ(pol.size(), 9096u);
    EXPECT_LE(pol.size(), 10000u);
    for (size_t i = 0; i < pol.size(); ++i) {
        EXPECT_EQ(Cols(pol[i], 1, 98), Cols(eng[i], 1, 98)) << "line " << i + 1;
    }
}

TEST(BrightStars, EveryLineParsesByItsColumns) {
    for (const char* file : {"cat_mis_65.txt", "cat_mis_65_eng.txt"}) {
        for (const auto& line : ReadLines(file)) {
            CheckStarLine(line, file);
            SCOPED_TRACE(line);
            EXPECT_LE(Int(Cols(line, 27, 31)), 8000);
            const char sp = Col(line, 49);
            EXPECT_TRUE(sp == ' ' || sp == '\0' || kSpectralLetters.find(sp) != std::string::npos);
            const std::string bayer = Cols(line, 89, 91);
            EXPECT_TRUE(IsBlank(bayer) || kBayer.count(bayer)) << bayer;
            const std::string flamsteed = Cols(line, 85, 87);
            if (!IsBlank(flamsteed)) { EXPECT_GT(Int(flamsteed), 0); }
            const std::string sao = Cols(line, 78, 83);
            if (!IsBlank(sao)) { EXPECT_GT(Int(sao), 0); }
            const std::string con = Cols(line, 95, 97);
            EXPECT_NE(std::find(Constellations().begin(), Constellations().end(), con), Constellations().end());
        }
    }
}

TEST(BrightStars, KnownStarsStandWhereTheyShould) {
    struct Case {
        const char* bayer;
        const char* con;
        double ra, dec;
        int milli;
        const char* polish;
        const char* english;
    };
    const Case cases[] = {
        {"Alp", "CMa", 6.75248, -16.7161, -1460, "Syriusz", "Sirius"},
        {"Alp", "UMi", 2.52977, 89.2641, 2020, "Gwiazda Polarna", "Polaris"},
        {"Alp", "Ori", 5.91953, 7.4071, 500, "Betelgeza", "Betelgeuse"},
        {"Alp", "Lyr", 18.61565, 38.7837, 30, "Wega", "Vega"},
    };
    const auto pol = ReadLines("cat_mis_65.txt");
    const auto eng = ReadLines("cat_mis_65_eng.txt");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.english);
        int found = 0;
        for (size_t i = 0; i < pol.size() && i < eng.size(); ++i) {
            if (Cols(pol[i], 89, 91) != c.bayer || Cols(pol[i], 95, 97) != c.con || Col(pol[i], 93) != ' ') continue;
            ++found;
            const Star s = ReadStar(pol[i]);
            EXPECT_NEAR(s.ra, c.ra, 0.0005);
            EXPECT_NEAR(s.dec, c.dec, 0.005);
            EXPECT_EQ(s.milli, c.milli);
            EXPECT_EQ(Name(pol[i]), c.polish);
            EXPECT_EQ(Name(eng[i]), c.english);
        }
        EXPECT_EQ(found, 1);
    }
}

TEST(BrightStars, ThePleiadesAreNamedInThePleiades) {
    // The map hides these names below a scale, in either language, by their first letters,
    // so each must begin the name field of a star of the cluster in both files, and no other
    // star of the cluster may carry a name (it would stand beside the cluster's).
    const char* members[] = {"Alcyone", "Atlas",   "Electra",  "Maia",   "Merope",
                             "Taygeta", "Pleione", "Celaeno", "Asterope", "Sterope"};
    for (const char* file : {"cat_mis_65.txt", "cat_mis_65_eng.txt"}) {
        const auto lines = ReadLines(file);
        for (const auto& line : lines) {
            if (Name(line).empty()) continue;
            const Star s = ReadStar(line);
            if (SeparationDeg(s.ra, s.dec, 3.7913, 24.1053) > 1.5) continue;
            EXPECT_TRUE(std::any_of(std::begin(members), std::end(members),
                                    [&](const char* m) { return Name(line).starts_with(m); }))
                << file << ": " << Name(line);
        }
        for (const char* m : members) {
            SCOPED_TRACE(std::string(file) + " " + m);
            int found = 0;
            for (const auto& line : lines) {
                if (Cols(line, 99, 98 + std::string(m).size()) != m) continue;
                ++found;
                const Star s = ReadStar(line);
                EXPECT_LT(SeparationDeg(s.ra, s.dec, 3.7913, 24.1053), 1.5);
                EXPECT_EQ(Cols(line, 95, 97), "Tau");
            }
            EXPECT_EQ(found, 1);
        }
    }
}

namespace {

struct Zone {
    int number;
    std::string stem;
    double south, north;  // the zone holds south < dec <= north (the poles included)
};

std::vector<Zone> Zones() {
    std::vector<Zone> zones;
    for (int k = 1; k <= 15; ++k) {
        const int nn = 70 - 5 * (k - 1);
        char stem[32];
        std::snprintf(stem, sizeof stem, "sort_ccp%02d", nn);
        zones.push_back({k, stem, double(nn), k == 1 ? 90.0 : nn + 5.0});
    }
    for (int k = 16; k <= 30; ++k) {
        const int nn = 5 * (k - 16);
        char stem[32];
        std::snprintf(stem, sizeof stem, "sort_ccm%02d", nn);
        zones.push_back({k, stem, k == 30 ? -90.1 : -(nn + 5.0), -double(nn)});
    }
    return zones;
}

}  // namespace

TEST(ZoneStars, EachZoneHoldsItsDeclinationsWithinCapacity) {
    size_t total99 = 0, total12 = 0, faint12 = 0;
    std::map<std::string, size_t> per_limit;
    for (const auto& z : Zones()) {
        SCOPED_TRACE(z.stem);
        const auto lines99 = ReadLines(z.stem + "_mod_99.txt");
        const auto lines12 = ReadLines(z.stem + "_mod_12.txt");
        EXPECT_LE(lines99.size(), 15000u);
        EXPECT_LE(lines12.size(), 200000u);
        EXPECT_GT(lines99.size(), 1000u);
        std::multiset<std::string> bright12;
        double last_ra = -1;
        for (const auto& line : lines12) {
            CheckStarLine(line, z.stem);
            const Star s = ReadStar(line);
            EXPECT_GT(s.dec, z.south) << line;
            EXPECT_LE(s.dec, z.north) << line;
            EXPECT_GE(s.ra, last_ra) << "not sorted by right ascension: " << line;
            last_ra = s.ra;
            const char sp = Col(line, 41);
            EXPECT_TRUE(sp == ' ' || kSpectralLetters.find(sp) != std::string::npos) << line;
            if (s.milli <= 10000) bright12.insert(line);
            if (s.milli > 10000) ++faint12;
        }
        // The "_mod_99" zone is exactly the stars of the "_mod_12" zone to magnitude 10.0.
        EXPECT_EQ(std::multiset<std::string>(lines99.begin(), lines99.end()), bright12);
        total99 += lines99.size();
        total12 += lines12.size();
    }
    EXPECT_GT(total99, 350000u);
    EXPECT_GT(total12, 600000u);
    EXPECT_GT(faint12, 200000u);
}

TEST(ZoneStars, BrightStarsAreInTheirZones) {
    struct Case {
        const char* file;
        double ra, dec;
        int max_milli;
    };
    const Case cases[] = {
        {"sort_ccm15_mod_99.txt", 6.75248, -16.7161, -1400},  // Sirius
        {"sort_ccp70_mod_12.txt", 2.52977, 89.2641, 2100},    // Polaris
        {"sort_ccp05_mod_99.txt", 5.91953, 7.4071, 600},      // Betelgeuse
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        int found = 0;
        for (const auto& line : ReadLines(c.file)) {
            const Star s = ReadStar(line);
            if (SeparationDeg(s.ra, s.dec, c.ra, c.dec) < 0.01 && s.milli <= c.max_milli) ++found;
        }
        EXPECT_EQ(found, 1);
    }
}
