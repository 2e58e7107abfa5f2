/*
 * Reads fixed-column lines of asteroid and comet orbital elements into records and finds asteroid
 * records by number. Columns are counted in UTF-8 characters, cut out by Cols and converted by
 * ReadPointNumber, with angles stored in radians. The two parsers report failure differently:
 * ParseAsteroidLine rejects the whole line, while ParseCometLine returns a record with a count of
 * bad fields. TAsteroidNumberIndex must be built from the record array before it is searched.
 */
#include "core/orbit_files.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/orbits.h"
#include "vcl/runtime/errors.h"

namespace orbits {
namespace {

constexpr double DegreesPerRadian = 180.0 / 3.14159265358979;

// Byte offset of character `k` (0-based) of a UTF-8 line, or its size beyond the end.
size_t ByteOfChar(std::string_view line, size_t k) {
    // Each step passes one lead byte and then its continuation bytes, which have the form
    // 10xxxxxx, so an accented letter in a name does not shift the columns after it.
    size_t i = 0;
    while (i < line.size() && k > 0) {
        ++i;
        while (i < line.size() && (static_cast<unsigned char>(line[i]) & 0xC0) == 0x80) ++i;
        --k;
    }
    return i;
}

// Characters a..b (1-based, inclusive); what lies beyond the end is left out.
std::string_view Cols(std::string_view line, size_t a, size_t b) {
    // The start is the offset after a - 1 characters and the end the offset after b, so columns 2
    // to 4 of "abcdef" give "bcd". A range beyond the line comes out empty.
    const size_t from = ByteOfChar(line, a - 1);
    const size_t to = ByteOfChar(line, b);
    return line.substr(from, to > from ? to - from : 0);
}

size_t CharCount(std::string_view line) {
    size_t n = 0;
    for (char c : line)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++n;
    return n;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits give 0 to 9, capitals 10 to 35, small letters 36 to 61; -1 marks any other character.
int32_t Base62(char c) {
    if (IsDigit(c)) return c - '0';
    if (c >= 'A' && c <= 'Z') return 10 + (c - 'A');
    if (c >= 'a' && c <= 'z') return 36 + (c - 'a');
    return -1;
}

bool Angle(std::string_view text, double& radians) {
    double degrees;
    if (!ReadPointNumber(text, degrees)) return false;
    radians = degrees / DegreesPerRadian;
    return true;
}

}  // namespace

// Checks the form by hand before strtod sees it, so that "inf", "nan" and hexadecimal numbers are
// refused. Leading blanks pass, trailing ones fail; "5." and ".5" pass, a lone point fails. On
// failure `value` keeps what it held.
bool ReadPointNumber(std::string_view text, double& value) {
    size_t i = 0;
    const size_t n = text.size();
    while (i < n && text[i] == ' ') ++i;
    const size_t start = i;
    if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
    size_t digits = 0;
    while (i < n && IsDigit(text[i])) ++i, ++digits;
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < n && (text[i] == '+' || text[i] == '-')) ++i;
        size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) ++i, ++exponentDigits;
        if (exponentDigits == 0) return false;
    }
    if (i != n) return false;
    const std::string copy(text.substr(start));
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // An exponent too large, as in 1e999, gives infinity and is refused here although its form is
    // valid.
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

int32_t UnpackAsteroidNumber(std::string_view packed) {
    std::string_view p = packed.substr(0, std::min<size_t>(packed.size(), 7));
    while (!p.empty() && p.back() == ' ') p.remove_suffix(1);
    // Zero means "no number". Designations that are not five characters long once trailing blanks
    // are gone end here.
    if (p.size() != 5) return 0;
    if (p[0] == '~') {
        int32_t n = 0;
        for (size_t k = 1; k < 5; ++k) {
            const int32_t d = Base62(p[k]);
            if (d < 0) return 0;
            n = n * 62 + d;
        }
        // Four base-62 digits count on from 620000, so "~000z" is 620061. The form below ends at
        // "z9999", which is 619999, so the two ranges meet without overlap.
        return 620000 + n;
    }
    const int32_t high = Base62(p[0]);
    if (high < 0) return 0;
    for (size_t k = 1; k < 5; ++k)
        if (!IsDigit(p[k])) return 0;
    // The first character counts ten-thousands: "A0001" is 10 * 10000 + 1 = 100001.
    const int32_t n = high * 10000 + std::atoi(std::string(p.substr(1)).c_str());
    return n;
}

// "(433) Eros" gives 433. The limit of nine digits keeps the value within int32_t; a tenth digit
// stands where the closing parenthesis must be, and the result is 0.
int32_t AsteroidNumberInName(std::string_view name) {
    size_t i = name.find_first_not_of(' ');
    if (i == std::string_view::npos || name[i] != '(') return 0;
    ++i;
    int64_t n = 0;
    size_t digits = 0;
    while (i < name.size() && IsDigit(name[i]) && digits < 9) n = n * 10 + (name[i++] - '0'), ++digits;
    if (digits == 0 || i >= name.size() || name[i] != ')') return 0;
    return static_cast<int32_t>(n);
}

