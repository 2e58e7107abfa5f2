/*
 * Works out the eclipse line and the Moon's colours for an instant, then the Moon's place, disc
 * and phase figure as plain data for the canvas. UpdateEclipseStatus should run first: its result
 * is passed to ComputeMoonLayer, which also reads the MoonLitColour it leaves behind. Much of the
 * data travels through globals: a place goes in through ObjectRA and ObjectDec, and comes back in
 * ObjectAltitude, ObjectAzimuth and ProjectedPoint. A result must therefore be copied before the
 * next place is projected. The Sun's place is read here, not computed, so it must already belong
 * to the same instant.
 */
#include "skymap/model/moon_layer.h"

#include <algorithm>
#include <cmath>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "state/text_catalogues.h"
#include "vcl/runtime/numtext.h"

std::string EclipseStatusText;
std::string EclipseTypeWord;
int32_t MoonLitColour = 0;
TMoonTopoRadians MoonTopoRadians;
long double MoonDistanceKm = 0;
long double TargetEclipticLon = 0;
long double TargetEclipticLat = 0;

namespace skymap {
namespace {

bool Polish() { return UiLanguage == "polski"; }
bool English() { return UiLanguage == "english"; }

// In a third interface language the text is left as it is, which is empty after the clear at the
// start of UpdateEclipseStatus.
void SetLine(const char* polish, const std::string& english) {
    if (Polish()) EclipseStatusText = polish;
    else if (English()) EclipseStatusText = english;
}

template <typename Span>
bool Inside(const Span& span, long double jd, long double margin) {
    // Both ends count as inside; the margin, in days, widens the span at each end.
    return span.BeginJD - margin <= jd && jd <= span.EndJD + margin;
}

}  // namespace

TMoonColours UpdateEclipseStatus() { return UpdateEclipseStatus(CurrentJD); }

TMoonColours UpdateEclipseStatus(long double jd) {
    const int32_t themeText = ThemeTextColour;
    // The blocks below write only on a match, so without this an ended eclipse would stay on the
    // map. They run from weakest to strongest claim and each overwrites the one before: partial
    // solar, central solar nearby, central solar in progress, partial lunar, total lunar.
    EclipseStatusText.clear();

    // The eclipse tables are read from index 1 up to and including their count.
    for (int i = 1; i <= SolarPartialEclipseCount; ++i) {
        const long double J = SolarPartialEclipses[i];
        if (J - 0.4L <= jd && jd <= J + 0.4L) {
            SetLine("na Ziemi trwa częściowe zaćmienie Słońca", "Partial solar eclipse somewhere on the Earth ");
            break;
        }
    }

    bool near = false;
    std::string type;
    // There is no break, so if two widened windows overlap the later entry gives the type.
    for (int i = 1; i <= SolarTotalEclipseCount; ++i)
        if (Inside(SolarTotalEclipses[i], jd, 0.4L)) {
            near = true;
            type = EclipseTexts[i];
        }
    if (near) {
        // A type other than these three leaves the word from an earlier call in place. The English
        // line uses the table's own word instead.
        if (type == "Annular") EclipseTypeWord = "obrączkowe";
        if (type == "Hybrid") EclipseTypeWord = "obrączkowo-całkowite";
        if (type == "Total") EclipseTypeWord = "całkowite";
        if (Polish()) EclipseStatusText = "Na Ziemi występuje zaćmienie Słońca - " + EclipseTypeWord;
        else if (English()) EclipseStatusText = "Somewhere on the Earth is solar eclipse - " + type;
    }

    // The same table without the margin: an instant in here also matched above, and the stronger
    // wording replaces that line.
    bool greatest = false;
    for (int i = 1; i <= SolarTotalEclipseCount; ++i)
        if (Inside(SolarTotalEclipses[i], jd, 0.0L)) {
            greatest = true;
            type = EclipseTexts[i];
        }
    if (greatest) {
        if (type == "Annular") EclipseTypeWord = "obrączkowe";
        if (type == "Hybrid") EclipseTypeWord = "obrączkowo-całkowite";
        if (type == "Total") EclipseTypeWord = "całkowite";
        if (Polish()) EclipseStatusText = "Środek zaćmienia Słońca gdzieś na Ziemi - " + EclipseTypeWord;
        else if (English()) EclipseStatusText = "Greatest point of solar eclipse somewhere on the Earth - " + type;
    }

    const bool day = DisplayMode == 2;
    TMoonColours colours;
    colours.Disc = day ? 0x888888 : 0x003366;
    // Set afresh on each call, before the lunar loops, so that an eclipse tint does not outlast
    // the eclipse.
    MoonLitColour = day ? 0xFFEEEE : themeText;
    colours.Font = day ? ColourTable[24] : themeText;

    for (int i = 1; i <= LunarPartialEclipseCount; ++i)
        if (Inside(LunarPartialEclipses[i], jd, 0.0L)) {
            // Disc and lit part get one tint, so in day mode the phase polygon does not stand out
            // from the disc. In other modes only the text changes.
            if (day) colours.Disc = MoonLitColour = 0x70A0FF;
            SetLine("Trwa częściowe zaćmienie Księżyca", "Partial lunar eclipse");
            break;
        }
    // Comes after the partial loop so that totality wins where both spans cover the instant.
    for (int i = 1; i <= LunarTotalEclipseCount; ++i)
        if (Inside(LunarTotalEclipses[i], jd, 0.0L)) {
            if (day) colours.Disc = MoonLitColour = 0x3060FF;
            SetLine("Trwa całkowite zaćmienie Księżyca", "Total lunar eclipse");
            break;
        }
    return colours;
}

bool MoonPhaseDrawn(long double elongation, int32_t upsideDown) {
    return std::fabs(elongation) >= 8.0 && upsideDown == 0;
}

int32_t MoonDiscRadius(long double scale, long double diameterArcmin) {
    // The scale is pixels per 90 degrees, which is 5400 arc minutes, and 0.625 is half the
    // diameter times 1.25. At scale 5400 a 32' Moon gets radius 20; at 1800 it would get 7 and is
    // raised to 16.
    int32_t r = static_cast<int32_t>(vcl::Round(scale * diameterArcmin * 0.625L / 5400.0L));
    if (r < 16) r = 16;
    return r;
}

long double BrightLimbPositionAngle(long double sunRA, long double sunDec, long double moonRA,
                                    long double moonDec) {
    const long double k = PiConst / 180.0L;
    // Positive when the Sun is east of the Moon. With both on the equator and the Sun 6 hours
    // east, y is 1 and x is 0, giving 90; 6 hours west gives -90, which becomes 270 below.
    const long double da = (sunRA - moonRA) * 15.0L * k;
    const long double d0 = sunDec * k, d = moonDec * k;
    const long double y = std::cos(d0) * std::sin(da);
    const long double x = std::sin(d0) * std::cos(d) - std::cos(d0) * std::sin(d) * std::cos(da);
    long double chi = std::atan2(y, x) / k;
    if (chi < 0) chi = chi + 360.0L;
    return chi;
}

namespace {
// The map point of a sky place (the map's projection, no turn).
TMapDirection ProjectedPlace(const sky::TSkyFrame& frame, long double raHours, long double decDegrees) {
    // Overwrites the shared object place and ProjectedPoint, so callers must have saved what they
    // still need from them.
    ObjectRA = raHours;
    ObjectDec = decDegrees;
    PlaceObjectIn(frame);
    ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    return {static_cast<long double>(ProjectedPoint.X), static_cast<long double>(ProjectedPoint.Y)};
}
}  // namespace

TMapDirection MapDirectionOfPositionAngle(long double raHours, long double decDegrees,
                                          long double positionAngle) {
    return MapDirectionOfPositionAngle(DisplayedSkyFrame(), raHours, decDegrees, positionAngle);
}

TMapDirection MapDirectionOfPositionAngle(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                                          long double positionAngle) {
    // Two places 20 pixels' worth either side along the great circle of that position
    // angle: their chord on the map is the direction, free of the curvature to first order
    // and within about a degree and a half of it for whole-pixel points.
    const long double k = PiConst / 180.0L;
    // 1800 / MapScale degrees is 20 pixels: 2 degrees at scale 900. At scale 100 it would be 18
    // and is capped at 10. The inner max keeps a zero scale from dividing.
    const long double step = std::min(10.0L, 1800.0L / std::max(MapScale, 1.0L)) * k;
    const long double a = raHours * 15.0L * k, d = decDegrees * k, chi = positionAngle * k;
    auto along = [&](long double s) {
        // Rounding can push the sine just past 1 near a pole, where asin would return NaN; the
        // clamp prevents that. A negative s walks the same great circle backwards.
        const long double dec2 = std::asin(std::clamp(std::sin(d) * std::cos(s) + std::cos(d) * std::sin(s) * std::cos(chi), -1.0L, 1.0L));
        const long double ra2 = a + std::atan2(std::sin(chi) * std::sin(s) * std::cos(d), std::cos(s) - std::sin(d) * std::sin(dec2));
        return ProjectedPlace(frame, ra2 / (15.0L * k), dec2 / k);
    };
    const TMapDirection ahead = along(step), behind = along(-step);
    return {ahead.X - behind.X, ahead.Y - behind.Y};
}

std::vector<TMapPoint> MoonPhasePolygon(int32_t x0, int32_t y0, int32_t r, long double elongation,
                                        long double litX, long double litY) {
    const long double pi = PiConst;
    // The limb drawn first lies on the side (sin theta, -cos theta) of the centre.
    const long double theta = (litX == 0 && litY == 0) ? 0.0L : std::atan2(litX, -litY);

    // (cx, cy) points away from the lit side and (sx, sy) runs along the line of the cusps. Over
    // the range of t used below cos(t) is negative or about zero, so a positive L puts points on
    // the lit side.
    const long double cx = std::cos(pi / 2.0L + theta), cy = std::sin(pi / 2.0L + theta);
    const long double sx = std::cos(theta), sy = std::sin(theta);
    std::vector<TMapPoint> points;
    points.reserve(630);
    auto add = [&](long double t, long double L) {
        const long double st = static_cast<long double>(vcl::Round(std::sin(t) * r));
        const long double ct = static_cast<long double>(vcl::Round(std::cos(t) * L));
        points.push_back({static_cast<int32_t>(vcl::Round(cx * ct + sx * st) + x0),
                          static_cast<int32_t>(vcl::Round(cy * ct + sy * st) + y0)});
    };
    // Half a turn in steps of 0.01 gives 315 points, and the terminator as many again, walked back
    // the other way so that the outline closes.
    for (long double t = 3.0L * pi / 2.0L; t >= pi / 2.0L; t = t - 0.01L) add(t, r);
    // The sign decides crescent or gibbous. For r = 20, elongation 60 gives 10, so the terminator
    // bulges 10 pixels into the lit side; 90 gives a straight edge; 120 gives -10, past the
    // centre. The cosine ignores the elongation's sign.
    const long double k = std::cos(elongation * pi / 180.0L) * r;
    for (long double t = pi / 2.0L; t <= 3.0L * pi / 2.0L; t = t + 0.01L) add(t, k);
    if (!points.empty()) points.pop_back();  // the polygon leaves out the last point stored
    return points;
}

void PlaceMoonFor(const sky::TSkyContext& sky) {
    const TMoonPlaces m = MoonPlacesAt(sky);
    MoonTopoPosition = m.Topo;
    const TObjectAltAz h = ObjectAltAz(sky.Frame, m.Topo.RA, m.Topo.Dec);
    DrawnMoonAltitude = h.Geometric + h.Refraction;  // as the Moon's layer leaves it
}

TMoonItem ComputeMoonLayer(const TMoonColours& colours, const TPickPoint& pick) {
    return ComputeMoonLayer(DisplayedSkyContext(), colours, pick);
}

TMoonItem ComputeMoonLayer(const sky::TSkyContext& sky, const TMoonColours& colours, const TPickPoint& pick) {
    TCelvoAstro& astro = *Astro();
    TMoonItem item;
    ReportMoonAt(sky);
    const long double ra = MoonTopoPosition.RA, dec = MoonTopoPosition.Dec;
    MoonTopoRadians = {ra * PiConst / 12.0L, dec * PiConst / 180.0L};

    ObjectRA = ra;
    ObjectDec = dec;
    PlaceObjectIn(sky.Frame);
    DrawnMoonAltitude = ObjectAltitude;
    if (ObjectAltitude > 0) controls::SetVisible("Label248", true);
    // The parallax is in radians: 0.0166 gives about 384000 km.
    MoonDistanceKm = 6371.0L / std::tan(MoonHorizontalParallax);

    ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    TMapPoint p = ProjectedPoint;
    TurnIfUpsideDown(p);
    // Written as a negated comparison so that a NaN altitude also counts as not drawn. Returning
    // here leaves the ecliptic place, the elongation and the information line untouched, while the
    // topocentric place, altitude and distance above are already updated.
    if (!(ObjectAltitude >= 0) || !InsideClipRect(p)) return item;

    ObjectRA = ra;
    ObjectDec = dec;
    EclipticOfObjectIn(sky.Frame);
    TargetEclipticLon = EclipticLongitude;
    TargetEclipticLat = EclipticLatitude;
    // The rounded value also decides the phase: 7.996 becomes 8 and gets a figure.
    ElongationWork = RoundHundredths(FoldElongation(TargetEclipticLon - SunEclipticLon));

    PlanetDiameterArcsec = RoundHundredths(CurrentMoon.MoonApparentDiameter);
    if ((InfoMode == 1 || InfoMode == 2) && (Polish() || English())) {
        // Button6Click turns AngleToFormat into AngleText, so the first text must be copied before
        // the second call replaces it.
        AngleToFormat = ra;
        astro.Button6Click();
        const std::string alpha = "alpha =" + AngleText;
        AngleToFormat = dec;
        astro.Button6Click();
        const std::string delta = "delta =" + AngleText;
        // The diameter is in arc minutes: the arc-minute mark of the Sun's line follows it.
        const std::string text = std::string(Polish() ? " Księżyc:  " : " Moon:  ") + DistanceText +
                                 vcl::IntToStr(vcl::Round(MoonDistanceKm)) + " km      " + alpha + "     " + delta +
                                 (Polish() ? "     średn. = " : "     diam. = ") +
                                 vcl::FloatToStr(PlanetDiameterArcsec) + "`" + "     elong. = " +
                                 vcl::FloatToStr(ElongationWork) + "º";
        AddInfo(pick, p, text);
    }

    item.Drawn = true;
    item.P = p;
    item.R = MoonDiscRadius(MapScale, CurrentMoon.MoonApparentDiameter);
    item.DiscColour = colours.Disc;
    item.FontColour = colours.Font;
    if (English()) item.Name = " Moon";
    else if (Polish()) item.Name = "Księżyc";
    // With the Moon at (100, 100) and radius 16 the name goes to (84, 68).
    item.NameAt = {p.X - 16, p.Y - item.R - 16};
    if (MoonPhaseDrawn(ElongationWork, UpsideDownMap)) {
        // This projects two other places through the shared globals, so it must follow the copying
        // of the Moon's own point into the item.
        const TMapDirection lit =
            MapDirectionOfPositionAngle(sky.Frame, ra, dec, BrightLimbPositionAngle(SunRA, SunDec, ra, dec));
        item.Phase = MoonPhasePolygon(p.X, p.Y, item.R, ElongationWork, lit.X, lit.Y);
        item.PhaseColour = DisplayMode == 2 ? MoonLitColour : 0x0066AA;
    }
    return item;
}

}  // namespace skymap
