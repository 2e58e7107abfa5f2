/*
 * Turns text into numbers and numbers into text, taking a comma or a point as decimal sign when
 * reading and writing a comma in the shortest form. Reading trims the text first; decimals then
 * try an exact integer route before the C library's conversion, and integers go through one 64-bit
 * reader that the 32-bit ones narrow. The readers for files wrap these and add the file, the line
 * and the allowed range to the error. Other functions swap decimal signs between languages, and
 * the last ones round or cut to whole numbers. Nothing is shared between calls but a constant
 * table of powers of ten.
 */
#include "vcl/runtime/numtext.h"

#include <array>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "vcl/runtime/errors.h"

namespace vcl {
namespace {

// The result is a view into the caller's text, so it lives no longer than that text. Line ends are
// dropped only at the back; one at the front stays and makes the number invalid.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::string NotANumber(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid number";
}

}  // namespace

// Takes 15 significant digits from the scientific form and places the comma by the exponent:
// 1234.5 gives digits "12345" and exponent 3, so four digits stand before the comma, "1234,5".
std::string FloatToStr(long double x) {
    if (std::isnan(x)) return "NAN";
    if (std::isinf(x)) return x > 0 ? "INF" : "-INF";
    if (x == 0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14Le", x);  // d.dddddddddddddde±X: 15 significant digits
    std::string s(buf);
    const bool negative = s[0] == '-';
    if (negative) s.erase(0, 1);
    const size_t e = s.find('e');
    const int exponent = std::atoi(s.c_str() + e + 1);
    // Cut by position, so whatever character the C library put at index 1 as decimal sign is
    // skipped.
    std::string digits = s.substr(0, 1) + s.substr(2, e - 2);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    std::string out = negative ? "-" : "";
    if (exponent >= 15 || exponent < -5) {  // fixed down to 0,00001
        out += digits[0];
        if (digits.size() > 1) out += "," + digits.substr(1);
        out += "E" + std::to_string(exponent);
        return out;
    }
    if (exponent >= 0) {
        const size_t intDigits = static_cast<size_t>(exponent) + 1;
        // Trailing zeros were stripped above, so whole numbers get them back: 1200 has digits "12"
        // and exponent 3, and two zeros are added.
        if (digits.size() <= intDigits) {
            out += digits + std::string(intDigits - digits.size(), '0');
        } else {
            out += digits.substr(0, intDigits) + "," + digits.substr(intDigits);
        }
    } else {
        // 0.00125 has exponent -3 and digits "125": two zeros follow the comma, "0,00125".
        out += "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    return out;
}

namespace {

// The fixed-point form of the catalogue columns, "-12,345" or "+7.5" (at most 19 digits,
// 27 of them after the separator), read by hand: the whole digits make an exact 64-bit
// integer and the power of ten is exact in the extended format, so their one quotient is
// the correctly rounded value, as the C library's conversion gives it. False for any other
// form.
bool TryFixedPoint(std::string_view t, long double& value) {
    static const auto powers = [] {
        std::array<long double, 28> p{};
        p[0] = 1;
        for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
        return p;
    }();
    size_t i = 0;
    // The text must not be empty; TryStrToFloat checks that before calling.
    const bool negative = t[0] == '-';
    if (t[0] == '-' || t[0] == '+') i = 1;
    uint64_t whole = 0;
    int digits = 0, decimals = 0;
    bool separator = false;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') {
            // Nineteen digits stay below 2^64, so the sum cannot overflow. Leading zeros count
            // too. A longer number is not refused here, only left to the general route.
            if (++digits > 19) return false;
            whole = whole * 10 + static_cast<uint64_t>(c - '0');
            if (separator) ++decimals;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    if (digits == 0 || decimals >= static_cast<int>(powers.size())) return false;
    // "-12,345" arrives as 12345 with 3 decimals and is divided once by 1000; a single division
    // means a single rounding.
    const long double v = static_cast<long double>(whole) / powers[static_cast<size_t>(decimals)];
    value = negative ? -v : v;
    return true;
}

}  // namespace

// On failure the caller's value is left as it was. Text that is not plain fixed-point, such as
// "1,5E3", is checked character by character and rebuilt with a point for strtold, which keeps out
// forms strtold would take by itself ("inf", "nan", hexadecimal).
bool TryStrToFloat(std::string_view text, long double& value) {
    std::string_view t = Trim(text);
    if (t.empty()) return false;
    if (TryFixedPoint(t, value)) return true;
    std::string s;
    s.reserve(t.size());
    int separators = 0;
    bool digit = false;
    for (size_t i = 0; i < t.size(); ++i) {
        const char c = t[i];
        if (c >= '0' && c <= '9') { s += c; digit = true; }
        else if (c == ',' || c == '.') { if (++separators > 1) return false; s += '.'; }
        else if (c == '+' || c == '-') {
            // A sign may stand only at the start or right after the exponent letter, so "1-2" is
            // refused.
            const bool afterExp = i > 0 && (t[i - 1] == 'e' || t[i - 1] == 'E');
            if (i != 0 && !afterExp) return false;
            s += c;
        } else if (c == 'e' || c == 'E') {
            if (!digit) return false;
            s += 'e';
        } else {
            return false;
        }
    }
    if (!digit) return false;
    errno = 0;
    char* end = nullptr;
    const long double v = std::strtold(s.c_str(), &end);
    // Catches what the loop lets through, such as "1e" or "1e5,5", where strtold stops before the
    // end.
    if (end != s.c_str() + s.size()) return false;
    // ERANGE is also set for results too small to hold; those are accepted, and only overflow to
    // infinity fails.
    if (errno == ERANGE && std::isinf(v)) return false;
    value = v;
    return true;
}

long double StrToFloat(std::string_view text) {
    long double v = 0;
    if (!TryStrToFloat(text, v)) throw EConvertError(NotANumber(text));
    return v;
}

// Reads an optional sign, then decimal digits, or hexadecimal ones after "$" or "0x": "-$10" is
// -16. A prefix or sign with no digits after it is refused.
int64_t StrToInt64(std::string_view text) {
    std::string_view t = Trim(text);
    bool negative = false;
    if (!t.empty() && (t.front() == '-' || t.front() == '+')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    int base = 10;
    if (!t.empty() && t.front() == '$') { base = 16; t.remove_prefix(1); }
    else if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) { base = 16; t.remove_prefix(2); }
    if (t.empty()) throw EConvertError(NotANumber(text));
    unsigned long long v = 0;
    for (char c : t) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else throw EConvertError(NotANumber(text));
        // Tested before multiplying, since unsigned overflow would wrap silently to a wrong but
        // plausible value.
        if (v > (std::numeric_limits<unsigned long long>::max() - d) / base) throw EConvertError(NotANumber(text));
        v = v * base + d;
    }
    // Without a minus, "$FFFFFFFFFFFFFFFF" is therefore -1, while the same value in decimal is out
    // of range.
    if (base == 16 && !negative && v <= 0xFFFFFFFFFFFFFFFFull && v > static_cast<unsigned long long>(INT64_MAX))
        return static_cast<int64_t>(v);  // hex spells the bit pattern
    // The negative side reaches one further, so that "-9223372036854775808" is accepted; negating
    // in unsigned arithmetic below avoids the signed overflow that value would cause.
    if (v > static_cast<unsigned long long>(INT64_MAX) + (negative ? 1 : 0)) throw EConvertError(NotANumber(text));
    return negative ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

int32_t StrToInt(std::string_view text) {
    const int64_t v = StrToInt64(text);
    std::string_view t = Trim(text);
    const bool hex = t.find('$') != std::string_view::npos || t.find('x') != std::string_view::npos ||
                     t.find('X') != std::string_view::npos;
    // The same bit-pattern rule at 32 bits: "$FFFFFFFF" gives -1, but decimal 4294967295 fails the
    // range test below.
    if (hex && v >= 0 && v <= 0xFFFFFFFFll) return static_cast<int32_t>(static_cast<uint32_t>(v));
    if (v < INT32_MIN || v > INT32_MAX) throw EConvertError(NotANumber(text));
    return static_cast<int32_t>(v);
}

bool TryStrToInt(std::string_view text, int32_t& value) {
    try {
        // StrToInt throws before the assignment, so a failed call leaves value unchanged.
        value = StrToInt(text);
        return true;
    } catch (const EConvertError&) {
        return false;
    }
}

std::string IntToStr(int64_t v) { return std::to_string(v); }

std::string FileLineText(std::string_view file, long line) {
    return " (" + std::string(file) + ", line " + std::to_string(line) + ")";
}

int32_t FileInt(std::string_view text, std::string_view file, long line, int32_t lo, int32_t hi) {
    int64_t v = 0;
    try {
        // "$hex" spells a 32-bit pattern, as StrToInt reads it.
        const bool hex = text.find_first_of("$xX") != std::string_view::npos;
        // Decimals are read at 64 bits so that "3000000000" is reported as out of range, with the
        // limits, rather than as no integer at all.
        v = hex ? StrToInt(text) : StrToInt64(text);
    } catch (const EConvertError&) {
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value" + FileLineText(file, line));
    }
    if (v < lo || v > hi)
        throw EConvertError("'" + std::string(text) + "' is out of range " + std::to_string(lo) + " .. " +
                            std::to_string(hi) + FileLineText(file, line));
    return static_cast<int32_t>(v);
}

long double FileFloat(std::string_view text, std::string_view file, long line, long double lo, long double hi) {
    long double v = 0;
    if (!TryStrToFloat(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value" +
                            FileLineText(file, line));
    if (!(v >= lo && v <= hi))  // NaN fails too
        throw EConvertError("'" + std::string(text) + "' is out of range " + FloatToStr(lo) + " .. " +
                            FloatToStr(hi) + FileLineText(file, line));
    return v;
}

std::string FixedStr(long double x, int width, int decimals) {
    // printf treats a negative precision as not given and would print six decimals.
    if (decimals < 0) decimals = 0;
    char buf[128];
    std::snprintf(buf, sizeof buf, "%*.*Lf", width, decimals, x);
    return WithoutZeroSign(buf, width);
}

// Removes the minus from a number that rounded to zero, as -0.004 does at two decimals. At width
// 6, " -0.00" becomes "  0.00": the space put in front keeps columns aligned. Any digit from 1 to
// 9 means the value is not zero and the sign stays.
std::string WithoutZeroSign(std::string text, int width) {
    const size_t minus = text.find('-');
    if (minus == std::string::npos || text.find_first_of("123456789") != std::string::npos) return text;
    text.erase(minus, 1);
    if (static_cast<int>(text.size()) < width) text.insert(0, 1, ' ');
    return text;
}

// Changes every point, also those ending a sentence or an abbreviation; SwapDecimalSign changes
// only signs between two digits.
std::string PointsToCommas(std::string_view text) {
    std::string s(text);
    for (char& c : s)
        if (c == '.') c = ',';
    return s;
}

// The sign needs a digit on both sides, so "12,5" changes but the comma in "1, 2" stays. The loop
// bounds leave out the first and last characters, which also covers empty text.
std::string SwapDecimalSign(std::string_view text, char from, char to) {
    std::string s(text);
    auto digit = [](char c) { return c >= '0' && c <= '9'; };
    auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    for (size_t i = 1; i + 1 < s.size(); ++i) {
        if (s[i] != from || !digit(s[i - 1]) || !digit(s[i + 1])) continue;
        // Digits that follow a letter belong to a designation (the spectral classes "C5,4"
        // and "S6,2" of the catalogues), whose comma separates two indices.
        size_t first = i - 1;
        while (first > 0 && digit(s[first - 1])) --first;
        if (first > 0 && letter(s[first - 1])) continue;
        s[i] = to;
    }
    return s;
}

std::string DecimalsInLanguage(std::string_view text, bool english) {
    return english ? SwapDecimalSign(text, ',', '.') : std::string(text);
}

std::string NumberInLanguage(std::string_view text, bool english) {
    return english ? SwapDecimalSign(text, ',', '.') : SwapDecimalSign(text, '.', ',');
}

// The way back from NumberInLanguage: "7.5" entered in English is stored as "7,5"; otherwise the
// text is kept unchanged.
std::string NumberAsStored(std::string_view text, bool english) {
    return english ? NumberInLanguage(text, false) : std::string(text);
}

int64_t RoundBeyondFastRange(long double x) {
    // NaN fails this comparison too, and then the range test below, so it ends in the exception.
    if (std::fabs(x) < 4.0e18L) return static_cast<int64_t>(std::llrintl(x));
    const long double r = std::nearbyintl(x);  // default rounding: halves to even
    if (!(r >= static_cast<long double>(INT64_MIN) && r <= static_cast<long double>(INT64_MAX)))
        throw EConvertError("Number out of range for rounding");
    return static_cast<int64_t>(r);
}

// Cuts toward zero, so -2.7 gives -2. The range test is written as a negation so that NaN throws
// like a value too large.
int64_t Trunc(long double x) {
    const long double r = std::truncl(x);
    if (!(r >= static_cast<long double>(INT64_MIN) && r <= static_cast<long double>(INT64_MAX)))
        throw EConvertError("Number out of range for truncation");
    return static_cast<int64_t>(r);
}

long double Int(long double x) { return std::truncl(x); }
// Keeps the sign of x: -2.75 gives -0.75, so Int and Frac add up to x.
long double Frac(long double x) { return x - std::truncl(x); }

}  // namespace vcl
