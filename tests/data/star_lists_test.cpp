// SAO stars, variable and double stars, pulsars and carbon stars, read by their columns.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tests/data/catalogue_reader.h"

using namespace catalogue_test;

namespace {

// Reads the star lists by fixed columns, tests the ranges on each line and then compares a few
// well-known stars with their expected values. A Place carries right ascension in hours and
// declination in degrees from the column parsers to ExpectNear. FindLine picks the line of a known
// star out of the vector that ReadLines returned. The chart test ties three files together by the
// six-column SAO key, so a change to that key's padding in one of them breaks the match.
struct Place {
    double ra, dec;
};

// The SAO GoTo: hours 38-39, minutes 40-41, seconds 42-43, thousandths 45-47; degrees
// 50-51, minutes 52-53, seconds 54-55 and the fraction 57-58 over 3,600,000.
Place SaoPlace(const std::string& line) {
    // Thousandths of a second are divided by 3600 x 1000. Digits 18, 36, 56 and 340 give 18 + 0.6
    // + 0.015556 + 0.000094 = 18.61565 hours.
    double ra = Int(Cols(line, 38, 39)) + Int(Cols(line, 40, 41)) / 60.0 + Int(Cols(line, 42, 43)) / 3600.0 +
                Int(Cols(line, 45, 47)) / 3600000.0;
    if (ra > 24) ra -= 24;
    double dec = Int(Cols(line, 50, 51)) + Int(Cols(line, 52, 53)) / 60.0 + Int(Cols(line, 54, 55)) / 3600.0 +
                 Int(Cols(line, 57, 58)) / 3600000.0;
    // The sign stands apart in column 21 and is applied to the finished sum, so a place between 0
    // and -1 degree keeps its minus.
    return {ra, Col(line, 21) == '-' ? -dec : dec};
}

// The map's variable-star magnitude: columns 49-54 cut at a trailing blank or colon.
double VariableMagnitude(const std::string& line) {
    std::string field = Cols(line, 49, 54);
    // Works from the last column back and cuts at each blank or colon. "12:" padded to six columns
    // loses its blanks at k = 6, 5 and 4 and the colon at k = 3, leaving "12". A blank further in
    // also drops what follows it, and the first column always stays.
    for (size_t k = 6; k >= 2; --k) {
        if (field.size() >= k && (field[k - 1] == ' ' || field[k - 1] == ':')) field.resize(k - 1);
    }
    return Num(field);
}

// Returns the first line whose trimmed columns a to b equal the key, or nullptr when there is
// none. The pointer leads into the caller's vector, which must outlive it and stay unchanged; a
// temporary list will not do.
const std::string* FindLine(const std::vector<std::string>& lines, size_t a, size_t b, const std::string& key) {
    for (const auto& l : lines) {
        if (Trim(Cols(l, a, b)) == key) return &l;
    }
    return nullptr;
}

// The separation comes in degrees and is scaled by 3600 to arcseconds. A miss does not end the
// test, so the remaining cases still run.
void ExpectNear(Place p, double ra, double dec, double arcsec, const std::string& what) {
    EXPECT_LT(SeparationDeg(p.ra, p.dec, ra, dec) * 3600.0, arcsec) << what;
}

}  // namespace

