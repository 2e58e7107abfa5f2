/*
 * Turns the catalogue files into lines, the lines into column fields, and the fields into numbers
 * and positions for the data tests. ReadLines checks the line ends and strips them; the position
 * readers then cut with Cols and convert with Int or Num, hours for right ascension and degrees
 * for declination. Faults in a file's structure are reported as test failures and what was read so
 * far is returned, while a malformed number throws. ReadBoundaries alone works across lines,
 * because its outlines are marked off by separator lines.
 */
#include "tests/data/catalogue_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <sstream>

#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace catalogue_test {

std::string DataPath(std::string_view name) {
    return std::string(VELMORA_SOURCE_DIR) + "/data/" + std::string(name);
}

std::vector<std::string> ReadLines(std::string_view name) {
    std::vector<std::string> lines;
    // Binary mode keeps the CR in the data, which a text mode stream may drop; the check below
    // needs to see it.
    std::ifstream in(DataPath(name), std::ios::binary);
    if (!in) {
        // The fatal ASSERT macros cannot be used in a function that returns a value, so the
        // failure is recorded and the return is written out.
        ADD_FAILURE() << "missing data file " << name;
        return lines;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string bytes = buffer.str();
    size_t start = 0;
    while (start < bytes.size()) {
        const size_t lf = bytes.find('\n', start);
        if (lf == std::string::npos) {
            ADD_FAILURE() << name << ": the last line has no line end";
            lines.push_back(bytes.substr(start));
            break;
        }
        // The test for an empty stretch comes first: with the LF at the very start of the file, lf
        // - 1 would lie before the data.
        if (lf == start || bytes[lf - 1] != '\r') {
            ADD_FAILURE() << name << ": line " << lines.size() + 1 << " does not end in CR LF";
            return lines;
        }
        lines.push_back(bytes.substr(start, lf - 1 - start));
        start = lf + 1;
    }
    return lines;
}

std::string Cols(const std::string& line, size_t a, size_t b) {
    if (a > line.size()) return {};
    // Columns count from 1, so a must be at least 1. Cols("ABCDE", 4, 9) takes two characters from
    // offset 3 and gives "DE".
    return line.substr(a - 1, std::min(b, line.size()) - (a - 1));
}

char Col(const std::string& line, size_t a) { return a <= line.size() ? line[a - 1] : '\0'; }

bool IsBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::string Trim(std::string_view text) {
    const size_t a = text.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    const size_t b = text.find_last_not_of(' ');
    return std::string(text.substr(a, b - a + 1));
}

double Num(const std::string& field) {
    if (field.find('.') != std::string::npos) throw vcl::EConvertError("a point in '" + field + "'");
    return static_cast<double>(vcl::StrToFloat(field));
}

int32_t Int(const std::string& field) {
    // Emptiness is tested first because back() needs at least one character.
    if (field.empty() || field.back() == ' ') throw vcl::EConvertError("not an integer field '" + field + "'");
    return vcl::StrToInt(field);
}

double RaTenths(const std::string& line, size_t h, size_t m, size_t t) {
    // A tenth of a minute is 1/600 of an hour: 5 h 35 m and 5 tenths give 5 + 0.58333 + 0.00833 =
    // 5.59167.
    return Int(Cols(line, h, h + 1)) + Int(Cols(line, m, m + 1)) / 60.0 + Int(Cols(line, t, t)) / 600.0;
}

double DecMinutes(const std::string& line, size_t sign, size_t d, size_t m) {
    const double v = Int(Cols(line, d, d + 1)) + Int(Cols(line, m, m + 1)) / 60.0;
    // The sign goes on the finished sum. Put on the degrees alone it would be lost for -00 06,
    // which has to give -0.1.
    return Col(line, sign) == '-' ? -v : v;
}

double RaSeconds(const std::string& line, size_t h, size_t m, size_t s, size_t s_last) {
    return Int(Cols(line, h, h + 1)) + Int(Cols(line, m, m + 1)) / 60.0 + Num(Cols(line, s, s_last)) / 3600.0;
}

double DecSeconds(const std::string& line, size_t sign, size_t d, size_t m, size_t s) {
    const double v = Int(Cols(line, d, d + 1)) + Int(Cols(line, m, m + 1)) / 60.0 + Int(Cols(line, s, s + 1)) / 3600.0;
    return Col(line, sign) == '-' ? -v : v;
}

double SeparationDeg(double ra1, double dec1, double ra2, double dec2) {
    const double r = std::numbers::pi / 180.0;
    const double c = std::sin(dec1 * r) * std::sin(dec2 * r) +
                     std::cos(dec1 * r) * std::cos(dec2 * r) * std::cos((ra1 - ra2) * 15.0 * r);
    // Rounding can carry the cosine just past 1 for equal positions, and acos would then return
    // NaN; the clamp gives 0 degrees instead.
    return std::acos(std::max(-1.0, std::min(1.0, c))) / r;
}

namespace {
bool IsSeparator(const std::string& line) { return Cols(line, 2, 3) == "--"; }
}  // namespace

std::vector<Outline> ReadBoundaries(const std::vector<std::string>& lines) {
    std::vector<Outline> outlines;
    size_t i = 0;
    if (lines.empty() || !IsSeparator(lines[0])) {
        ADD_FAILURE() << "the boundary file does not begin with a separator";
        return outlines;
    }
    ++i;
    while (true) {
        if (i >= lines.size()) {
            ADD_FAILURE() << "the boundary file lacks its two closing separators";
            return outlines;
        }
        if (IsSeparator(lines[i])) {
            // The line before was a separator too, so this one closes the data and has to be the
            // last line.
            if (i == 1 || IsSeparator(lines[i - 1])) {
                EXPECT_EQ(i + 1, lines.size()) << "lines after the closing separators";
                return outlines;
            }
            ++i;
            continue;
        }
        // An outline is opened at its first point, not at its separator, so the closing separators
        // add no empty outline. The first line is known to be a separator, so back() below has an
        // element.
        if (IsSeparator(lines[i - 1])) outlines.push_back({Trim(Cols(lines[i - 1], 4, lines[i - 1].size())), {}});
        if (i + 1 >= lines.size()) {
            ADD_FAILURE() << "a right ascension without its declination";
            return outlines;
        }
        outlines.back().points.push_back({Num(lines[i]), Num(lines[i + 1])});
        i += 2;
    }
}

const std::vector<std::string>& Constellations() {
    // The order counts: the language files are compared with this list, and a position in it
    // serves as a line index into them.
    static const std::vector<std::string> all = {
        "And", "Ant", "Aps", "Aqr", "Aql", "Ara", "Ari", "Aur", "Boo", "Cae", "Cam", "Cnc", "CVn", "CMa",
        "CMi", "Cap", "Car", "Cas", "Cen", "Cep", "Cet", "Cha", "Cir", "Col", "Com", "CrA", "CrB", "Crv",
        "Crt", "Cru", "Cyg", "Del", "Dor", "Dra", "Equ", "Eri", "For", "Gem", "Gru", "Her", "Hor", "Hya",
        "Hyi", "Ind", "Lac", "Leo", "LMi", "Lep", "Lib", "Lup", "Lyn", "Lyr", "Men", "Mic", "Mon", "Mus",
        "Nor", "Oct", "Oph", "Ori", "Pav", "Peg", "Per", "Phe", "Pic", "Psc", "PsA", "Pup", "Pyx", "Ret",
        "Sge", "Sgr", "Sco", "Scl", "Sct", "Ser", "Sex", "Tau", "Tel", "Tri", "TrA", "Tuc", "UMa", "UMi",
        "Vel", "Vir", "Vol", "Vul"};
    return all;
}

}  // namespace catalogue_test
