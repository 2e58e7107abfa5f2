// The yearly moon tables: the reader's columns and refusals, the search and the five-point
// interpolation, the generator's files and the load step's choice of year.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/calendar.h"
#include "core/saturn_moons.h"
#include "core/sky_frame.h"
#include "core/time_globals.h"
#include "planners/model/saturn_moon_table.h"
#include "tests/runtime/temp_folder.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/paths.h"

namespace {

// One table line written column by column: time in 21..33, then per moon and coordinate a
// sign column and a seven-column value. `value(j, k)` gives the text of the value field.
template <typename V>
std::string Line(double jd, V value, char sign = '+') {
    std::string line(20, ' ');
    char buf[32];
    std::snprintf(buf, sizeof buf, "%13.5f", jd);
    std::string t = buf;
    for (char& c : t)
        if (c == '.') c = ',';
    line += t + "   ";
    for (int j = 1; j <= 8; ++j)
        for (int k = 1; k <= 3; ++k) {
            const std::string v = value(j, k);
            line += std::string(1, sign) + v + std::string(7 - v.size(), ' ') + "  ";
        }
    return line;
}

// A coordinate of row i (1-based) that the test can recompute: moon j, coordinate k.
constexpr double kSlope = 0.01;  // per row
double Coordinate(int i, int j, int k) { return kSlope * (i % 1000) + j + 0.1 * k; }
std::string Text(double v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%7.4f", v);
    std::string s = buf;
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

constexpr double kFirst = 2460000.5;

std::vector<std::string> TableLines(int rows) {
    std::vector<std::string> lines;
    for (int i = 1; i <= rows; ++i)
        lines.push_back(Line(kFirst + (i - 1) * 0.125, [i](int j, int k) { return Text(Coordinate(i, j, k)); }));
    return lines;
}
std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}
std::string Table(int rows) { return Join(TableLines(rows)); }

class MoonTable : public ::testing::Test {
protected:
    void SetUp() override {
        SaturnMoonRowCount = 0;
        SaturnMoonTableYear = 0;
        FoundFlag = 0;
        for (auto& m : SaturnMoonPositions)
            for (double& v : m) v = -99;
    }
    // Loads the text as the table of year 3000 (outside the generated range).
    void Load(const std::string& text) {
        folder.Put("sat_satel_3000.txt", text);
        LoadSaturnMoonTableOfYear(3000);
    }
    TempProgramFolder folder;
};

TEST(FivePointInterpolation, PassesThroughItsFivePointsAndIsExactForQuartics) {
    const double y[5] = {3.25, -1.5, 0.75, 8.0, -2.0};
    for (int q = 0; q < 5; ++q) InterpolationPoints[q] = y[q];
    for (int n = -2; n <= 2; ++n) {
        InterpolationFactor = n;
        FivePointInterpolation();
        EXPECT_EQ(InterpolationResult, static_cast<long double>(y[n + 2])) << n;
    }
    auto quartic = [](long double x) { return 0.5L * x * x * x * x - x * x * x + 2 * x - 7; };
    for (int q = 0; q < 5; ++q) InterpolationPoints[q] = static_cast<double>(quartic(q - 2));
    InterpolationFactor = 0.37L;
    FivePointInterpolation();
    EXPECT_NEAR(static_cast<double>(InterpolationResult), static_cast<double>(quartic(0.37L)), 1e-12);
}

TEST_F(MoonTable, AnInstantOnARowGivesThatRowAndJustAfterRowThreeUsesRowsOneToFive) {
    Load(Table(40));
    ASSERT_EQ(SaturnMoonRowCount, 40);
    for (int r : {4, 17, 39}) {
        InterpolateSaturnMoons(kFirst + (r - 1) * 0.125);
        ASSERT_EQ(FoundFlag, 1) << r;
        EXPECT_EQ(SaturnBaseRow, r - 1);
        EXPECT_EQ(static_cast<double>(InterpolationFactor), 1.0);
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= 3; ++k) EXPECT_NEAR(SaturnMoonPositions[j - 1][k - 1], Coordinate(r, j, k), 1e-9);
    }
    InterpolateSaturnMoons(kFirst + 2 * 0.125 + 0.01);  // just after row 3
    ASSERT_EQ(FoundFlag, 1);
    EXPECT_EQ(SaturnBaseRow, 3);
    EXPECT_GT(InterpolationFactor, 0);
    EXPECT_LE(InterpolationFactor, 1);
    // The rows are linear in time, so the interpolation is too.
    EXPECT_NEAR(SaturnMoonPositions[5][1], Coordinate(3, 6, 2) + kSlope * 0.08, 1e-9);
}