TEST(StarLists, SaoNumbersInOrderWithTheirPlaces) {
    const auto lines = ReadLines("sao_mod.txt");
    EXPECT_EQ(lines.size(), 101410u);
    int last = 0;
    for (const auto& line : lines) {
        const int n = Int(Cols(line, 1, 6));  // the GoTo converts every line's number
        // Strictly greater than the last number, starting from 0: this rules out duplicates and
        // zero as well as disorder.
        ASSERT_GT(n, last) << line;
        ASSERT_LE(n, 258997) << line;
        last = n;
        const Place p = SaoPlace(line);
        ASSERT_GE(p.ra, 0.0) << line;
        ASSERT_LT(p.ra, 24.0) << line;
        ASSERT_LE(std::abs(p.dec), 90.0) << line;
        ASSERT_TRUE(Col(line, 21) == '+' || Col(line, 21) == '-') << line;
        // The value is dropped; the call only puts the magnitude field of each line through the
        // conversion.
        Num(Cols(line, 8, 11));
    }
    struct Case {
        const char* sao;
        const char* magnitude;
        double ra, dec;
    };
    const Case cases[] = {
        {"38592", "02,1", 3 + 8 / 60.0 + 10.13 / 3600, 40 + 57 / 60.0 + 20.3 / 3600},       // Algol
        {"151881", "-1,4", 6 + 45 / 60.0 + 8.92 / 3600, -(16 + 42 / 60.0 + 58.0 / 3600)},  // Sirius
        {"67174", "00,0", 18 + 36 / 60.0 + 56.34 / 3600, 38 + 47 / 60.0 + 1.3 / 3600},      // Vega
    };
    for (const auto& c : cases) {
        const std::string* line = FindLine(lines, 1, 6, c.sao);
        ASSERT_NE(line, nullptr) << c.sao;
        // Compared as text, so the decimal comma and the leading zero of "02,1" belong to the
        // expected value.
        EXPECT_EQ(Cols(*line, 8, 11), c.magnitude) << *line;
        ExpectNear(SaoPlace(*line), c.ra, c.dec, 1.0, *line);
    }
    // The loop above has already asserted that this line exists, so the pointer can be followed
    // directly.
    EXPECT_EQ(Col(*FindLine(lines, 1, 6, "151881"), 21), '-');
}

TEST(StarLists, VariableStarsAsTheMapAndTheGoToReadThem) {
    const auto lines = ReadLines("gw_zmienne_ssw.txt");
    EXPECT_EQ(lines.size(), 6862u);
    int miras = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        ASSERT_LE(line.size(), 85u);
        EXPECT_FALSE(IsBlank(Cols(line, 1, 10)));
        EXPECT_EQ(Col(line, 11), ' ');
        // The fields run together without separators: hours from column 12, minutes from 14,
        // seconds 16-17; then the sign in 21, degrees from 22, minutes from 24 and seconds from
        // 26.
        const Place p{RaSeconds(line, 12, 14, 16, 17), DecSeconds(line, 21, 22, 24, 26)};
        EXPECT_LT(p.ra, 24.0);
        EXPECT_LE(std::abs(p.dec), 90.0);
        EXPECT_FALSE(IsBlank(Cols(line, 30, 31)));
        // The magnitude test reads every star (a blank field would stop the layer).
        const double m = VariableMagnitude(line);
        EXPECT_GT(m, -2.0);
        EXPECT_LT(m, 16.0);
        // Adds 1 for a match and 0 otherwise. The blank after M keeps out two-letter types that
        // begin with M.
        miras += Cols(line, 30, 31) == "M ";
    }
    EXPECT_GT(miras, 200);
    struct Case {
        const char* name;
        const char* type;
        double ra, dec, max;
    };
    const Case cases[] = {
        {"Del Cep", "DCEP", 22 + 29 / 60.0 + 10 / 3600.0, 58 + 24 / 60.0 + 55 / 3600.0, 3.48},
        {"R Leo", "M ", 9 + 47 / 60.0 + 33 / 3600.0, 11 + 25 / 60.0 + 44 / 3600.0, 4.4},
        {"Chi Cyg", "M ", 19 + 50 / 60.0 + 34 / 3600.0, 32 + 54 / 60.0 + 51 / 3600.0, 3.3},
        {"Omi Cet", "M ", 2 + 19 / 60.0 + 21 / 3600.0, -(2 + 58 / 60.0 + 40 / 3600.0), 2.0},
        {"V1057 Ori", "SRB", 5 + 18 / 60.0 + 4 / 3600.0, 13 + 25 / 60.0 + 4 / 3600.0, 7.70},
    };
    for (const auto& c : cases) {
        const std::string* line = FindLine(lines, 1, 10, c.name);
        ASSERT_NE(line, nullptr) << c.name;
        // The expected type sets how many columns are read: "DCEP" takes 30-33, while "M " takes
        // 30-31 and so demands the blank.
        EXPECT_EQ(Cols(*line, 30, 30 + std::string(c.type).size() - 1), c.type) << *line;
        // One second of right ascension is 15 arcseconds at the equator and still about 8 at the
        // declination of Del Cep, so a limit of 2 catches a slip of a single second.
        ExpectNear({RaSeconds(*line, 12, 14, 16, 17), DecSeconds(*line, 21, 22, 24, 26)}, c.ra, c.dec, 2.0, *line);
        EXPECT_DOUBLE_EQ(VariableMagnitude(*line), c.max) << *line;
    }
}

