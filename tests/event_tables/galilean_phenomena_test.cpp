// The phenomena of Jupiter's moons as the program makes them for a year without a shipped
// file: the same bytes as the shipped files of sampled years (the generator check compares
// all seventy), the lines of instants at the edges of a minute and of a year, the scan's
// instants, and the test that tells a complete made file from a damaged one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/galilean_phenomena.h"

namespace galilean_phenomena_test {

const std::string Data = std::string(VELMORA_SOURCE_DIR) + "/data/";

std::string FileText(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f.good()) << path;
    return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

int DayOfYear(int year, int month, int day) {
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return before[month - 1] + day + (leap && month > 2 ? 1 : 0);
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    return text;
}

// The first and the last year of each span the shipped files were scanned in, and one
// inside: the made file is the shipped one byte for byte.
TEST(GalileanPhenomena, MadeYearsAreTheShippedFiles) {
    for (int year : {1990, 2020, 2040, 2059}) {
        const std::string made = Joined(galilean::PhenomenaYearLines(year));
        EXPECT_TRUE(made == FileText(Data + "galsat_" + std::to_string(year) + ".txt")) << year;
        EXPECT_TRUE(galilean::IsCompletePhenomenaYear(made, year)) << year;
    }
}

// The Jupiter picture's moons are those of the lists: at each listed start or end of an
// occultation or a transit of 2026 (rounded to the minute) the moon stands on the limb of the
// flattened disc as the picture's offsets place it, within 0.02 Jupiter radii and the moon's
// motion in half a minute.
TEST(GalileanPhenomena, ThePicturesMoonsReachTheLimbAtTheListedMinutes) {
    const std::string text = FileText(Data + "galsat_2026.txt");
    static const std::string months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    constexpr double Flattening = 66854.0 / 71492.0;
    // Largest speed across the sky, equatorial radii a minute: 17.3, 13.7, 10.9, 8.2 km/s.
    const double perMinute[4] = {0.0146, 0.0115, 0.0092, 0.0069};
    int checked = 0;
    double worst = 0, largest = 0;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        const std::string l = text.substr(at, end - at);
        at = end == std::string::npos ? text.size() : end + 2;
        if (l.size() < 34 || (l.compare(5, 3, "Occ") != 0 && l.compare(5, 3, "Tra") != 0)) continue;
        const int moon = l.compare(0, 3, "  I") == 0 ? 0 : l.compare(0, 3, " II") == 0 ? 1 : l.compare(0, 3, "III") == 0 ? 2 : 3;
        const int month = static_cast<int>(months.find(l.substr(20, 3)) / 3) + 1;
        const int day = std::stoi(l.substr(17, 2)), hour = std::stoi(l.substr(29, 2)), minute = std::stoi(l.substr(32, 2));
        const double ut = galilean::YearStartUT(2026) + (DayOfYear(2026, month, day) - 1) + (hour * 60 + minute) / 1440.0;
        const galilean::TApparentOffset o = galilean::ApparentOffsets(ut)[static_cast<size_t>(moon)];
        const double r = std::hypot(o.X, o.Y / Flattening);
        worst = std::max(worst, std::fabs(r - 1) - perMinute[moon] / 2);
        largest = std::max(largest, std::fabs(r - 1));
        EXPECT_LT(std::fabs(r - 1), 0.02 + perMinute[moon] / 2) << l;
        EXPECT_EQ(o.Front, l.compare(5, 3, "Tra") == 0) << l;
        ++checked;
    }
    EXPECT_GT(checked, 1000);
    std::printf("limb at the listed minutes: %d events, largest distance from it %.4f radii (%.4f beyond the rounding)\n",
                checked, largest, worst);
}

// A year far from the shipped ones: complete, in order, of that year, the same whatever the
// number of threads.
TEST(GalileanPhenomena, AYearOutsideTheShippedOnesIsCompleteAndAsOnOneThread) {
    const std::vector<std::string> lines = galilean::PhenomenaYearLines(1750);
    EXPECT_TRUE(galilean::IsCompletePhenomenaYear(Joined(lines), 1750));
    EXPECT_GT(lines.size(), 2500u);
    // Io passes the shadow, the disc and its front every orbit: all eight kinds of line
    // (Callisto may miss the shadow and the disc for years at a time).
    for (const char* kind : {"Ecl sta", "Ecl end", "Occ sta", "Occ end", "Tra sta", "Tra end", "Sha sta", "Sha end"}) {
        size_t n = 0;
        for (const std::string& l : lines) n += l.compare(0, 3, "  I") == 0 && l.compare(5, 7, kind) == 0;
        EXPECT_GT(n, 100u) << kind;
    }
    // Two days across a month's end on one thread and on four.
    const std::vector<double> grid = galilean::YearScanGrid(1750);
    const std::span<const double> piece(grid.data() + 8500, 600);
    const auto one = galilean::ScanPhenomena(piece, 1), four = galilean::ScanPhenomena(piece, 4);
    ASSERT_EQ(one.size(), four.size());
    ASSERT_GT(one.size(), 5u);
    for (size_t k = 0; k < one.size(); ++k) {
        EXPECT_EQ(one[k].UT, four[k].UT);
        EXPECT_EQ(one[k].Moon, four[k].Moon);
        EXPECT_EQ(one[k].Kind, four[k].Kind);
    }
}

