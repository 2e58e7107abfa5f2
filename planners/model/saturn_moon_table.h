// The yearly tables of Saturn's eight classical moons and their interpolation.
//
// A table file "./sat_satel_<year>.txt" holds one row every 3 hours (1/8 day) of the UT year
// and a day on either side, in fixed columns (1-based):
//   1..20   the row's UT date and time as text (not read)
//   21..33  the row's instant, Julian day UT, decimal comma
//   34..36  not read
//   moon j (1 Mimas .. 8 Iapetus), coordinate k (1 X, 2 Y, 3 Z): a sign column at
//   30j + 10k - 3 ("-" negates, anything else leaves the value as it is), then the
//   magnitude in 7 columns, then two blanks.
// X, Y, Z are in Saturn radii: X to the west (right in the normal view), Y to the north,
// Z of zero or more when the moon is farther than Saturn.
//
// The files of the years 1700 .. 2150 are made by the program itself from the satellite
// theory of core/saturn_moons.h: the program folder ships some, any other is generated
// the first time it is needed.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int32_t SaturnMoonTableCapacity = 3500;
constexpr int32_t SaturnMoonFirstYear = 1700;
constexpr int32_t SaturnMoonLastYear = 2150;

struct TSaturnMoonRow {
    long double Time = 0;          // Julian day UT
    double Moon[8][3] = {};        // [moon][X, Y, Z], Saturn radii, signed
};

// Rows 1 .. 3500 ([0] unused) of the last file read. A later load overwrites rows from row
// 1 on; rows beyond the new count keep what a longer file left and are never used.
extern std::array<TSaturnMoonRow, SaturnMoonTableCapacity + 1> SaturnMoonTable;
extern int32_t SaturnMoonRowCount;           // rows of the last complete load, 0 at start
extern int32_t SaturnMoonTableYear;          // the year of that load, 0 at start
extern double SaturnMoonPositions[8][3];     // the moons at the last instant a row was found
extern int32_t SaturnBaseRow;                // the middle row of the five used
extern double InterpolationPoints[5];        // y1 .. y5
extern long double InterpolationFactor;      // n
extern long double InterpolationResult;
extern int32_t FoundFlag;                    // 1 when the last search found its row

// "./sat_satel_2024.txt"
std::string SaturnMoonFileName(int32_t year);

// The whole file of a year 1700 .. 2150 as it is written to disk (CR LF line ends), and
// its rows as lines. Equal for equal years, on every run.
std::vector<std::string> SaturnMoonYearLines(int32_t year);
std::string SaturnMoonYearText(int32_t year);
// Writes the year's file into the program folder, replacing it safely.
void WriteSaturnMoonYear(int32_t year);

// Reads a table file completely. A missing or unreadable file, one of more than 3500 rows,
// or rows that are not 1/8 day apart in time order raise the input/output error; a field
// that is not a number raises the conversion error. Both name the file (and the line).
std::vector<TSaturnMoonRow> ReadSaturnMoonFile(const std::string& name);

// The load step: the table of the UT year of an instant (Julian day UT). A year 1700 .. 2150 whose file is
// missing from the program folder is generated there first. Any other missing file leaves
// the table as it was. The file is read whole before the table changes, so a faulty file
// leaves the previous table and count as they were (and the error names the file and line).
void LoadSaturnMoonTable(double jdUT);
void LoadSaturnMoonTableOfYear(int32_t year);

// The search and interpolation for an instant (Julian day UT): the first row r >= 4 (up to
// the count - 1) whose time is not earlier than the instant gives the middle row r - 1 and
// the factor n = (instant - its time) / 0.125; each coordinate is the five-point interpolation over
// rows r - 3 .. r + 1, into SaturnMoonPositions, and FoundFlag := 1. An instant the table
// does not hold (after row count - 1, or before row 3) finds nothing: FoundFlag := 0 and the
// positions stay as they were.
void InterpolateSaturnMoons(double jdUT);

// The five-point interpolation (the second to fourth differences of five tabular values):
// InterpolationPoints and InterpolationFactor in, InterpolationResult out; n = -2 .. 2 give
// y1 .. y5.
void FivePointInterpolation();