TEST(StarLists, DoubleStarsWithTheirSeparationsAndMagnitudes) {
    const auto lines = ReadLines("gw_podw_struve.txt");
    EXPECT_EQ(lines.size(), 22992u);
    int companions = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        // Minutes carry their own decimals and there is no seconds field: 8 hours and 46.7 minutes
        // give 8.7783.
        const double ra = Int(Cols(line, 17, 18)) + Num(Cols(line, 20, 23)) / 60.0;
        const double dec = DecMinutes(line, 26, 27, 30);
        EXPECT_LT(ra, 24.0);
        EXPECT_LE(std::abs(dec), 90.0);
        const double sep = Num(Cols(line, 55, 59));
        EXPECT_TRUE(sep >= 0.0 || sep == -1.0);  // -1: no measure
        EXPECT_TRUE(IsBlank(Cols(line, 62, 66)));
        EXPECT_LT(Num(Cols(line, 74, 79)), 15.0);
        // A blank field means that no companion magnitude is given, so it is tested before any
        // conversion.
        if (!IsBlank(Cols(line, 88, 92))) {
            ++companions;
            EXPECT_LT(Num(Cols(line, 88, 92)), 16.0);
        }
        // Windows-1250 has no Greek letters: the old catalogues go by their WDS codes.
        for (unsigned char ch : Cols(line, 1, 15)) EXPECT_LT(ch, 0x80);
    }
    EXPECT_GT(companions, 12000);
    struct Case {
        const char* designation;
        double sep, primary, companion;  // companion < 0: none known
    };
    const Case cases[] = {
        {"STF 1268", 30.7, 4.03, 6.47},  // iota Cnc: both magnitudes from the source
        {"STF 1692", 19.5, 2.88, 5.47},  // Cor Caroli: the companion is a Hipparcos star of its own
        {"UC 302", 51.4, 7.55, -1},
    };
    for (const auto& c : cases) {
        const std::string* line = FindLine(lines, 1, 15, c.designation);
        ASSERT_NE(line, nullptr) << c.designation;
        EXPECT_NEAR(Num(Cols(*line, 55, 59)), c.sep, 1e-9) << *line;
        EXPECT_NEAR(Num(Cols(*line, 74, 79)), c.primary, 1e-9) << *line;
        // A negative companion is no magnitude but the mark for a field that must be blank.
        if (c.companion < 0) {
            EXPECT_TRUE(IsBlank(Cols(*line, 88, 92))) << *line;
        } else {
            EXPECT_NEAR(Num(Cols(*line, 88, 92)), c.companion, 1e-9) << *line;
        }
    }
}

