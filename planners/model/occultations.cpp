/*
 * Turns a site's occultation prediction lines into fixed-column event lines and works out from
 * those what the windows show. FilterLine shifts, pads and renames the source columns, and
 * FilterPredictions and WriteFilteredList apply it to a whole file. The day list, the observation
 * form and the review picture then read the resulting lines by column number, so any change of a
 * width in FilterLine must be followed in all of them. No state is kept between calls; a column
 * that should hold a number and does not raises vcl::EConvertError.
 */
#include "planners/model/occultations.h"

#include <cmath>

#include "core/calendar.h"
#include "vcl/runtime/errors.h"
#include "vcl/runtime/numtext.h"
#include "vcl/runtime/textfile.h"

namespace occult {

// The leading blanks count: RenamedStar compares all ten characters. A name of another length
// would shift every column after the star field in the list line.
const TBrightStar BrightStarNames[BrightStarCount] = {
    {"    692SK5", " Aldebaran"}, {"   1487SB7", "   Regulus"}, {"   1925SB1", "     Spica"},
    {"   2287SB1", "    pi Sco"}, {"    635cG8", " gamma Tau"}, {"    405SF1", "    mu Cet"},
    {"    669SG7", " the 1 Tau"}, {"    671SA7", " the 2 Tau"}, {"   1821SFO", " gamma Vir"},
    {"   2750SB2", "     Nunki"}, {"    552SB7", "   Alcyone"}, {"    659SF7", "    70 Tau"},
    {"   2366dM1", "   Antares"}, {"    537SB6", "   Electra"}, {"    561SB7", "   Pleione"},
    {"    560SB8", "     Atlas"}, {"    545SB6", "    Merope"}, {"    536pB7", "   Celaeno"},
    {"   2383cB0", "   tau Sco"}, {"    653SA7", " del 2 Tau"}, {"    648SG8", " del 1 Tau"},
    {"   1106SA3", "lambda Gem"}, {"   2826SA5", "   rho Sgr"}, {"   2969SA5", "  beta Cap"},
    {"    946DM3", "   eta Gem"}, {"    541SB8", "      Maia"}, {"   1170dG8", " kappa Gem"},
    {"   2721cB8", "   phi Sgr"}, {"   2500CB2", " theta Oph"}, {"   2290cB0", "  Dschubba"},
    {"   2759 G8", "  xi 2 Sgr"}, {"   1772cA2", "    Zaniah"}, {"    847cB4", "  zeta Tau"},
    {"   2302SB0", "     Acrab"}, {"   1030WA3", "   Mebsuta"}, {"    668SK0", "       Ain"},
    {"   1821SF0", " Porrima A"}, {"X 54027SF0", " Porrima B"}, {"   3190SA5", " delta Cap"},
    {"   2349SB1", " sigma Sco"}, {"   2672wK1", "lambda Sgr"}, {"   2118SA3", "alfa 2 Lib"},
};

namespace {

constexpr const char* MonthAbbreviations[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Column n (from 1) of a line; a blank past its end.
char Col(std::string_view line, size_t n) { return n <= line.size() ? line[n - 1] : ' '; }

// Columns a..b (from 1), blank-padded past the line's end so that every field keeps its width.
std::string Cols(std::string_view line, size_t a, size_t b) {
    std::string s;
    for (size_t n = a; n <= b; ++n) s += Col(line, n);
    return s;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A blank is an error here too, so callers test for a blank first wherever the column may be
// empty.
int Digit(char c, const char* what) {
    if (!IsDigit(c)) throw vcl::EConvertError("'" + std::string(1, c) + "' is not a valid digit (" + what + ")");
    return c - '0';
}

// A two-digit field whose tens may be blank.
std::string Padded(std::string_view line, size_t tens) {
    // Only a blank tens column becomes a zero, so " 5" gives "05". The list needs the zeros
    // because its dates are compared as text.
    const char t = Col(line, tens);
    return std::string(1, t == ' ' ? '0' : t) + Col(line, tens + 1);
}

// Brings the cusp angle to four columns: sign, two digits, then "N" or "S". The sign may stand in
// column 66 or directly before a single digit in column 67: "+45N" gives " 45N", "  5N" and " +5N"
// give " 05N", and " -5N" gives "-05N". A plus is written as a blank, which ReviewPicture relies
// on when it compares the sign.
std::string CuspField(std::string_view line) {
    const char sign = Col(line, 66) == '+' ? ' ' : Col(line, 66), second = Col(line, 67);
    const std::string rest = Cols(line, 68, 69);
    if (sign == '-' || IsDigit(second)) return std::string(1, sign) + second + rest;
    if (second == ' ' || second == '+') return " 0" + rest;
    if (second == '-') return "-0" + rest;
    return "    ";  // not a cusp angle: its four columns stay, blank
}

// Converts the whole text or throws with the field's name in the message; no partial or default
// value is returned.
int32_t FieldInt(std::string_view text, const char* field) {
    int32_t v = 0;
    if (!vcl::TryStrToInt(text, v))
        throw vcl::EConvertError("'" + std::string(text) + "' is not a valid integer value (" + field + ")");
    return v;
}

}  // namespace

std::string RenamedStar(std::string_view field) {
    for (const TBrightStar& s : BrightStarNames)
        if (field == s.Identifier) return s.Name;
    return std::string(field);
}

// Only the number format is checked here, not the range of the azimuths or their order.
TFilterSettings ReadFilterSettings(std::string_view limit, std::string_view from, std::string_view to,
                                   bool sunTest) {
    TFilterSettings s;
    s.AzimuthFrom = FieldInt(from, "azimuth from");
    s.AzimuthTo = FieldInt(to, "azimuth to");
    if (!vcl::TryStrToFloat(limit, s.Limit))
        throw vcl::EConvertError("'" + std::string(limit) + "' is not a valid floating point value (magnitude limit)");
    s.SunTest = sunTest;
    return s;
}

std::optional<std::string> FilterLine(std::string_view line, const TFilterSettings& settings) {
    if (line.empty()) return std::nullopt;
    const char first = Col(line, 1);
    // Column 1 holds the tens of the year, so a blank or a letter there is no event. An asterisk
    // in column 62 stands where the azimuth's hundreds go and has to be turned away before Digit
    // would throw on it.
    if (first == ' ' || first == 'O' || first == 'E' || first == 'W' || Col(line, 20) == 'G' || Col(line, 62) == '*')
        return std::nullopt;
    int month = 0;
    for (int m = 0; m < 12; ++m)
        if (Cols(line, 4, 6) == MonthAbbreviations[m]) month = m + 1;
    if (month == 0) return std::nullopt;  // a line without a month cannot be dated

    // From here the list line is built left to right. The date and time take list columns 1-20,
    // and after them each source column n from 22 on lands in list column n + 1.
    std::string out = "20" + Cols(line, 1, 2) + " " + (month < 10 ? "0" : "") + std::to_string(month) + " ";
    out += Padded(line, 8) + "  " + Padded(line, 11) + " " + Padded(line, 14) + " " + Padded(line, 17) + " ";
    out += " " + Cols(line, 22, 23);
    out += RenamedStar(Cols(line, 24, 33));
    out += Cols(line, 34, 65);
    out += CuspField(line);
    out += Cols(line, 70, 77);

    // The magnitude is read from the new line, not the source, because LineMagnitude counts list
    // columns, one further right than in the source.
    if (!(LineMagnitude(out) < settings.Limit)) return std::nullopt;
    // With the units column blank the event counts as 180 degrees, so it passes a window that
    // contains the south. Otherwise the digits are added from the right while they are present:
    // "105" gives 5 + 0 + 100.
    int azimuth = 180;
    if (Col(line, 64) != ' ') {
        azimuth = Digit(Col(line, 64), "Moon azimuth");
        if (Col(line, 63) != ' ') {
            azimuth += 10 * Digit(Col(line, 63), "Moon azimuth");
            if (Col(line, 62) != ' ') azimuth += 100 * Digit(Col(line, 62), "Moon azimuth");
        }
    }
    // The window does not wrap through north: with From above To, such as 350 to 20, no azimuth
    // passes.
    if (azimuth < settings.AzimuthFrom || azimuth > settings.AzimuthTo) return std::nullopt;
    // Source columns 55-57 become the Sun altitude in list columns 56-58; three blanks mean that
    // none was given.
    if (settings.SunTest && Cols(line, 55, 57) != "   ") return std::nullopt;
    return out;
}

// Column 36 is either a tens digit or a sign: "10.3" gives 0.3 + 10. The minus is applied after
// the tenths are added, so "-1.4" gives -1.4 and not -0.6.
long double LineMagnitude(std::string_view listLine) {
    long double m = Digit(Col(listLine, 37), "magnitude") + Digit(Col(listLine, 39), "magnitude") / 10.0L;
    if (Col(listLine, 36) == '1') m += 10;
    if (Col(listLine, 36) == '-') m = -m;
    return m;
}

std::vector<std::string> FilterPredictions(const std::vector<std::string>& source, const TFilterSettings& settings) {
    std::vector<std::string> out;
    // The first four lines are the header; a source with no more than those gives an empty list.
    for (size_t i = 4; i < source.size(); ++i)
        if (auto line = FilterLine(source[i], settings)) out.push_back(std::move(*line));
    return out;
}

void WriteFilteredList(const std::string& sourcePath, const TFilterSettings& settings) {
    // The source is read here and filtered completely before WriteAllLines is called, so a bad
    // column throws while the old list is still untouched.
    const std::vector<std::string> source = vcl::ReadAllLines(sourcePath);
    vcl::WriteAllLines(FilteredListFile, FilterPredictions(source, settings));
}

// Zero-padded fields running from year to day make text order the same as date order for
// four-digit years, which EventsFrom depends on.
std::string DayKey(int year, int month, int day) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return std::to_string(year) + " " + two(month) + " " + two(day) + " ";
}

std::vector<std::string> EventsFrom(const std::vector<std::string>& lines, std::string_view key) {
    std::vector<std::string> out;
    // Each line is tested on its own, so the result does not depend on the lines being sorted. An
    // empty line compares below the key and is dropped.
    for (const std::string& l : lines)
        if (std::string_view(l).substr(0, 11) >= key) out.push_back(l);
    return out;
}

std::string CleanLimitText(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == ' ') continue;
        out += c == '.' ? ',' : c;
    }
    return out;
}

