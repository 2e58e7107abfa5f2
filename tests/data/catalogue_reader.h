// A small reader of the shipped catalogue files, cutting their lines by column the way
// the program's loaders do: the file's bytes are Windows-1250, so a column is a byte.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace catalogue_test {

// The program folder shipped with the sources.
std::string DataPath(std::string_view name);

// The lines of a data file without their line ends. Fails the current test (and returns
// what it could read) when the file is missing or a line does not end in CR LF.
std::vector<std::string> ReadLines(std::string_view name);

// Characters a..b (1-based, inclusive); what lies beyond the end of the line is left out.
std::string Cols(const std::string& line, size_t a, size_t b);
// Character a (1-based), or '\0' beyond the end.
char Col(const std::string& line, size_t a);
bool IsBlank(std::string_view text);
std::string Trim(std::string_view text);

// A number with the decimal comma, as the loaders convert it: leading and trailing blanks
// allowed, a point refused. Throws vcl::EConvertError.
double Num(const std::string& field);
// A decimal integer: leading blanks allowed, no trailing blank, not empty.
int32_t Int(const std::string& field);

// Hours, minutes and tenths of a minute; degrees and arc minutes with a sign column.
double RaTenths(const std::string& line, size_t h, size_t m, size_t t);
double DecMinutes(const std::string& line, size_t sign, size_t d, size_t m);

// Hours, minutes and seconds (the seconds field from s to s_last, read as a number);
// degrees, arc minutes and arc seconds of two columns each with a sign column.
double RaSeconds(const std::string& line, size_t h, size_t m, size_t s, size_t s_last);
double DecSeconds(const std::string& line, size_t sign, size_t d, size_t m, size_t s);

// Separation of two positions (hours, degrees), in degrees.
double SeparationDeg(double ra1, double dec1, double ra2, double dec2);

struct Point {
    double ra, dec;  // hours, degrees
};

// One outline of the constellation boundary file, with the name of its separator line.
struct Outline {
    std::string name;
    std::vector<Point> points;
};

// The boundary file as the start-up reads it: outlines follow their separator line as
// pairs of number lines; two separators in a row end the data.
std::vector<Outline> ReadBoundaries(const std::vector<std::string>& lines);

// The 88 IAU abbreviations.
const std::vector<std::string>& Constellations();

}  // namespace catalogue_test