TEST(StarLists, ChartDoubleStarKeysAreSaoNumbersOfTheStarList) {
    std::set<std::string> sao;
    // The keys go in with their leading blanks, as the lookup below compares all six columns.
    for (const auto& line : ReadLines("sao_mod.txt")) sao.insert(Cols(line, 1, 6));
    const auto keys = ReadLines("gw_podwojne.txt");
    EXPECT_GT(keys.size(), 15000u);
    for (const auto& line : keys) {
        const std::string key = Cols(line, 17, 22);
        ASSERT_EQ(key.size(), 6u) << line;
        // Rebuilds the key right-aligned and compares: "38592" has five digits and needs one blank
        // before it. The size check above keeps the subtraction from wrapping.
        ASSERT_EQ(key, std::string(6 - Trim(key).size(), ' ') + Trim(key)) << line;
        ASSERT_TRUE(sao.count(key)) << line;
    }
    // The key of a double is the star key of the bright-star lines (columns 78-83): the
    // primary of Cor Caroli, alpha-2 CVn.
    const std::string* pair = FindLine(keys, 1, 15, "STF 1692");
    ASSERT_NE(pair, nullptr);
    // Without this flag the test would pass without comparing anything if no star matched the
    // three conditions.
    bool found = false;
    for (const auto& star : ReadLines("cat_mis_65.txt")) {
        // The digit in column 93 tells the two alpha stars of CVn apart; the code and the
        // constellation alone would not.
        if (Cols(star, 89, 91) == "Alp" && Col(star, 93) == '2' && Cols(star, 95, 97) == "CVn") {
            EXPECT_EQ(Cols(star, 78, 83), Cols(*pair, 17, 22));
            found = true;
        }
    }
    EXPECT_TRUE(found);
}

TEST(StarLists, PulsarsAndCarbonStars) {
    const auto pulsars = ReadLines("pulsary.txt");
    EXPECT_EQ(pulsars.size(), 391u);
    for (const auto& line : pulsars) {
        SCOPED_TRACE(line);
        // Here blanks separate the fields, so hours start at column 1, minutes at 4 and seconds
        // fill 7-8, as in "05 34 32".
        EXPECT_LT(RaSeconds(line, 1, 4, 7, 8), 24.0);
        EXPECT_LE(std::abs(DecSeconds(line, 15, 16, 19, 22)), 90.0);
        EXPECT_EQ(Col(line, 44), 'J');
        // The line's own length serves as the last column, so the number may run to the end of the
        // line.
        EXPECT_GT(Num(Trim(Cols(line, 67, line.size()))), 0.0);
    }
    const std::string* crab = FindLine(pulsars, 44, 54, "J0534+2200");
    ASSERT_NE(crab, nullptr);
    // Compared as raw text, which pins the columns themselves and not just the value read from
    // them.
    EXPECT_EQ(Cols(*crab, 1, 8), "05 34 32");
    EXPECT_EQ(Cols(*crab, 15, 23), "+22 00 52");
    // The list shows columns 44-55 and the search compares them again with the chosen item.
    EXPECT_EQ(Cols(*crab, 44, 55), "J0534+2200  ");
    const std::string* vela = FindLine(pulsars, 44, 54, "J0835-4510");
    ASSERT_NE(vela, nullptr);
    // Minutes must add away from zero in the south: 45 degrees 10 minutes is -45.17, whereas
    // adding them to -45 would give -44.83 and fail.
    EXPECT_LT(DecSeconds(*vela, 15, 16, 19, 22), -45.0);

    const auto carbon = ReadLines("carbon.txt");
    EXPECT_EQ(carbon.size(), 366u);
    for (const auto& line : carbon) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(IsBlank(Cols(line, 1, 12)));
        // The seconds field is four columns wide, 20-23, which leaves room for a tenth such as the
        // 7.8 expected of Y CVn below.
        EXPECT_LT(RaSeconds(line, 14, 17, 20, 23), 24.0);
        EXPECT_LE(std::abs(DecSeconds(line, 26, 27, 30, 33)), 90.0);
        const double m = Num(Cols(line, 37, 39));
        EXPECT_GT(m, 0.0);
        EXPECT_LT(m, 14.0);
    }
    const std::string* superba = FindLine(carbon, 1, 12, "Y CVn");
    ASSERT_NE(superba, nullptr);
    ExpectNear({RaSeconds(*superba, 14, 17, 20, 23), DecSeconds(*superba, 26, 27, 30, 33)},
               12 + 45 / 60.0 + 7.8 / 3600, 45 + 26 / 60.0 + 25 / 3600.0, 2.0, *superba);
    EXPECT_DOUBLE_EQ(Num(Cols(*superba, 37, 39)), 5.4);
}
