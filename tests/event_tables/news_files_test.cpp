// The news of the day's shipped files: the name days "./imieniny.txt" (one line a day of a
// leap year, in the columns the news panel reads) and the astronomical news "./aktu.txt"
// against reference instants of an independent library.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "vcl/runtime/codepage.h"

namespace news_files_test {

const std::string Data = std::string(VELMORA_SOURCE_DIR) + "/data/";
const std::string Fixtures = std::string(VELMORA_SOURCE_DIR) + "/tests/event_tables/fixtures/";

// The lines of a Windows-1250 file with CR LF line ends, as UTF-8.
std::vector<std::string> Lines(const std::string& path) {
    // Binary mode keeps the CR of each line end on every platform, so the check below can see it.
    std::ifstream f(path, std::ios::binary);
    EXPECT_TRUE(f.good()) << path;
    std::vector<std::string> out;
    for (std::string l; std::getline(f, l);) {
        EXPECT_TRUE(!l.empty() && l.back() == '\r') << path << ": " << l;
        // A line without its CR fails the test but is still kept, so the line count and numbering
        // stay true. The emptiness test must come first, since back() on an empty string is
        // undefined.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        out.push_back(vcl::Cp1250ToUtf8(l));
    }
    return out;
}

TEST(NameDays, OneLineForEveryDayOfALeapYear) {
    const std::vector<std::string> lines = Lines(Data + "imieniny.txt");
    ASSERT_EQ(lines.size(), 366u);
    // February has 29 days, so the lengths add up to the 366 lines asserted above and lines[i]
    // stays in range.
    static const int monthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    size_t i = 0;
    for (int m = 1; m <= 12; ++m)
        for (int d = 1; d <= monthDays[m - 1]; ++d, ++i) {
            char key[32];
            std::snprintf(key, sizeof key, "%02d %02d ", m, d);
            const std::string& l = lines[i];
            EXPECT_EQ(l.substr(0, 6), key) << "line " << i + 1;
            ASSERT_GT(l.size(), 7u) << l;
            EXPECT_NE(l[6], ' ') << l;  // the names begin in column 7
        }
    std::map<std::string, std::string> names;
    // The key is the date without its trailing space, such as "06 24", as the table below writes
    // it.
    for (const std::string& l : lines) names[l.substr(0, 5)] = l.substr(6);
    const struct {
        const char* day;
        std::vector<const char*> has;
    } known[] = {
        {"06 24", {"Jana"}},      {"04 23", {"Jerzego", "Wojciecha"}}, {"06 29", {"Piotra i Pawła"}},
        {"11 11", {"Marcina"}},   {"11 25", {"Katarzyny"}},            {"11 30", {"Andrzeja"}},
        {"12 04", {"Barbary"}},   {"12 06", {"Mikołaja"}},             {"12 24", {"Adama i Ewy"}},
        {"03 19", {"Józefa"}},    {"02 14", {"Walentego"}},            {"01 06", {"Kacpra", "Melchiora", "Baltazara"}},
    };
    // A date missing from the map yields an empty string here, so the search fails the expectation
    // instead of throwing.
    for (const auto& k : known)
        for (const char* name : k.has) EXPECT_NE(names[k.day].find(name), std::string::npos) << k.day << " " << name;
}

// UT Julian day of a civil date and time (Gregorian).
double JulianDay(int y, int m, int d, int hour, int minute) {
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (m <= 2) {
        --y;
        m += 12;
    }
    const int a = y / 100, b = 2 - a + a / 4;
    // For 2000-01-01 12:00, y = 1999 and m = 13 give b = 2 - 19 + 4 = -13, and the sum 2452653 +
    // 428 + 1 - 13 - 1524.5 + 0.5 is 2451545.0.
    return std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + d + b - 1524.5 + hour / 24.0 +
           minute / 1440.0;
}

TEST(News, LinesInOrderAndWithinTwoMinutesOfTheReference) {
    const std::vector<std::string> lines = Lines(Data + "aktu.txt");
    ASSERT_GT(lines.size(), 40000u);
    // The timed events by their English name: the instants of each kind.
    std::map<std::string, std::vector<double>> timed;
    std::string previous;
    for (const std::string& l : lines) {
        ASSERT_GE(l.size(), 12u) << l;
        EXPECT_EQ(l[10], ' ') << l;
        // Comparing text gives date order because the year comes first in fixed columns; equal
        // dates pass.
        EXPECT_GE(l.substr(0, 10), previous) << l;  // in date order
        previous = l.substr(0, 10);
        const int year = std::stoi(l.substr(0, 4));
        EXPECT_TRUE(year >= 1700 && year <= 2150) << l;  // every year the program shows
        const size_t slash = l.find(" / ");
        ASSERT_NE(slash, std::string::npos) << l;
        // Searching backwards from the slash keeps a " UT" in the English name from matching.
        const size_t ut = l.rfind(" UT", slash);
        if (ut == std::string::npos) {
            EXPECT_EQ(l.compare(11, 14, "Maksimum roju "), 0) << l;
            continue;
        }
        // ut is the space before "UT", so "hh:mm" fills the five characters ahead of it.
        const int hour = std::stoi(l.substr(ut - 5, 2)), minute = std::stoi(l.substr(ut - 2, 2));
        timed[l.substr(slash + 3)].push_back(
            JulianDay(year, std::stoi(l.substr(5, 2)), std::stoi(l.substr(8, 2)), hour, minute));
    }
    // 1700 to 2150 inclusive is 451 years, with one of each season a year.
    EXPECT_EQ(timed["March equinox"].size(), 451u);
    EXPECT_EQ(timed["December solstice"].size(), 451u);
    // The quotient is about 5578.09, so 5578 or 5579 full moons pass.
    EXPECT_NEAR(static_cast<double>(timed["Full Moon"].size()), 451 * 365.2425 / 29.530589, 1.0);  // 451 years

    static const char* const seasons[] = {"March equinox", "June solstice", "September equinox", "December solstice"};
    static const char* const phases[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    std::ifstream f(Fixtures + "astronomy_engine_news.txt");
    int compared = 0;
    double worst = 0;
    for (std::string l; std::getline(f, l);) {
        if (l.empty() || l[0] == '#') continue;
        std::istringstream in(l);
        char kind;
        int index;
        double jd;
        in >> kind >> index >> jd;
        const std::vector<double>& ours = timed[kind == 'S' ? seasons[index] : phases[index]];
        // The huge start value makes a kind with no instants fail the two-minute limit.
        double nearest = 1e9;
        for (double t : ours) nearest = std::fabs(t - jd) < std::fabs(nearest) ? t - jd : nearest;
        EXPECT_LE(std::fabs(nearest) * 1440, 2.0) << l;
        worst = std::max(worst, std::fabs(nearest) * 1440);
        ++compared;
    }
    // The exact count catches an absent or shortened reference file, which would otherwise pass
    // with nothing compared.
    EXPECT_EQ(compared, 211);
    std::printf("largest difference from the reference: %.2f min over %d events\n", worst, compared);
}

}  // namespace news_files_test
