/*
 * Turns typed positions, magnitudes and list lines into fixed-width texts and web addresses.
 * Positions are printed with a decimal comma; the star label record first converts hours and
 * degrees to whole milliseconds and cuts them up by integer division. The address functions pick
 * columns, counted from 1, out of a list line and percent-encode the result. No state is kept
 * between calls, but the columns read and written must match the layout of the lines.
 */
#include "objects/model/user_objects.h"

#include <cmath>

#include "state/columns.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"

namespace objects {
namespace {

using shell::Col;
using shell::Cols;

// The variable-star chart service and the encyclopedia's editions.
constexpr const char* ChartConstellationPath = "https://www.aavso.org/constellation/";
constexpr const char* PolishEncyclopedia = "https://pl.wikipedia.org/wiki/";
constexpr const char* EnglishEncyclopedia = "https://en.wikipedia.org/wiki/";

std::string Commas(std::string text) {
    for (char& c : text)
        if (c == '.') c = ',';
    return text;
}

std::string TwoDigits(int64_t v) { return v < 10 ? "0" + vcl::IntToStr(v) : vcl::IntToStr(v); }

// Any language but exactly "polski" gets the English edition, whereas DecimalsOfLanguage and
// UserObjectLine treat whatever is not "english" as Polish.
std::string Article(std::string_view language, std::string_view article) {
    return (language == "polski" ? PolishEncyclopedia : EnglishEncyclopedia) + PercentEncoded(article);
}

}  // namespace

std::string UserRaField(long double raHours) { return Commas(vcl::FixedStr(raHours, 12, 9)); }
std::string UserDecField(long double decDegrees) { return Commas(vcl::FixedStr(decDegrees, 12, 8)); }

std::string DecimalsOfLanguage(std::string_view text, std::string_view language) {
    return language == "english" ? vcl::DecimalsInLanguage(text, true) : vcl::PointsToCommas(text);
}

std::string UserObjectLine(std::string_view language, long double raHours, long double decDegrees,
                           std::string_view name) {
    const char* start = language == "english" ? " Object:  " : " Obiekt:  ";
    return start + UserRaField(raHours) + " " + UserDecField(decDegrees) + "  " + std::string(name);
}

std::string StarLabelMagnitude(std::string_view magnitude) {
    // The fit is tested on the rounded text: 99.96 prints as "100.0", five characters, and gives
    // an empty result, while 4.4 prints as " 4.4" and becomes " 4,4".
    const std::string m = vcl::FixedStr(vcl::StrToFloat(vcl::PointsToCommas(magnitude)), 4, 1);
    if (m.size() != 4 || m[2] != '.') return {};
    return m.substr(0, 2) + "," + m.substr(3, 1);
}

std::string StarLabelRecord(long double raHours, long double decDegrees, std::string_view magnitude,
                            std::string_view name) {
    // Whole milliseconds of time and of arc, so that typed seconds come back as typed.
    const int64_t raMs = vcl::Round(std::fabs(raHours) * 3600000.0L);
    const int64_t decMs = vcl::Round(std::fabs(decDegrees) * 3600000.0L);
    // 10.995 degrees is 39582000 ms: 10 degrees, 59 minutes and 42 seconds, which the steps below
    // carry to 11 degrees 00 minutes.
    int64_t degrees = decMs / 3600000, minutes = decMs / 60000 % 60;
    // Seconds above 30 round the minute up; a minute rounded up to 60 is the next degree.
    if (decMs % 60000 > 30000) ++minutes;
    if (minutes == 60) {
        minutes = 0;
        ++degrees;
    }
    const std::string m = StarLabelMagnitude(magnitude);
    if (m.empty()) throw vcl::EConvertError("Magnitude out of -9,9 .. 99,9: " + std::string(magnitude));
    std::string label(Cols(name, 1, 18));
    // UTF-8 continuation bytes are skipped so that the padding counts characters: "Łódź" has 7
    // bytes but 4 characters and gets 14 blanks. The count must not pass 18, as the subtraction is
    // unsigned.
    size_t chars = 0;
    for (char c : label)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++chars;
    label += std::string(18 - chars, ' ');
    // 5.59 h is 20124000 ms and gives "05 35,4". The sign is taken from the input because decMs
    // has lost it, so -0.5 prints "-00 30". The 45 blanks follow 37 columns, which puts the name
    // at column 83.
    return "          OBGWI  " + TwoDigits(raMs / 3600000) + " " + TwoDigits(raMs / 60000 % 60) + "," +
           vcl::IntToStr(raMs % 60000 / 6000) + " " + (std::signbit(decDegrees) ? "-" : "+") + TwoDigits(degrees) +
           " " + TwoDigits(minutes) + "  " + m + std::string(45, ' ') + label +
           "-03+00";
}

std::string PercentEncoded(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The bound keeps bytes of multi-byte characters out even if the locale calls them
        // letters; "ś" becomes "%C5%9B".
        if (std::isalnum(c) && c < 0x80) {
            out += ch;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::string VariableChartAddress(std::string_view line) {
    // The constellation is the last three columns of the text ending at column 20 or before: with
    // 19 and 20 blank, columns 16-18 are taken. Stopping at 3 keeps end - 2 at column 1 or later.
    size_t end = 20;
    while (end > 3 && Col(line, end) == ' ') --end;
    std::string constellation(Cols(line, end - 2, end));
    for (char& c : constellation)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return ChartConstellationPath + PercentEncoded(constellation) + "/";
}

std::string MessierArticleAddress(std::string_view line, std::string_view language) {
    std::string number(Cols(line, 12, 12));
    for (size_t k = 13; k <= 14; ++k)
        if (Col(line, k) != ' ' && Col(line, k) != '\0') number += Col(line, k);
    return Article(language, "Messier_" + number);
}

std::string NgcIcArticleAddress(std::string_view line, std::string_view language, bool ic) {
    std::string_view digits = Cols(line, 6, 9);
    while (!digits.empty() && digits.front() == ' ') digits.remove_prefix(1);
    // Going through a number also drops leading zeros from the article's title.
    const int32_t number = shell::IntField(digits);
    return Article(language, (ic ? "IC_" : "NGC_") + vcl::IntToStr(number));
}

std::string AsteroidArticleAddress(std::string_view line, std::string_view language) {
    std::string text(Cols(line, 14, 40));
    if (!text.empty()) {
        // The last character goes, then the blanks before it (a name fills the whole field).
        size_t last = text.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(text[last]) & 0xC0) == 0x80) --last;
        text.resize(last);
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    std::string article;
    // "(4) Vesta" becomes "4_Vesta", the form the Polish exception below compares with.
    for (char c : text) {
        if (c == '(' || c == ')') continue;
        article += c == ' ' ? '_' : c;
    }
    if (language == "polski" && article == "4_Vesta") article = "4_Westa";
    return Article(language, article);
}

// Columns 108-110 decide the case: if not blank, they are joined with columns 112 and 114-116;
// otherwise 104-106 are joined with 113-116, where column 113 supplies the blank before the
// constellation.
std::string ConjunctionStarName(std::string_view line) {
    if (Cols(line, 108, 110) != "   ")
        return std::string(Cols(line, 108, 110)) + std::string(Cols(line, 112, 112)) + std::string(Cols(line, 114, 116));
    return std::string(Cols(line, 104, 106)) + std::string(Cols(line, 113, 116));
}

}  // namespace objects
