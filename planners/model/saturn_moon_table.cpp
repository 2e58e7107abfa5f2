#include "planners/model/saturn_moon_table.h"

#include <cmath>
#include <cstdio>

#include "core/calendar.h"
#include "core/saturn_moons.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/paths.h"
#include "vcl/runtime/textfile.h"

std::array<TSaturnMoonRow, SaturnMoonTableCapacity + 1> SaturnMoonTable{};
int32_t SaturnMoonRowCount = 0;
int32_t SaturnMoonTableYear = 0;
double SaturnMoonPositions[8][3] = {};
int32_t SaturnBaseRow = 0;
double InterpolationPoints[5] = {};
long double InterpolationFactor = 0;
long double InterpolationResult = 0;
int32_t FoundFlag = 0;

namespace {

constexpr double RowStep = 0.125;
constexpr int TimeColumn = 21, TimeWidth = 13, ValueWidth = 7;

// 1-based column of the sign of coordinate k (1..3) of moon j (1..8).
int SignColumn(int j, int k) { return 30 * j + 10 * k - 3; }

// Columns from..from+width-1 (1-based) of a line, as far as the line reaches.
std::string Field(const std::string& line, int from, int width) {
    const size_t start = static_cast<size_t>(from - 1);
    if (start >= line.size()) return {};
    return line.substr(start, static_cast<size_t>(width));
}

std::string DecimalComma(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

double YearStartJD(int32_t year) { return static_cast<double>(CalendarJulianDay(year, 1, 1, 0, 0, 0)); }

}  // namespace

std::string SaturnMoonFileName(int32_t year) { return "./sat_satel_" + std::to_string(year) + ".txt"; }

std::vector<std::string> SaturnMoonYearLines(int32_t year) {
    // The UT year and a day before and after it, so that the interpolation has two rows on
    // either side of every instant of the year.
    const double first = YearStartJD(year) - 1.0;
    const double last = YearStartJD(year + 1) + 1.0;
    const int count = static_cast<int>(std::lround((last - first) / RowStep)) + 1;
    const std::vector<saturn::TMoonPositions> moons = saturn::SaturnMoonSeries(first, count, RowStep);
    std::vector<std::string> lines;
    lines.reserve(moons.size());
    char buf[64];
    for (int i = 0; i < count; ++i) {
        const double jd = first + i * RowStep;
        const TWorkDateTime d = DateTimeOfJulianDay(jd);
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d UT ", static_cast<int>(d.Year),
                      static_cast<int>(d.Month), static_cast<int>(d.Day), static_cast<int>(d.Hour),
                      static_cast<int>(d.Minute));
        std::string line = buf;
        std::snprintf(buf, sizeof buf, "%13.5f   ", jd);
        line += DecimalComma(buf);
        for (const saturn::TMoonXYZ& m : moons[i]) {
            for (double v : {m.X, m.Y, m.Z}) {
                std::snprintf(buf, sizeof buf, "%c%7.4f  ", v < 0 ? '-' : '+', std::fabs(v));
                line += DecimalComma(buf);
            }
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::string SaturnMoonYearText(int32_t year) {
    std::string text;
    for (const std::string& line : SaturnMoonYearLines(year)) text += line + "\r\n";
    return text;
}

void WriteSaturnMoonYear(int32_t year) { vcl::WriteAllLines(SaturnMoonFileName(year), SaturnMoonYearLines(year)); }

std::vector<TSaturnMoonRow> ReadSaturnMoonFile(const std::string& name) {
    const std::vector<std::string> lines = vcl::ReadAllLines(name);
    if (lines.size() > static_cast<size_t>(SaturnMoonTableCapacity))
        throw vcl::EInOutError("The moon table " + name + " has " + std::to_string(lines.size()) +
                               " rows, more than the " + std::to_string(SaturnMoonTableCapacity) + " it may hold");
    std::vector<TSaturnMoonRow> rows(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        const long lineNo = static_cast<long>(i + 1);
        TSaturnMoonRow& row = rows[i];
        row.Time = vcl::FileFloat(Field(line, TimeColumn, TimeWidth), name, lineNo, 0, 1e8);
        for (int j = 1; j <= 8; ++j)
            for (int k = 1; k <= 3; ++k) {
                const int sign = SignColumn(j, k);
                double v = static_cast<double>(vcl::FileFloat(Field(line, sign + 1, ValueWidth), name, lineNo, -1e6, 1e6));
                if (Field(line, sign, 1) == "-") v = -v;
                row.Moon[j - 1][k - 1] = v;
            }
        // Rows follow one another 3 hours apart; the interpolation relies on it.
        if (i > 0 && std::fabs(static_cast<double>(row.Time - rows[i - 1].Time) - RowStep) > 1e-6)
            throw vcl::EInOutError("The rows of the moon table " + name + " are not 3 hours apart in time order" +
                                   vcl::FileLineText(name, lineNo));
    }
    return rows;
}

void LoadSaturnMoonTableOfYear(int32_t year) {
    const std::string name = SaturnMoonFileName(year);
    if (!vcl::FileExists(name)) {
        if (year < SaturnMoonFirstYear || year > SaturnMoonLastYear) return;
        WriteSaturnMoonYear(year);
    }
    const std::vector<TSaturnMoonRow> rows = ReadSaturnMoonFile(name);
    for (size_t i = 0; i < rows.size(); ++i) SaturnMoonTable[i + 1] = rows[i];
    SaturnMoonRowCount = static_cast<int32_t>(rows.size());
    SaturnMoonTableYear = year;
}

void LoadSaturnMoonTable(double jdUT) { LoadSaturnMoonTableOfYear(static_cast<int32_t>(DateTimeOfJulianDay(jdUT).Year)); }

void FivePointInterpolation() {
    const long double y1 = InterpolationPoints[0], y2 = InterpolationPoints[1], y3 = InterpolationPoints[2],
                      y4 = InterpolationPoints[3], y5 = InterpolationPoints[4];
    const long double n = InterpolationFactor;
    const long double A = y2 - y1, B = y3 - y2, C = y4 - y3, D = y5 - y4;
    const long double E = B - A, F = C - B, G = D - C;
    const long double H = F - E, J = G - F;
    const long double K = J - H;
    InterpolationResult = y3 + n * (B + C) / 2 + n * n / 2 * F + n * (n * n - 1) / 6 * (H + J) / 2 +
                          n * n * (n * n - 1) / 24 * K;
}

void InterpolateSaturnMoons(double jdUT) {
    FoundFlag = 0;
    const int32_t N = SaturnMoonRowCount;
    const long double jd = jdUT;
    // An instant before row 3 would be extrapolated from rows that do not hold it.
    if (N < 5 || jd < SaturnMoonTable[3].Time) return;
    for (int32_t r = 4; r <= N - 1; ++r) {
        if (SaturnMoonTable[r].Time < jd) continue;
        const int32_t b = r - 1;
        SaturnBaseRow = b;
        InterpolationFactor = (jd - SaturnMoonTable[b].Time) / RowStep;
        for (int j = 0; j < 8; ++j)
            for (int k = 0; k < 3; ++k) {
                for (int q = 0; q < 5; ++q) InterpolationPoints[q] = SaturnMoonTable[b - 2 + q].Moon[j][k];
                FivePointInterpolation();
                SaturnMoonPositions[j][k] = static_cast<double>(InterpolationResult);
            }
        FoundFlag = 1;
        return;
    }
}