TEST_F(MoonTable, InstantsTheTableDoesNotHoldFindNothingAndKeepThePositions) {
    Load(Table(40));
    InterpolateSaturnMoons(kFirst + 2 * 0.125 + 0.01);
    const double kept = SaturnMoonPositions[0][0];
    for (double jd : {kFirst + 38 * 0.125 + 0.001,  // after row N - 1
                      kFirst + 2 * 0.125 - 0.001,   // before row 3: never extrapolated
                      kFirst - 30.0}) {
        InterpolateSaturnMoons(jd);
        EXPECT_EQ(FoundFlag, 0) << jd;
        EXPECT_EQ(SaturnMoonPositions[0][0], kept);
    }
    Load(Table(4));  // four rows never give positions
    for (double jd : {kFirst, kFirst + 0.25, kFirst + 0.375}) {
        InterpolateSaturnMoons(jd);
        EXPECT_EQ(FoundFlag, 0);
    }
}

TEST_F(MoonTable, SignColumnAndValueSigns) {
    std::string text;
    for (int i = 1; i <= 6; ++i)
        text += Line(kFirst + (i - 1) * 0.125, [](int j, int) { return j == 1 ? "-3,0000" : " 2,5000"; }, '-') +
                "\r\n";
    Load(text);
    InterpolateSaturnMoons(kFirst + 3 * 0.125);
    ASSERT_EQ(FoundFlag, 1);
    EXPECT_NEAR(SaturnMoonPositions[0][0], 3.0, 1e-12);   // "-" and "-3,0000": positive
    EXPECT_NEAR(SaturnMoonPositions[1][2], -2.5, 1e-12);  // "-" and " 2,5000": negative
}

TEST_F(MoonTable, AShorterFileAfterALongerOneLeavesItsRowsUnused) {
    Load(Table(40));
    Load(Table(10));
    EXPECT_EQ(SaturnMoonRowCount, 10);
    EXPECT_EQ(SaturnMoonTable[20].Time, kFirst + 19 * 0.125);  // still in memory
    InterpolateSaturnMoons(kFirst + 15 * 0.125);
    EXPECT_EQ(FoundFlag, 0);
}

