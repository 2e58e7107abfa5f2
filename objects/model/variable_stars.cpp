// The variable-star lists and the brightness calculator.
#include "objects/model/variable_stars.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "core/calendar.h"
#include "core/celvo_astro.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "state/control_lines.h"
#include "state/control_visibility.h"
#include "state/text_catalogues.h"
#include "state/catalogue_files.h"
#include "vcl/runtime/numtext.h"

namespace objects {

namespace {

// Columns count from 1, so `from` must be at least 1. A line that ends before `from` gives an
// empty text, and one that ends inside the field gives the part that is there.
std::string ColumnText(std::string_view line, size_t from, size_t count) {
    if (line.size() < from) return {};
    return std::string(line.substr(from - 1, count));
}

std::string TrimRight(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

std::string Two(int v) { return (v < 10 ? "0" : "") + std::to_string(v); }

// Returns 0 for an unknown month, which ParsedMinimum must reject before it indexes its table of
// month lengths.
int MonthOfEnglish(std::string_view text) {
    static const char* const months[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                         "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const std::string upper = catalogue::UpperAZ(text);
    for (int m = 0; m < 12; ++m)
        if (upper == months[m]) return m + 1;
    return 0;
}

long double Number(std::string_view text) { return vcl::StrToFloat(text); }

}  // namespace

std::optional<TUtMoment> ParsedMinimum(std::string_view line) {
    // The checks below index the line directly up to column 19, so shorter lines have to leave
    // here. "MAR 05  2024  07:04" has just the length and layout that passes.
    if (line.size() < 19) return std::nullopt;
    // One character that is not a digit makes the whole field -1, so a day padded with a blank, "
    // 5", is refused by the range check rather than read as 5.
    const auto digits = [&](size_t from, size_t count) {
        for (size_t i = from - 1; i < from - 1 + count; ++i)
            if (line[i] < '0' || line[i] > '9') return -1;
        return std::stoi(std::string(line.substr(from - 1, count)));
    };
    TUtMoment m;
    m.Month = MonthOfEnglish(ColumnText(line, 1, 3));
    m.Day = digits(5, 2);
    m.Year = digits(9, 4);
    m.Hour = digits(15, 2);
    m.Minute = digits(18, 2);
    if (m.Month == 0 || m.Year < 0 || m.Hour < 0 || m.Hour > 23 || m.Minute < 0 || m.Minute > 59 || line[16] != ':')
        return std::nullopt;
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The Gregorian rule: 2000 has a 29 February, 1900 has none.
    const bool leap = m.Year % 4 == 0 && (m.Year % 100 != 0 || m.Year % 400 == 0);
    if (m.Day < 1 || m.Day > days[m.Month - 1] + (m.Month == 2 && leap ? 1 : 0)) return std::nullopt;
    return m;
}

namespace {

// The headings of the two lists, Polish and English, and the words before the date of the end.
const struct {
    const char* Polish;
    const char* English;
} MinimaHeadings[] = {{"Minima Algola (czas UT)", "Minima of Algol (UT)"},
                      {"Minima beta Lyrae (czas UT)", "Minima of beta Lyrae (UT)"}};
// MinimaListFrom writes these words and MinimaLineInLanguage recognises the line by them, so both
// must use the same constants.
constexpr std::string_view EndPolish = "Lista kończy się ", EndEnglish = "The list ends on ";

}  // namespace

// Both languages are compared whatever the target is, so a line already in the wanted language
// comes back unchanged.
std::string MinimaLineInLanguage(const std::string& line, bool english) {
    for (const auto& h : MinimaHeadings)
        if (line == h.Polish || line == h.English) return english ? h.English : h.Polish;
    for (std::string_view end : {EndPolish, EndEnglish})
        if (line.starts_with(end)) return std::string(english ? EndEnglish : EndPolish) + line.substr(end.size());
    return line;
}

std::vector<std::string> MinimaListFrom(const std::vector<std::string>& lines, double jd, bool algol,
                                        bool english) {
    std::vector<std::string> list;
    const auto& heading = MinimaHeadings[algol ? 0 : 1];
    list.push_back(english ? heading.English : heading.Polish);
    // Julian days begin at noon, so 0h UT falls on a half: 2460375.25 gives floor(2460374.75) +
    // 0.5 = 2460374.5.
    const double dayStart = std::floor(jd - 0.5) + 0.5;
    std::optional<TUtMoment> last;
    for (const std::string& line : lines) {
        const std::optional<TUtMoment> m = ParsedMinimum(line);
        if (!m) continue;
        // Remembered before the date test, so that a list with no minimum left can still name the
        // date of the last one in file order.
        last = m;
        const long double at = CalendarJulianDay(m->Year, m->Month, m->Day, m->Hour, m->Minute, 0);
        if (at >= dayStart) list.push_back(line);
    }
    // A size of 1 means that only the heading was added. If no line could be parsed either, `last`
    // is empty and the heading stands alone.
    if (list.size() == 1 && last) {
        const std::string date = std::to_string(last->Year) + "-" + Two(last->Month) + "-" + Two(last->Day);
        list.push_back(std::string(english ? EndEnglish : EndPolish) + date);
    }
    return list;
}

void ShowMinimaList(const char* listBox) {
    // Every name but "ListBox26" selects the Sheliak lines and heading.
    const bool algol = std::string_view(listBox) == "ListBox26";
    controls::SetLines(listBox, MinimaListFrom(algol ? AlgolMinimumLines : SheliakMinimumLines, CurrentJD, algol,
                                                UiLanguage == "english"));
    controls::SetVisible(listBox, true);
}

// Reads back the fixed columns that ExtremumText writes; the two must change together, and the
// columns hold only for years of four digits.
TUtMoment ExtremumMoment(std::string_view line) {
    TUtMoment m;
    m.Year = vcl::StrToInt(ColumnText(line, 1, 4));
    m.Month = vcl::StrToInt(ColumnText(line, 6, 2));
    m.Day = vcl::StrToInt(ColumnText(line, 9, 2));
    m.Hour = vcl::StrToInt(ColumnText(line, 13, 2));
    m.Minute = vcl::StrToInt(ColumnText(line, 16, 2));
    m.Second = vcl::StrToInt(ColumnText(line, 19, 2));
    return m;
}

std::string ExtremumText(const TUtMoment& m) {
    return std::to_string(m.Year) + "-" + Two(m.Month) + "-" + Two(m.Day) + "  " + Two(m.Hour) + ":" + Two(m.Minute) +
           ":" + Two(m.Second);
}

TPeriodicStar PeriodicStar(std::string_view line, bool eclipsing) {
    TPeriodicStar s;
    // Eclipsing stars have a designation one column wider, which moves the constellation from
    // column 5 to 6; the period and epoch stay in the same columns for both kinds.
    s.Designation = TrimRight(ColumnText(line, 1, eclipsing ? 4 : 3));
    s.Constellation = ColumnText(line, eclipsing ? 6 : 5, 3);
    s.Period = static_cast<double>(Number(ColumnText(line, 54, 11)));
    (void)Number(ColumnText(line, 28, 4));
    (void)Number(ColumnText(line, 34, 4));
    s.Epoch = static_cast<double>(Number(ColumnText(line, 40, 12)));
    return s;
}

std::optional<double> FirstExtremum(double epoch, double period, double now) {
    // Written as !(period > 0) so that a NaN period is refused too, as NaN fails every comparison.
    if (!(period > 0) || !std::isfinite(period) || !std::isfinite(epoch)) return std::nullopt;
    // Epoch 100, period 7 and now 120 give ceil(2.86) = 3 periods, so 121. An epoch still to come
    // works as well: with now 80, ceil(-2.86) = -2 gives 86.
    double e = epoch + std::ceil((now - epoch) / period) * period;
    // The division's rounding can leave it one period off either way.
    if (e < now) e += period;
    // An earlier extremum exactly at `now` counts as the first one, hence >= here and < in the
    // step above.
    if (e - period >= now) e -= period;
    return e;
}

std::vector<std::string> ExtremumLines(double first, double period) {
    std::vector<std::string> lines;
    double jd = first;
    for (int k = 0; k <= 20; ++k) {
        if (k > 0) jd += period;
        // WorkDateTime is shared program state: each pass overwrites it, and after the call it
        // holds the last extremum.
        WorkDateTime = DateTimeOfJulianDay(jd);
        const TWorkDateTime& w = WorkDateTime;
        lines.push_back(ExtremumText({static_cast<int>(w.Year), static_cast<int>(w.Month), static_cast<int>(w.Day),
                                      static_cast<int>(w.Hour), static_cast<int>(w.Minute),
                                      static_cast<int>(w.Second)}));
    }
    return lines;
}

std::optional<TMiraCurve> MiraCurve(std::string_view line, double now) {
    const std::string kind = ColumnText(line, 49, 3);
    const long double P = Number(ColumnText(line, 33, 6));
    const long double c = Number(ColumnText(line, 40, 4));
    // The numbers are read before this test, so a field that is no number raises an error instead
    // of giving an empty result.
    if (!(P > 0) || (kind != "max" && kind != "min")) return std::nullopt;
    TMiraCurve m;
    m.Heading = ColumnText(line, 1, 7) + "     P=" + ColumnText(line, 33, 6) + "d    " + ColumnText(line, 48, 17);
    m.MaxMagnitude = ColumnText(line, 23, 4) + " mag";
    m.MinMagnitude = ColumnText(line, 28, 4) + " mag";
    const long double aMax = Number(ColumnText(line, 23, 4));
    const long double aMin = Number(ColumnText(line, 28, 4));
    const long double u = CalendarJulianDay(vcl::StrToInt(ColumnText(line, 61, 4)), vcl::StrToInt(ColumnText(line, 58, 2)),
                                            vcl::StrToInt(ColumnText(line, 55, 2)), 0, 0, 0);
    // F has to be a maximum. `c` is the share of the period from maximum to minimum, so with P =
    // 300 and c = 0.4 a listed minimum lies 120 days after the maximum.
    long double F = kind == "max" ? u - P : u - P * c;
    // Whole periods to the maximum at or before now.
    F += std::floor((now - F) / P) * P;
    // Rounding in the division can leave F a period off; after these two steps now lies between F
    // and F + P.
    if (F > now) F -= P;
    if (F + P < now) F += P;
    const long double G = F + P;
    m.LastMax = static_cast<double>(F);
    m.NextMax = static_cast<double>(G);
    m.Minimum = static_cast<double>(F + P * c);
    using vcl::Round;
    // One period is 560 units wide on the panel: 75 days after the maximum with P = 300 gives 140
    // + 40 = 180.
    m.Shape77Left = static_cast<int>(Round((now - F) * 560 / P) + 40);
    m.Shape81Left = static_cast<int>(Round(c * 560) + 32);
    // These three marks stand at a quarter, half and three quarters of the falling branch: c = 0.4
    // makes it 224 wide, so they get 91, 147 and 203.
    m.Shape82Left = static_cast<int>(Round(c * 560 / 4) + 35);
    m.Shape83Left = static_cast<int>(Round(c * 560 / 2) + 35);
    m.Shape84Left = static_cast<int>(Round(c * 1680 / 4) + 35);
    const int J = static_cast<int>(Round(c * 560) + 35);
    // The same quarters on the rising branch, counted from the minimum at J: for c = 0.4, J is 259
    // and the marks get 343, 427 and 511.
    m.Shape85Left = J + static_cast<int>(Round((1 - c) * 560 / 4));
    m.Shape86Left = J + static_cast<int>(Round((1 - c) * 1120 / 4));
    m.Shape87Left = J + static_cast<int>(Round((1 - c) * 1680 / 4));
    const bool rising = F + P * c <= now;
    // The curve is taken as two straight lines with a drop of 400. Distance is measured from the
    // nearer end of the branch that is a maximum: 75 days after it, with P = 300 and c = 0.4,
    // gives 140 * 400 / 224 = 250.
    const long double top = rising ? (G - now) * 560 / P * 400 / ((1 - c) * 560) : (now - F) * 560 / P * 400 / (c * 560);
    // With c = 1 and now exactly at G the division is 0 / 0; the test keeps that out of Round and
    // puts the line at 40, the level of the maximum.
    m.Shape78Top = std::isfinite(static_cast<double>(top)) ? static_cast<int>(Round(top) + 40) : 40;
    // Derived from the rounded line position so that figure and line agree: 40 stands for aMax and
    // 440 for aMin. A top of 290 between 4 and 8 gives 4 + 250 * 4 / 400 = 6.5.
    const long double mag = aMax + (m.Shape78Top - 40) * (aMin - aMax) / 400;
    m.Magnitude = vcl::FixedStr(mag, 4, 1) + " mag";
    m.DaysSince = static_cast<int>(Round(now - F));
    m.DaysTo = static_cast<int>(Round(G - now));
    return m;
}

std::optional<TMiraTarget> MiraTarget(std::string_view line) {
    const std::string name = ColumnText(line, 1, 7);
    if (name == "Chi Cyg" || name == "Omi Cet") return TMiraTarget{true, name.substr(0, 3), name.substr(4, 3)};
    // The added blanks make d[0] to d[2] valid even for an empty line.
    const std::string d = ColumnText(line, 1, 3) + std::string(3, ' ');
    std::string designation;
    if (d[0] != ' ' && d[1] == ' ' && d[2] == ' ') designation = d.substr(0, 1);
    else if (d[0] != ' ' && d[1] != ' ' && d[2] == ' ') designation = d.substr(0, 2);
    else return std::nullopt;
    return TMiraTarget{false, designation, ColumnText(line, 5, 3)};
}

std::optional<long double> CalculatorMagnitude(std::string_view text) {
    std::string kept;
    bool minus = false;
    for (char ch : text) {
        if (ch == ' ') continue;
        // Refusing letters also keeps out exponents and words such as "1e5" or "nan" before the
        // conversion sees them.
        if ((ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z')) return std::nullopt;
        if (ch == '-') {
            minus = true;
            continue;
        }
        kept += ch == '.' ? ',' : ch;
    }
    long double v = 0;
    // An entry of blanks or minus signs alone leaves `kept` empty and counts as no number.
    if (kept.empty() || !vcl::TryStrToFloat(kept, v) || !std::isfinite(static_cast<double>(v))) return std::nullopt;
    return minus ? -v : v;
}

std::string CalculatorResult(std::string_view aText, std::string_view bText, int m, int n, bool english) {
    const std::string title = english ? "Brightness =" : "Jasność =";
    const std::optional<long double> a = CalculatorMagnitude(aText);
    const std::optional<long double> b = CalculatorMagnitude(bText);
    if (!a || !b) return title + (english ? " Error" : " Błąd");
    // The first star must be the brighter one, that is, have the smaller magnitude, and the steps
    // must add up to more than 0 because their sum is the divisor below; otherwise the title
    // appears without figures.
    if (!(*a < *b) || m + n <= 0) return title;
    // The result lies m of m + n steps from a towards b: a = 4, b = 5, m = 1 and n = 3 give (12 +
    // 5) / 4 = 4.25, shown as 4.25 and 4.3.
    const long double v = (n * *a + m * *b) / (m + n);
    // Both figures round halves away from zero, the one-decimal one from the two decimals
    // shown, so that "1.25 mag" is "1.3 mag" beside it (the printer rounds an exact half to
    // the even digit: "1.2").
    const long double hundredths = std::round(v * 100);
    const long double tenths = std::round(hundredths / 10);
    return title + (english ? "" : " ") +
           vcl::NumberInLanguage(vcl::FixedStr(hundredths / 100, 6, 2) + " mag  =" + vcl::FixedStr(tenths / 10, 5, 1),
                                 english) +
           " mag";
}

std::string CalculatorResultInLanguage(std::string_view shown, bool english) {
    // The words of each language before the figures: the Polish title takes one blank more.
    static constexpr std::string_view polish = "Jasność =", englishTitle = "Brightness =";
    std::string_view rest;
    // The extra blank after the Polish title is skipped too; min keeps substr within the text when
    // the title stands alone.
    if (shown.substr(0, polish.size()) == polish) rest = shown.substr(std::min(shown.size(), polish.size() + 1));
    else if (shown.substr(0, englishTitle.size()) == englishTitle) rest = shown.substr(englishTitle.size());
    else return std::string(shown);
    const std::string title = english ? "Brightness =" : "Jasność =";
    if (rest.empty()) return title;
    // The blank before the Polish word was already skipped with the title, while the English one
    // is still part of `rest`.
    if (rest == "Błąd" || rest == " Error") return title + (english ? " Error" : " Błąd");
    return title + (english ? "" : " ") + vcl::NumberInLanguage(rest, english);
}

}  // namespace objects