bool OpensReview(bool fromGivenDay, std::string_view line) {
    // The list's own date "YYYY MM DD": a line of the prediction file ("25 Jan  5 ...") has
    // a digit in column 9 as well.
    static constexpr size_t digits[] = {1, 2, 3, 4, 6, 7, 9, 10};
    // Col gives a blank past the end, so a line too short to hold a date fails here without a
    // length check.
    for (const size_t n : digits)
        if (!IsDigit(Col(line, n))) return false;
    return fromGivenDay && Col(line, 5) == ' ' && Col(line, 8) == ' ';
}

// January and February count as months 13 and 14 of the year before, which puts the leap day at
// the end of the counted year. For 2000 January 1, 12h: y = 1999, m = 13, b = 2 - 19 + 4 = -13,
// and the sum is 730134 + 428 + 1 + 0.5 + 1720994.5 - 13 = 2451545.
long double FormJulianDay(int year, int month, int day, int hour, int minute, int second) {
    long double y = year, m = month;
    if (month < 3) {
        y = year - 1;
        m = month + 12;
    }
    const long double a = vcl::Int(y / 100);
    long double b = 2 - a + vcl::Int(a / 4);
    // The limit falls between 14 October 1582 (about 1582.8717) and 15 October (about 1582.8744),
    // so earlier dates get no Gregorian correction.
    if (year + month / 12.0L + day / 365.25L < 1582.874L) b = 0;
    return vcl::Int(365.25L * y) + vcl::Int(30.6001L * (m + 1)) + day + hour / 24.0L + minute / 1440.0L +
           second / 86400.0L + 1720994.5L + b;
}