TEST_F(MoonTable, FaultyFilesAreRefusedWholeAndNamedWithTheirLine) {
    Load(Table(40));
    const TSaturnMoonRow row7 = SaturnMoonTable[7];
    struct Case {
        const char* what;
        std::string text;
        bool convert;
        const char* where;
    };
    std::vector<std::string> lines = TableLines(12);
    lines[3].replace(39, 3, "abc");  // line 4, Mimas' X
    const std::string damaged = Join(lines);
    lines = TableLines(12);
    lines.insert(lines.begin() + 6, "");  // line 7
    const std::string empty = Join(lines);
    lines = TableLines(8);
    lines[5] = Line(kFirst + 5 * 0.125 + 0.01, [](int, int) { return " 1,0000"; });  // line 6 late
    const std::string gap = Join(lines);
    lines = TableLines(8);
    std::swap(lines[3], lines[4]);  // lines 4 and 5 swapped
    const std::string backwards = Join(lines);
    const std::vector<Case> cases = {
        {"a value that is no number", damaged, true, "line 4"},
        {"an empty line", empty, true, "line 7"},
        {"3,501 rows", Table(3501), false, "3501"},
        {"rows not 3 hours apart", gap, false, "line 6"},
        {"rows out of time order", backwards, false, "line 4"},
    };
    for (const Case& c : cases) {
        folder.Put("sat_satel_3000.txt", c.text);
        try {
            LoadSaturnMoonTableOfYear(3000);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const vcl::EConvertError& e) {
            EXPECT_TRUE(c.convert) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("sat_satel_3000.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        } catch (const vcl::EInOutError& e) {
            EXPECT_FALSE(c.convert) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find("sat_satel_3000.txt"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
        EXPECT_EQ(SaturnMoonRowCount, 40) << c.what;
        EXPECT_EQ(SaturnMoonTable[7].Time, row7.Time) << c.what;
        EXPECT_EQ(SaturnMoonTable[7].Moon[4][1], row7.Moon[4][1]) << c.what;
    }
    // 3,500 rows fit.
    Load(Table(3500));
    EXPECT_EQ(SaturnMoonRowCount, 3500);
}

TEST_F(MoonTable, AMissingFileOutsideTheGeneratedYearsLeavesTheTable) {
    Load(Table(40));
    LoadSaturnMoonTableOfYear(2151);
    LoadSaturnMoonTableOfYear(1699);
    EXPECT_EQ(SaturnMoonRowCount, 40);
    EXPECT_FALSE(vcl::FileExists("./sat_satel_2151.txt"));
}

// The generator: files that the reader takes, covering their whole UT year with rows to
// spare, with the theory's values, at both ends of the range and between.
TEST_F(MoonTable, GeneratedYearsCoverTheirWholeUtYear) {
    for (int year : {1700, 1900, 2000, 2150}) {
        ASSERT_FALSE(vcl::FileExists(SaturnMoonFileName(year)));
        LoadSaturnMoonTable(static_cast<double>(CalendarJulianDay(year, 7, 1, 12, 0, 0)));  // generated on first use
        ASSERT_TRUE(vcl::FileExists(SaturnMoonFileName(year))) << year;
        EXPECT_EQ(SaturnMoonTableYear, year);
        const double start = static_cast<double>(CalendarJulianDay(year, 1, 1, 0, 0, 0));
        const double end = static_cast<double>(CalendarJulianDay(year + 1, 1, 1, 0, 0, 0));
        EXPECT_EQ(SaturnMoonRowCount, static_cast<int>(std::lround((end - start + 2) * 8)) + 1) << year;
        EXPECT_LE(SaturnMoonRowCount, SaturnMoonTableCapacity);
        for (double jd : {start, start + 0.0001, end - 0.0001, end}) {
            InterpolateSaturnMoons(jd);
            EXPECT_EQ(FoundFlag, 1) << year << " " << jd;
        }
        // A row holds the theory's positions to the four decimals written.
        const int r = 1000;
        const double ut = static_cast<double>(SaturnMoonTable[r].Time);
        const saturn::TMoonPositions p = saturn::SaturnMoonsAt(ut + sky::DeltaTSeconds(ut) / 86400.0);
        for (int j = 0; j < 8; ++j) {
            EXPECT_NEAR(SaturnMoonTable[r].Moon[j][0], p[j].X, 1e-4) << year << " moon " << j + 1;
            EXPECT_NEAR(SaturnMoonTable[r].Moon[j][1], p[j].Y, 1e-4) << year << " moon " << j + 1;
            EXPECT_NEAR(SaturnMoonTable[r].Moon[j][2], p[j].Z, 1e-4) << year << " moon " << j + 1;
        }
    }
    // The line layout: 276 columns, CR LF ends, the same bytes on every run.
    const std::string text = folder.Get("sat_satel_2000.txt");
    EXPECT_EQ(text.find("\r\n"), 276u);
    EXPECT_EQ(text, SaturnMoonYearText(2000));
}

TEST(ShippedMoonTables, AreWhatTheGeneratorWrites) {
    // The years shipped in the program folder, as tools/saturn_moons writes them.
    std::FILE* f = std::fopen((std::string(VELMORA_SOURCE_DIR) + "/data/sat_satel_2026.txt").c_str(), "rb");
    ASSERT_NE(f, nullptr);
    std::string bytes;
    char buf[65536];
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
    EXPECT_TRUE(bytes == SaturnMoonYearText(2026));
}

// The table follows the UT year of the instant, whatever the zone: the last local half hour
// of 2024 at +14 h is still 2024 in UT, at -12 h already 2025, and both are covered.
TEST_F(MoonTable, TheYearIsTheUtYearOfTheInstant) {
    struct Case {
        int localYear, month, day, hour, minute;
        int zone;
        int utYear;
    };
    const Case cases[] = {
        {2024, 12, 31, 23, 59, 14, 2024}, {2025, 1, 1, 0, 1, 14, 2024},
        {2024, 12, 31, 23, 59, -12, 2025}, {2025, 1, 1, 0, 1, -12, 2025},
    };
    for (const Case& c : cases) {
        SaturnMoonRowCount = 0;
        const double jd =
            static_cast<double>(CalendarJulianDay(c.localYear, c.month, c.day, c.hour, c.minute, 0)) - c.zone / 24.0;
        LoadSaturnMoonTable(jd);
        EXPECT_EQ(SaturnMoonTableYear, c.utYear) << c.localYear << " " << c.zone;
        InterpolateSaturnMoons(jd);
        EXPECT_EQ(FoundFlag, 1);
    }
}

}  // namespace
