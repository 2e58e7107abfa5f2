#include "skymap/model/moon_layer.h"

#include <cmath>

#include "appearance/model/colours.h"
#include "appearance/model/theme.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "shell/model/control_store.h"
#include "shell/model/shell_globals.h"
#include "shell/model/text_catalogues.h"
#include "skymap/model/pole.h"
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

void SetLine(const char* polish, const std::string& english) {
    if (Polish()) EclipseStatusText = polish;
    else if (English()) EclipseStatusText = english;
}

template <typename Span>
bool Inside(const Span& span, long double jd, long double margin) {
    return span.BeginJD - margin <= jd && jd <= span.EndJD + margin;
}

}  // namespace

TMoonColours UpdateEclipseStatus() {
    const int32_t themeText = ThemeTextColour;
    const long double jd = CurrentJD;
    EclipseStatusText.clear();

    for (int i = 1; i <= SolarPartialEclipseCount; ++i) {
        const long double J = SolarPartialEclipses[i];
        if (J - 0.4L <= jd && jd <= J + 0.4L) {
            SetLine("na Ziemi trwa częściowe zaćmienie Słońca", "Partial solar eclipse somewhere on the Earth ");
            break;
        }
    }

    bool near = false;
    std::string type;
    for (int i = 1; i <= SolarTotalEclipseCount; ++i)
        if (Inside(SolarTotalEclipses[i], jd, 0.4L)) {
            near = true;
            type = EclipseTexts[i];
        }
    if (near) {
        if (type == "Annular") EclipseTypeWord = "obrączkowe";
        if (type == "Hybrid") EclipseTypeWord = "obrączkowo-całkowite";
        if (type == "Total") EclipseTypeWord = "całkowite";
        if (Polish()) EclipseStatusText = "Na Ziemi występuje zaćmienie Słońca - " + EclipseTypeWord;
        else if (English()) EclipseStatusText = "Somewhere on the Earth is solar eclipse - " + type;
    }

    bool greatest = false;
    for (int i = 1; i <= SolarTotalEclipseCount; ++i)
        if (Inside(SolarTotalEclipses[i], jd, 0.0L)) {
            greatest = true;
            type = EclipseTexts[i];
        }
    if (greatest) {
        if (type == "Annular") EclipseTypeWord = "obrączkowe";
        if (type == "Hybrid ") EclipseTypeWord = "obrączkowo-całkowite";
        if (type == "Total  ") EclipseTypeWord = "całkowite";
        if (Polish()) EclipseStatusText = "Środek zaćmienia Słońca gdzieś na Ziemi - " + EclipseTypeWord;
        else if (English()) EclipseStatusText = "Greatest point of solar eclipse somewhere on the Earth - " + type;
    }

    const bool day = DisplayMode == 2;
    TMoonColours colours;
    colours.Disc = day ? 0x888888 : 0x003366;
    MoonLitColour = day ? 0xFFEEEE : themeText;
    colours.Font = day ? ColourTable[24] : themeText;

    for (int i = 1; i <= LunarPartialEclipseCount; ++i)
        if (Inside(LunarPartialEclipses[i], jd, 0.0L)) {
            if (day) colours.Disc = MoonLitColour = 0x70A0FF;
            SetLine("Trwa częściowe zaćmienie Księżyca", "Partial lunar eclipse");
            break;
        }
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
    int32_t r = static_cast<int32_t>(vcl::Round(scale * diameterArcmin * 0.625L / 5400.0L));
    if (r < 16) r = 16;
    return r;
}

std::vector<TMapPoint> MoonPhasePolygon(int32_t x0, int32_t y0, int32_t r, long double elongation,
                                        long double raHours, long double poleX, long double poleY) {
    const long double pi = PiConst;
    long double theta = -270.0L * pi / 180.0L;
    const long double dx = poleX - x0, dy = poleY - y0;
    const long double d = std::sqrt(dx * dx + dy * dy);
    const long double s = d <= 20.0L ? pi / 2.0L : std::asin(dx / d);
    if (dy >= 0) theta = pi + theta - s;
    else theta = theta + s;
    if (theta < -2.0L * pi) theta = theta + 2.0L * pi;
    const long double tilt = std::cos(raHours * pi / 12.0L) * 20.0L * pi / 180.0L;
    if (elongation >= 0) theta = theta + tilt;
    else theta = theta - tilt + pi;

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
    for (long double t = 3.0L * pi / 2.0L; t >= pi / 2.0L; t = t - 0.01L) add(t, r);
    const long double k = std::cos(elongation * pi / 180.0L) * r;
    for (long double t = pi / 2.0L; t <= 3.0L * pi / 2.0L; t = t + 0.01L) add(t, k);
    if (!points.empty()) points.pop_back();  // the polygon leaves out the last point stored
    return points;
}

TMoonItem ComputeMoonLayer(const TMoonColours& colours, const TPickPoint& pick) {
    TCelvoAstro& astro = *Astro();
    TMoonItem item;
    astro.Button51Click();
    const long double ra = MoonTopoPosition.RA, dec = MoonTopoPosition.Dec;
    MoonTopoRadians = {ra * PiConst / 12.0L, dec * PiConst / 180.0L};

    ObjectRA = ra;
    ObjectDec = dec;
    astro.Button8Click();
    DrawnMoonAltitude = ObjectAltitude;
    if (ObjectAltitude > 0) Controls().SetVisible("Label248", true);
    MoonDistanceKm = 6371.0L / std::tan(MoonHorizontalParallax);

    ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    TMapPoint p = ProjectedPoint;
    TurnIfUpsideDown(p);
    if (!(ObjectAltitude >= 0) || !InsideClipRect(p)) return item;

    ObjectRA = ra;
    ObjectDec = dec;
    astro.Button54Click();
    TargetEclipticLon = EclipticLongitude;
    TargetEclipticLat = EclipticLatitude;
    ElongationWork = RoundHundredths(FoldElongation(TargetEclipticLon - SunEclipticLon));

    PlanetDiameterArcsec = RoundHundredths(CurrentMoon.MoonApparentDiameter);
    if ((InfoMode == 1 || InfoMode == 2) && (Polish() || English())) {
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
    item.NameAt = {p.X - 16, p.Y - item.R - 16};
    if (MoonPhaseDrawn(ElongationWork, UpsideDownMap)) {
        item.Phase = MoonPhasePolygon(p.X, p.Y, item.R, ElongationWork, ra, PoleScreenPoint.X, PoleScreenPoint.Y);
        item.PhaseColour = DisplayMode == 2 ? MoonLitColour : 0x0066AA;
    }
    return item;
}

}  // namespace skymap
