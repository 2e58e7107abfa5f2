// Numbers and text with the decimal comma.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "vcl/runtime/errors.h"

namespace vcl {

// General format: up to 15 significant digits, no trailing zeros, decimal comma
// ("17,43", "0,5", "12", "-0,5", "1E20" style exponents for very large/small values).
std::string FloatToStr(long double x);
// Accepts the decimal comma (and a point, which typed text may carry), leading and
// trailing blanks, a sign and an exponent. Anything else raises EConvertError.
long double StrToFloat(std::string_view text);
bool TryStrToFloat(std::string_view text, long double& value);
// Decimal or "$hex". Anything else (including a value outside 32 bits) raises EConvertError.
int32_t StrToInt(std::string_view text);
int64_t StrToInt64(std::string_view text);
bool TryStrToInt(std::string_view text, int32_t& value);
std::string IntToStr(int64_t v);
// A number read from line `line` of the file `file`, which must lie within lo .. hi (and, for
// a real, be finite). Anything else raises EConvertError naming the text, the file and the line.
int32_t FileInt(std::string_view text, std::string_view file, long line, int32_t lo, int32_t hi);
long double FileFloat(std::string_view text, std::string_view file, long line, long double lo, long double hi);
// " (./vm.cfg, line 59)": where a value was read, as error messages give it.
std::string FileLineText(std::string_view file, long line);
// Runs `read` (the reading of line `line` of `file`) and passes a conversion error on with the
// file and the line added, unless its message names them already.
template <typename F>
decltype(auto) ReadAtFileLine(std::string_view file, long line, F&& read) {
    try {
        return read();
    } catch (const EConvertError& e) {
        const std::string where = FileLineText(file, line);
        if (std::string_view(e.what()).find(where) != std::string_view::npos) throw;
        throw EConvertError(e.what() + where);
    }
}
// Str(x:width:decimals): fixed notation with a point, right-aligned with blanks; a value that
// rounds to zero is written without a sign ("0.0", not "-0.0").
std::string FixedStr(long double x, int width, int decimals);
// A number's text whose digits are all zero without its minus sign, kept right-aligned in
// `width` characters ("   -0.0" -> "    0.0"); any other text as it is.
std::string WithoutZeroSign(std::string text, int width = 0);
// Typed points become commas (number fields).
std::string PointsToCommas(std::string_view text);
// A text with numbers as the language shows them: Polish keeps the decimal comma, English
// writes a point for every comma between two digits ("6,5 mag" -> "6.5 mag"; "1, 2" stays),
// except in a designation of digits after a letter ("C5,4" stays).
std::string DecimalsInLanguage(std::string_view text, bool english);
// A text of numbers only (a number field, a figure of fixed width) with the decimal sign of the
// language, whichever sign it carries: a point in English, a comma in Polish ("  30.0" ->
// "  30,0"). Only the sign changes, so the text reads back as the same value.
std::string NumberInLanguage(std::string_view text, bool english);
// A number field's text as a file keeps it: the field as the Polish display shows it, with the
// files' decimal comma in the place of the point English shows (in Polish, the text as it is).
std::string NumberAsStored(std::string_view text, bool english);
// The decimal sign between two digits turned from `from` into `to`, except in a designation
// (digits that follow a letter, as "C5,4"): both ways between the files' comma and English.
std::string SwapDecimalSign(std::string_view text, char from, char to);

// Rounding as the processor does by default: halves to the even neighbour. A value too
// large for 64 bits (or not a number) raises EConvertError.
int64_t RoundBeyondFastRange(long double x);
inline int64_t Round(long double x) {
    // The map rounds every pixel through here: the processor's own conversion, inline.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
    if (__builtin_fabsl(x) < 4.0e18L) {
        long long r;
        __asm__("fistpll %0" : "=m"(r) : "t"(x) : "st");
        return r;
    }
#else
    if (__builtin_fabsl(x) < 4.0e18L) return static_cast<int64_t>(__builtin_llrintl(x));
#endif
    return RoundBeyondFastRange(x);
}
int64_t Trunc(long double x);      // towards zero
long double Int(long double x);    // whole part, as a real
long double Frac(long double x);   // x - Int(x)

}  // namespace vcl