TEST(GalileanPhenomena, LinesRoundToTheMinuteHalvesUpAcrossTheYearsEnd) {
    const double y1750 = galilean::YearStartUT(1750), y2000 = galilean::YearStartUT(2000);
    struct TCase {
        galilean::TPhenomenon P;
        const char* Line;
        int Year;
    };
    const TCase cases[] = {
        {{y1750 - 29.9 / 86400, 0, galilean::Eclipse, true}, "  I  Ecl sta      1 Jan 1750  0:00", 1750},
        {{y1750 - 30.1 / 86400, 1, galilean::Occultation, false}, " II  Occ end     31 Dec 1749 23:59", 1749},
        {{y2000 + (10 * 60 + 4.5) / 1440, 2, galilean::Transit, true}, "III  Tra sta      1 Jan 2000 10:05", 2000},
        {{y2000 + 0.5 / 1440, 3, galilean::ShadowTransit, false}, " IV  Sha end      1 Jan 2000  0:01", 2000},
        {{galilean::YearStartUT(2150) + 364 + 23.5 / 24, 0, galilean::Eclipse, false},
         "  I  Ecl end     31 Dec 2150 23:30", 2150},
    };
    for (const TCase& c : cases) {
        int year = 0;
        EXPECT_EQ(galilean::PhenomenonLine(c.P, &year), c.Line);
        EXPECT_EQ(year, c.Year) << c.Line;
    }
}

TEST(GalileanPhenomena, TheScanCoversTheYearInFiveMinuteSteps) {
    for (int year : {1700, 1989, 2020, 2033, 2060, 2150}) {
        const std::vector<double> grid = galilean::YearScanGrid(year);
        ASSERT_GT(grid.size(), 100000u) << year;
        // Everything rounding into the year lies between the first and the last instant; the
        // first year of a span the shipped files were scanned in starts at its 1 January, as
        // they did.
        if (year == 2020) EXPECT_EQ(grid.front(), galilean::YearStartUT(2020));
        else EXPECT_LE(grid.front(), galilean::YearStartUT(year) - 0.5 / 1440) << year;
        EXPECT_GE(grid.back(), galilean::YearStartUT(year + 1) - 0.5 / 1440) << year;
        for (size_t k = 1; k < grid.size(); ++k) ASSERT_NEAR(grid[k] - grid[k - 1], 5.0 / 1440, 1e-9) << year;
    }
}

// A complete file and the damage a made file may meet: cut short (at a line's end or within
// a line), edited by hand, from another year, out of order, with a missing line end.
TEST(GalileanPhenomena, OnlyACompleteFileOfTheYearCounts) {
    const std::string good = FileText(Data + "galsat_2041.txt");
    ASSERT_TRUE(galilean::IsCompletePhenomenaYear(good, 2041));
    const size_t half = good.find("\r\n", good.size() / 2) + 2;
    const size_t firstEnd = good.find("\r\n") + 2, secondEnd = good.find("\r\n", firstEnd) + 2;
    std::string swapped = good.substr(firstEnd, secondEnd - firstEnd) + good.substr(0, firstEnd) + good.substr(secondEnd);
    std::string edited = good;
    edited[half + 31] = 'x';  // a minute's digit
    std::string badDay = good;
    badDay.replace(half + 17, 2, "32");
    struct TCase {
        const char* What;
        std::string Text;
        int Year;
    };
    const TCase cases[] = {
        {"another year", good, 2042},
        {"cut at a line's end", good.substr(0, half), 2041},
        {"cut within a line", good.substr(0, good.size() - 5), 2041},
        {"the last line end missing", good.substr(0, good.size() - 2), 2041},
        {"the first lines swapped", swapped, 2041},
        {"a letter for a digit", edited, 2041},
        {"day 32", badDay, 2041},
        {"line ends LF", [&] {
             std::string lf;
             for (char c : good)
                 if (c != '\r') lf += c;
             return lf;
         }(),
         2041},
        {"empty", "", 2041},
        {"the year twice", good + good, 2041},
    };
    for (const TCase& c : cases) EXPECT_FALSE(galilean::IsCompletePhenomenaYear(c.Text, c.Year)) << c.What;
    for (int year : {1990, 2000, 2024, 2059})
        EXPECT_TRUE(galilean::IsCompletePhenomenaYear(FileText(Data + "galsat_" + std::to_string(year) + ".txt"), year))
            << year;
}

}  // namespace galilean_phenomena_test