bool ParseAsteroidLine(std::string_view line, TMinorBodyElements& r) {
    // The length test comes first, so line[0] exists when it is read.
    if (CharCount(line) < 194 || line[0] == ' ') return false;
    double h, g;
    // Fields collect in a local record, so `r` is untouched when the line is refused.
    TMinorBodyElements out;
    if (!ReadPointNumber(StripBlanksAndParens(Cols(line, 9, 13)), h)) return false;
    if (!ReadPointNumber(StripBlanksAndParens(Cols(line, 15, 19)), g)) return false;
    if (!Angle(Cols(line, 27, 35), out.MeanAnomaly) || !Angle(Cols(line, 38, 46), out.ArgPerihelion) ||
        !Angle(Cols(line, 49, 57), out.Node) || !Angle(Cols(line, 60, 68), out.Inclination) ||
        !ReadPointNumber(Cols(line, 71, 79), out.Eccentricity) || !Angle(Cols(line, 81, 91), out.MeanMotion) ||
        !ReadPointNumber(Cols(line, 93, 103), out.SemiMajorAxis))
        return false;
    try {
        // A century letter followed by a non-digit is no date: the line is dropped like
        // every other line that does not convert.
        out.EpochMJD = PackedEpochToMJD(Cols(line, 21, 25));
    } catch (const vcl::EConvertError&) {
        return false;
    }
    out.H = static_cast<float>(h);
    out.G = static_cast<float>(g);
    out.Number = UnpackAsteroidNumber(Cols(line, 1, 7));
    std::string name = TrimLeadingBlanks(Cols(line, 167, 193));
    // Padding counts characters, not bytes, so a name with accented letters is still 27 characters
    // wide.
    const size_t chars = CharCount(name);
    if (chars < 27) name.append(27 - chars, ' ');
    out.Name = std::move(name);
    r = std::move(out);
    return true;
}

TCometElements ParseCometLine(std::string_view line) {
    // The record is returned even when fields fail, so the caller has to look at Errors.
    TCometElements c;
    // The year and the month are read as they stand (a blank after them is a failure).
    auto field = [&c](std::string_view text, double& value) {
        if (!ReadPointNumber(text, value)) ++c.Errors;
    };
    auto number = [&](size_t a, size_t b, double& value) {
        const std::string s = StripBlanksAndParens(Cols(line, a, b));
        if (!ReadPointNumber(s, value)) ++c.Errors;
    };
    double year = 0, month = 0, day = 0;
    number(92, 95, c.H);
    number(97, 100, c.K);
    field(Cols(line, 15, 18), year);
    field(Cols(line, 20, 21), month);
    number(23, 29, day);
    number(31, 39, c.PerihelionDistance);
    number(42, 49, c.Eccentricity);
    double w = 0, node = 0, i = 0;
    number(52, 59, w);
    number(62, 69, node);
    number(72, 79, i);
    c.ArgPerihelion = w * (3.14159265358979323846 / 180.0);
    c.Node = node * (3.14159265358979323846 / 180.0);
    c.Inclination = i * (3.14159265358979323846 / 180.0);
    // One bad field, even one unrelated to the date, leaves PerihelionJD unset here.
    if (c.Errors == 0) {
        // Hour, minute and second of the day's fraction, each truncated.
        const double whole = std::floor(day);
        // Each unit is taken off before the next is read: a fraction of 0.78125 gives 18 hours,
        // then 45 minutes, then 0 seconds.
        long double f = static_cast<long double>(day) - whole;
        const int32_t hour = static_cast<int32_t>(std::trunc(24.0L * f));
        f -= hour / 24.0L;
        const int32_t minute = static_cast<int32_t>(std::trunc(1440.0L * f));
        f -= minute / 1440.0L;
        const int32_t second = static_cast<int32_t>(std::trunc(86400.0L * f));
        // The bounds keep the conversions to int32_t within range.
        if (std::fabs(year) < 1e6 && std::fabs(month) < 1e6 && std::fabs(whole) < 1e6)
            c.PerihelionJD = CalendarToJD(static_cast<int32_t>(std::nearbyint(year)),
                                          static_cast<int32_t>(std::nearbyint(month)), static_cast<int32_t>(whole),
                                          hour, minute, second);
        else
            ++c.Errors;  // no calendar date
    }
    std::string name(Cols(line, 103, std::string_view::npos / 2));
    // The name ends up exactly 50 characters long, padded or cut.
    const size_t chars = CharCount(name);
    if (chars < 50) name.append(50 - chars, ' ');
    else name = std::string(Cols(name, 1, 50));
    c.Name = std::move(name);
    return c;
}

void TAsteroidNumberIndex::Build(const TMinorBodyElements* records, size_t count) {
    byNumber_.clear();
    // Record numbers start at 1, which leaves 0 free for "not found"; unnumbered bodies are left
    // out.
    for (size_t k = 0; k < count; ++k)
        if (records[k].Number > 0) byNumber_.emplace_back(records[k].Number, static_cast<int32_t>(k + 1));
    // The first record of a number wins when a file holds it twice.
    std::stable_sort(byNumber_.begin(), byNumber_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

int32_t TAsteroidNumberIndex::RecordOf(int32_t number) const {
    // Needs the ascending order made by Build. Among equal numbers it lands on the first entry,
    // which is the earliest record.
    const auto it = std::lower_bound(byNumber_.begin(), byNumber_.end(), number,
                                     [](const auto& e, int32_t n) { return e.first < n; });
    return it != byNumber_.end() && it->first == number ? it->second : 0;
}

}  // namespace orbits