std::optional<TFormDay> FormDay(int year, int month, int day) {
    if (month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    TFormDay d{year, month, day};
    const bool shortMonth = month == 4 || month == 6 || month == 9 || month == 11;
    if ((month == 2 && (day >= 30 || (day == 29 && !IsLeapYear(year)))) || (shortMonth && day == 31)) {
        // The months that reach this are 2, 4, 6, 9 and 11, so adding one never passes December
        // and the year stays as it is.
        d.Month = month + 1;
        d.Day = 1;
    }
    return d;
}

double LineJulianDay(std::string_view l) {
    // Positions count from 1 as in the list's column table. A line too short for the field hands
    // FieldInt an empty text, so substr is never asked to start past the end.
    const auto field = [&](size_t from, size_t length, const char* what) {
        return FieldInt(l.size() >= from + length - 1 ? l.substr(from - 1, length) : std::string_view{}, what);
    };
    return static_cast<double>(FormJulianDay(field(1, 4, "year"), field(6, 2, "month"), field(9, 2, "day"),
                                             field(13, 2, "hour"), field(16, 2, "minute"), field(19, 2, "second")));
}

std::vector<std::string> ObservationForm(const std::string& siteKey, const std::vector<std::string>& lines,
                                         double dayJD, const std::string& language) {
    const std::string blank = "     ", rule = std::string(18, ' ') + std::string(57, '-') + " ";
    const std::string doubleRule = " " + std::string(85, '='), singleRule = " " + std::string(85, '-');
    // The English texts keep the Polish ones' widths in characters, so the fields and the
    // event columns stand where they do in Polish.
    const bool english = language == "english";
    const auto text = [english](const char* polish, const char* inEnglish) { return english ? inEnglish : polish; };
    std::vector<std::string> out = {
        blank,
        text("  Z A K R Y C I A    G W I A Z D     P R Z E Z     K S I Ę Ż Y C - ",
             "  O C C U L T A T I O N S   O F   S T A R S   B Y   T H E   M O O N - ") +
            siteKey,
        blank,
        blank,
        text(" obserwator      :", " observer        :"),
        rule,
        blank,
        blank,
        text(" teleskop  R/N/C/O     średnica  [cm] :                prowadzenie   :  D/M",
             " telescope R/N/C/O     aperture  [cm] :                tracking      :  D/M"),
        blank,
        text("                       ogniskowa [cm] :                montaż        :  E/A",
             "                    focal length [cm] :                mounting      :  E/A"),
        blank,
        blank,
        text(" służba czasu    :  ", " time service    :  "),
        rule,
        blank,
        blank,
        text(" m-ce obserwacji :  ", " observing site  :  "),
        rule,
        blank,
        blank,
        text("  rok mm dd  UT mi se zj    gwiazda  jas       faza elon Sł Księżyc  CA   U W A G I  ",
             " year mm dd  UT mi se ph    star     mag      phase elon Sun Moon    CA   N O T E S  "),
        doubleRule,
    };
    bool first = true;
    for (const std::string& l : lines) {
        // Every line is dated, including those of other nights, so one malformed line stops the
        // whole form with an exception.
        const double jd = LineJulianDay(l);
        // The end is excluded: an event exactly at the next noon belongs to the following night's
        // form.
        if (!(dayJD <= jd && jd < dayJD + 1)) continue;
        if (!first) out.push_back(singleRule);
        first = false;
        // The leading blank matches the one that opens the template's heading. Cutting after
        // column 71 leaves out the vertex angle in 76-78.
        out.push_back(" " + l.substr(0, 71));
    }
    out.push_back(doubleRule);
    return out;
}

int IlluminatedPercent(std::string_view line) {
    if (Col(line, 50) == 'E') return 100;
    int k = Digit(Col(line, 49), "illuminated fraction");
    if (Col(line, 48) != ' ') k += 10 * Digit(Col(line, 48), "illuminated fraction");
    // "100" yields 0 from its last two digits, so the hundreds column sets the value outright.
    if (Col(line, 47) == '1') k = 100;
    return k;
}

// The inset runs from 0 at 0 percent through 175, the disc's radius, at 50 percent to 350 at 100
// percent.
int TerminatorInset(int percent) { return static_cast<int>(vcl::Round(percent * 175.0L / 50)); }

// Fills the fields common to both kinds of event first, then takes one of two paths: an ordinary
// event gets a marker placed by cusp angle and a terminator, while one during a lunar eclipse gets
// a star shape placed by vertex angle. DiscDrawn and MarkerShown stay false on the eclipse path.
TReviewPicture ReviewPicture(std::string_view line, int cx, int cy, const std::string& language) {
    const bool polish = language == "polski", english = language == "english";
    constexpr long double pi = 3.14159265358979323846L;
    TReviewPicture p;
    p.Percent = IlluminatedPercent(line);
    p.Date = Cols(line, 1, 10);
    p.Time = Cols(line, 13, 20) + " UT";
    p.Magnitude = vcl::NumberInLanguage(Cols(line, 36, 39), english) + " mag";
    p.Cusp = Cols(line, 67, 70);
    p.Eclipse = Col(line, 52) == 'E';
    const auto round = [](long double v) { return static_cast<int>(vcl::Round(v)); };

    if (!p.Eclipse) {
        p.AxisCaption = polish ? "CA - kąt od terminatora" : english ? "CA - Angle to the terminator" : "";
        // Without a cusp angle the texts and the axis caption are still returned, but DiscDrawn
        // stays false.
        if (Col(line, 69) == ' ' || line.size() < 69) return p;
        const int ca = Digit(Col(line, 69), "cusp angle") + 10 * Digit(Col(line, 68), "cusp angle");
        // The angle is measured from the cusp at the top or bottom of the disc: 0 lies on the
        // vertical axis and 90 at the side. For 45 degrees both offsets are 124, and "N" makes the
        // vertical one negative, towards smaller Y.
        const int x = round(DiscRadius * std::sin(pi * ca / 180)), y = round(DiscRadius * std::cos(pi * ca / 180));
        const char phase = Col(line, 50), sign = Col(line, 67);
        const int dy = Col(line, 70) == 'N' ? -y : y;
        // A waxing Moon ('+') has its unlit half on the left, a waning one on the right. A blank
        // cusp sign means the dark limb and a minus the lit one, so these two pairs go left and
        // the next two go right. Any other combination draws the disc without a marker.
        if ((phase == '-' && sign == '-') || (phase == '+' && sign == ' ')) {
            p.MarkerShown = true;
            p.Marker = {cx - x, cy + dy};
        } else if ((phase == '-' && sign == ' ') || (phase == '+' && sign == '-')) {
            p.MarkerShown = true;
            p.Marker = {cx + x, cy + dy};
        }
        p.DiscDrawn = true;
        p.UnlitLeft = phase == '+';
        const int m = TerminatorInset(p.Percent);
        // At 50 percent the box has no width, a straight terminator. Above that Left exceeds
        // Right: at 100 percent Left is cx + 175 and Right is cx - 175.
        p.Terminator = {cx - DiscRadius + m, cy - DiscRadius, cx + DiscRadius - m, cy + DiscRadius};
        p.TerminatorLit = p.Percent >= 50;
        return p;
    }

    p.EclipseCaption = polish ? "Zaćmienie Księżyca" : english ? "Lunar eclipse" : "";
    const char code = Col(line, 23);
    const char* word = (code == 'D' || code == 'd') ? "zakrycie"
                       : code == 'M'                ? "minięcie"
                       : (code == 'R' || code == 'r') ? "odkrycie"
                       : (code == 'G' || code == 'g') ? "brzegowe"
                                                      : "";
    const std::string vertex = Cols(line, 76, 78);
    // In these two languages the cusp text set above is replaced by the vertex angle and the
    // phenomenon; in any other language the cusp columns remain.
    if (english) p.Cusp = "From Zenith -> " + vertex + "       Ph = " + std::string(1, code);
    if (polish) p.Cusp = "Kąt od zenitu = " + vertex + "       Zjawisko = " + word;
    long double a = 0;
    if (!vcl::TryStrToFloat(vertex, a))
        throw vcl::EConvertError("'" + vertex + "' is not a valid floating point value (vertex angle)");
    constexpr int half = 7;  // the star shape is 14 pixels wide
    // The angle runs from the top of the disc towards the left, and half the shape's width turns
    // its centre into its top left corner. At 90 degrees the result is (cx - 182, cy - 7).
    p.EclipseStar = {cx - round(DiscRadius * std::sin(pi * a / 180)) - half,
                     cy - round(DiscRadius * std::cos(pi * a / 180)) - half};
    p.AxisCaption = polish ? "PA - kąt od bieguna" : english ? "PA - Angle to the North Pole" : "";
    return p;
}

TLocalDateTime EventLocalTime(std::string_view date, std::string_view time, int32_t zoneHours, int32_t summerTime) {
    // Offsets count from 0 here, unlike the columns in LineJulianDay, because the date and the
    // time come as separate texts.
    const auto part = [](std::string_view s, size_t from, size_t n, const char* what) {
        return FieldInt(s.size() >= from + n ? s.substr(from, n) : std::string_view{}, what);
    };
    TLocalDateTime f;
    f.Millisecond = 0;
    f.Year = static_cast<uint16_t>(part(date, 0, 4, "year"));
    f.Month = static_cast<uint16_t>(part(date, 5, 2, "month"));
    f.Day = static_cast<uint16_t>(part(date, 8, 2, "day"));
    f.Hour = static_cast<uint16_t>(part(time, 0, 2, "hour") + zoneHours + summerTime);
    f.Minute = static_cast<uint16_t>(part(time, 3, 2, "minute"));
    f.Second = static_cast<uint16_t>(part(time, 6, 2, "second"));
    // A negative sum wraps to just under 65536: hour 1 in zone -5 gives 65532, and adding 24 wraps
    // it again to 20, on the day before.
    if (f.Hour > 3500) {  // went below zero
        f.Hour = static_cast<uint16_t>(f.Hour + 24);
        f.Day = static_cast<uint16_t>(f.Day - 1);
    } else if (f.Hour >= 24 && f.Hour <= 47) {
        f.Hour = static_cast<uint16_t>(f.Hour - 24);
        f.Day = static_cast<uint16_t>(f.Day + 1);
    }
    return f;
}

}  // namespace occult
