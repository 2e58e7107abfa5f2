/*
 * Turns numbers about the view, the Sun and the Moon into the strings, colours and pixel positions
 * that a redraw shows, without drawing anything. SkyStatusMessage picks a sentence from the Sun's
 * place and SkyStatusLine puts the prefix before it. GaugeMoonElongation yields the signed angle
 * that AltitudeGauge needs to decide which disc stands on the left; it works through shared
 * globals, so the Moon's topocentric place and the Sun's longitude must be up to date before it
 * runs. The text builders test for "english" and otherwise fall back to Polish, except
 * SkyStatusMessage, which gives an unknown language no text.
 */
#include "skymap/model/status_texts.h"

#include <algorithm>
#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "state/text_catalogues.h"
#include "skymap/model/moon_layer.h"
#include "skymap/model/planets.h"
#include "vcl/runtime/numtext.h"

namespace skymap {

// The list is built on the first call and shared by every caller through the reference. Nothing
// here empties it, so entries stay until a caller clears them, and adding one may invalidate
// references to its elements.
std::vector<TMapFurniture>& MapFurniture() {
    static std::vector<TMapFurniture> furniture;
    return furniture;
}

namespace {

// Colours of the window's palette the gauge takes by day (0x00BBGGRR).
constexpr int32_t SkyBlue = 0xF0CAA6;
// Blue is the high byte in this order, so 0x800000 is a dark blue, not a dark red.
constexpr int32_t Navy = 0x800000;
constexpr int32_t Yellow = 0x00FFFF;
constexpr int32_t White = 0xFFFFFF;
constexpr int32_t Black = 0x000000;

// Both members are worked out before any rule is looked at, so a Text is built even when its Holds
// is false.
struct TRule {
    bool Holds;
    std::string Text;
};

// The scan doesn't stop at the first match: a later rule overwrites an earlier one, so a table
// runs from general to special. Moving a rule changes which message wins wherever its range
// overlaps another.
std::string LastRuleThatHolds(std::initializer_list<TRule> rules) {
    std::string text;
    for (const TRule& r : rules)
        if (r.Holds) text = r.Text;
    return text;
}

// The span tables count from 1: element 0 is never read and the array must reach index count. Both
// ends belong to the span, and a count of 0 gives false.
bool Within(const TEclipseSpan* spans, int32_t count, long double jd) {
    for (int32_t i = 1; i <= count; ++i)
        if (jd >= spans[i].BeginJD && jd <= spans[i].EndJD) return true;
    return false;
}

std::string Num(long double x) { return vcl::FloatToStr(x); }

}  // namespace

// Cutting to tenths first can change the result: 22.58 becomes 22.5, and the half then goes to the
// even 22, where rounding directly would give 23.
std::string WholeDegreesText(long double x) {
    return vcl::IntToStr(vcl::Round(vcl::Int(x * 10.0L) / 10.0L));
}

// The ranges overlap on purpose of the last-wins order. In Polish, a = -5.2 with z < 0 meets both
// the "Robi się widno" rule and the later civil dawn rule, and the dawn message is returned. The
// two transit rules stand last, so at z = 0 in the south they replace the daytime text. The
// languages have different limits, so a change in one table does not carry over to the other.
std::string SkyStatusMessage(long double a, long double z, long double phi, long double sunDec,
                             const std::string& language) {
    // Limits only the two "soon" messages to latitudes within 60 degrees of the equator; the other
    // rules apply at any latitude.
    const bool mid = std::fabs(phi) < 60;
    const std::string transit = WholeDegreesText(a) + "°";
    if (language == "polski") {
        return LastRuleThatHolds({
            {a > 3, "Trwa dzień."},
            {0.5 < a && a < 3 && z > 0 && mid, "Słońce wkrótce zachodzi. Jeszcze trwa dzień."},
            {-3 < a && a < -0.5 && z < 0 && mid, "Słońce wkrótce wschodzi.  Trwa jeszcze świt cywilny"},
            {-0.5 < a && a < 0.5 && z > 0,
             "Słońce zachodzi - azymut = " + WholeDegreesText(z) + "°  Rozpoczyna się zmierzch cywilny."},
            {-0.5 < a && a < 0.5 && z < 0,
             "Słońce wschodzi - azymut = " + WholeDegreesText(z) + "°  Kończy się świt cywilny."},
            {-5.5 < a && a <= -3 && z < 0, "Robi się widno - gasną gwiazdy."},
            {-5.5 < a && a < -0.5 && z > 0, "Jeszcze jest widno, Słońce już zaszło. Trwa zmierzch cywilny."},
            {-6 <= a && a <= -5 && z < 0, "Rozpoczyna się świt cywilny"},
            {-7 <= a && a <= -6 && z > 0, "Rozpoczyna się zmierzch nawigacyjny"},
            {-11.5 < a && a < -6.5 && z > 0, "Niebo ciemnieje. Trwa zmierzch nawigacyjny "},
            {-11.5 < a && a < -6.5 && z < 0, "Niebo jaśnieje. Trwa świt nawigacyjny."},
            {-14.5 < a && a < -12.5, "Niebo granatowe, widać jaśniejsze gwiazdy"},
            {-17.5 < a && a < -14.5, "Niebo granatowe, widać większość gwiazd. "},
            {-12 <= a && a <= -11 && z < 0, "Rozpoczyna się świt nawigacyjny"},
            {-13 <= a && a <= -12 && z > 0, "Rozpoczyna się zmierzch astronomiczny"},
            {-18 <= a && a <= -17 && z < 0, "Rozpoczyna się świt astronomiczny"},
            {-19 <= a && a <= -18 && z > 0, "Rozpoczyna się noc astronomiczna"},
            {a <= -19, "Trwa noc astronomiczna"},
            {-1 <= z && z <= 1 && phi > sunDec, "Słońce góruje   wys : h = " + transit},
            {(z <= -179.5 || z >= 179.5) && phi < sunDec, "Słońce góruje   wys : h = " + transit},
        });
    }
    // A separate if rather than an else: the Polish branch has already returned.
    if (language == "english") {
        // The English messages answer the Polish ones: the day and a transit in the north
        // have their message too, so the line is not left empty where the Polish one speaks.
        return LastRuleThatHolds({
            {a > 3, "Daytime."},
            {0.5 < a && a < 3 && z > 0 && mid, "Sunset soon"},
            {-3 < a && a < -0.5 && z < 0 && mid, "Sunrise soon"},
            {-0.5 < a && a < 0.5 && z > 0, "Sunset - azimuth = " + WholeDegreesText(z) + "°"},
            {-0.5 < a && a < 0.5 && z < 0, "Sunrise - azimuth = " + WholeDegreesText(z) + "°"},
            {-5.5 < a && a <= -3 && z < 0, "It is getting light - the stars go out"},
            {-5.5 < a && a < -0.5 && z > 0, "Sun below horizon, it is quite light. Civil twilight."},
            {-6.5 <= a && a <= -5.5 && z < 0, "Civil dawn"},
            {-6.5 <= a && a <= -5.5 && z > 0, "Nautical twilight begins"},
            {-11.5 < a && a < -6.5 && z > 0, "It is getting dark"},
            {-11.5 < a && a < -6.5 && z < 0, "It is getting light"},
            {-14.5 < a && a < -12.5, "Bright stars are still visible"},
            {-17.5 < a && a < -14.5, "Night: the sky is quite dark blue, a lot of stars are visible"},
            {-12.5 <= a && a <= -11.5 && z < 0, "Nautical dawn begins"},
            {-12.5 <= a && a <= -11.5 && z > 0, "Astronomical twilight"},
            {-18.5 <= a && a <= -17.5 && z < 0, "Astronomical dawn begins"},
            {-18.5 <= a && a <= -17.5 && z > 0, "Astronomical night begins"},
            {a <= -18.5, "Astronomical night"},
            {-1 <= z && z <= 1 && phi > sunDec, "Transit of the Sun   alt : h = " + transit},
            {(z <= -179.5 || z >= 179.5) && phi < sunDec, "Transit of the Sun   alt : h = " + transit},
        });
    }
    return {};
}

// An empty message must give an empty line, or the prefix would stand alone on the map whenever no
// rule holds.
std::string SkyStatusLine(const std::string& message, const std::string& language) {
    if (message.empty()) return {};
    return (language == "english" ? "Message: " : "Komunikat: ") + message;
}

// Altitude and azimuth are formatted here to one decimal, while the declination and right
// ascension arrive as finished text and only have their decimal sign adapted.
TCentreReadout CentreReadout(long double altitude, long double azimuth, const std::string& decText,
                             const std::string& raText, const std::string& language) {
    // The numbers with the decimal sign of the language.
    const bool english = language == "english";
    auto fixed = [english](long double x) { return vcl::NumberInLanguage(vcl::FixedStr(x, 3, 1), english); };
    auto angle = [english](const std::string& s) { return vcl::DecimalsInLanguage(s, english); };
    if (english)
        return {"Alt = " + fixed(altitude), "Az  = " + fixed(azimuth), "Declination     = " + angle(decText),
                "Right ascension = " + angle(raText)};
    return {"Wys = " + fixed(altitude), "Azy = " + fixed(azimuth), "Deklinacja   = " + angle(decText),
            "Rektascensja = " + angle(raText)};
}

// The scale is 240 pixels high with the horizon at Y0 + 120, and 4/3 of a pixel stands for one
// degree: altitude 90 falls on Y0, 45 on Y0 + 60 and -90 on Y0 + 240, just above the two texts.
// Altitudes are not clamped.
TAltitudeGauge AltitudeGauge(int clientHeight, long double sunAltitude, long double moonAltitude,
                             long double elongation, long double jd, bool day, bool printColours,
                             const std::string& language) {
    TAltitudeGauge g;
    g.Y0 = clientHeight - 380;
    g.UpperBrush = day ? SkyBlue : 0x002266;
    g.LowerBrush = day ? Navy : 0x001144;
    g.PenColour = day ? Black : 0x0044BB;
    g.FontColour = day ? (printColours ? Black : White) : 0x0044BB;
    const bool english = language == "english";
    // English writes the decimal point, as the centre read-out does.
    auto altitude = [english](long double a) {
        // Rounds to tenths with halves to even: 12.25 gives 122.5, then 122, then 12.2. Dividing
        // by 10.0L keeps the fraction, which an integer division would drop.
        return vcl::DecimalsInLanguage(Num(vcl::Round(a * 10) / 10.0L), english);
    };
    g.SunText = (english ? "Alt Sun =" : "Wys. Sł.=") + altitude(sunAltitude);
    g.MoonText = (english ? "Alt Moon=" : "Wys. Ks.=") + altitude(moonAltitude);
    g.SunColour = day ? Yellow : 0x0044BB;
    // Three half-open bands tint a low Sun by day, so an altitude of exactly 0.5 belongs to the
    // second. Below 0 and from 2 degrees up the yellow set above stays.
    if (day && sunAltitude >= 0 && sunAltitude < 0.5) g.SunColour = 0x7070EF;
    if (day && sunAltitude >= 0.5 && sunAltitude < 1) g.SunColour = 0x9090EF;
    if (day && sunAltitude >= 1 && sunAltitude < 2) g.SunColour = 0x90A0EF;
    // East is on the left, as on a map looking south: a Moon east of the Sun is put at X0 + 5 and
    // the Sun at X0 + 22. An elongation of 0 counts as east.
    const bool moonEast = elongation >= 0;
    g.SunX = g.X0 + (moonEast ? 22 : 5);
    g.MoonX = g.X0 + (moonEast ? 5 : 22);
    g.SunY = g.Y0 + static_cast<int32_t>(vcl::Round(120 - sunAltitude * 4 / 3));
    g.MoonY = g.Y0 + static_cast<int32_t>(vcl::Round(120 - moonAltitude * 4 / 3));
    g.MoonColour = day ? 0x999999 : 0x002288;
    // The total spans are tested after the partial ones, so an instant inside both takes the total
    // colour. In night mode neither test applies and the Moon keeps its night colour.
    if (day && Within(LunarPartialEclipses, LunarPartialEclipseCount, jd)) g.MoonColour = 0x70A0FF;
    if (day && Within(LunarTotalEclipses, LunarTotalEclipseCount, jd)) g.MoonColour = 0x3060FF;
    return g;
}

long double GaugeMoonElongation() { return GaugeMoonElongation(DisplayedSkyFrame()); }

// ObjectRA and ObjectDec are the inputs of the ecliptic conversion and EclipticLongitude and
// EclipticLatitude its results. All are globals, so a caller in the middle of work on another
// object loses its values here.
long double GaugeMoonElongation(const sky::TSkyFrame& frame) {
    ObjectRA = MoonTopoPosition.RA;
    ObjectDec = MoonTopoPosition.Dec;
    EclipticOfObjectIn(frame);
    TargetEclipticLon = EclipticLongitude;
    TargetEclipticLat = EclipticLatitude;
    // The plain difference jumps where longitude wraps: a Moon at 10 and a Sun at 350 differ by
    // -340, which folds to 20, so the Moon is rightly taken as east.
    ElongationDeg = FoldElongation(TargetEclipticLon - SunEclipticLon);
    ElongationWork = RoundHundredths(ElongationDeg);
    return ElongationWork;
}

// The date and time arrive already split and are not checked or carried over. With hour 9, minute
// 5 and second 30 the time reads "09 05  30".
TMoonPanelTexts MoonPanelTexts(long double jd, int year, int month, int day, int hour, int minute,
                               int second, long double parallaxRadians, long double diameterArcmin) {
    // Two blanks before a field, or one blank and "0" when it is below 10.
    auto field = [](int v) { return (v < 10 ? " 0" : "  ") + vcl::IntToStr(v); };
    TMoonPanelTexts t;
    t.JulianDay = vcl::FloatToStr(jd);
    t.Date = vcl::IntToStr(year) + field(month) + field(day);
    t.Time = (hour < 10 ? "0" : "") + vcl::IntToStr(hour) + field(minute) + field(second);
    // The distance is the Earth's radius in kilometres over the tangent of the parallax: 0.95
    // degrees, about 0.01658 radians, gives some 384 200 km. A parallax of zero or less leaves the
    // text empty, which also avoids dividing by tan(0).
    if (parallaxRadians > 0) t.Distance = vcl::IntToStr(vcl::Round(6371.0L / std::tan(parallaxRadians))) + " km";
    t.Diameter = vcl::FloatToStr(vcl::Round(diameterArcmin * 100) / 100.0L) + "`";
    return t;
}

// Only a summerTime of 1 reads as summer; any other value gives the winter words.
std::string FooterStatusLine(const std::string& dayAndMonth, const std::string& year, const std::string& time,
                             int32_t summerTime, const std::string& language) {
    const bool english = language == "english";
    const char* season = summerTime == 1 ? (english ? " Summer Time" : " czas letni")
                                         : (english ? " Winter Time" : " czas zimowy");
    return dayAndMonth + " " + year + "   " + time + " " + season;
}

std::string WindowCaption(const std::string& language) {
    const std::string title = std::string("Velmora ") + VELMORA_VERSION;
    return title + (language == "english" ? " - planetarium for the years 1700-2150"
                                          : " - planetarium na lata 1700-2150");
}

}  // namespace skymap
