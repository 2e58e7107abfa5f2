/*
 * Places the Sun, the planets and Pluto for one instant and site, projects them onto the map and
 * returns a paint item for each one that is up and inside the clip rectangle. Results travel
 * through globals: PlaceBody fills the body's slot and the shared Object values, which the
 * projection and the ecliptic conversion then use, so each body must be finished before the next
 * is placed. The Sun's ecliptic longitude has to be known before any elongation is taken. With the
 * planets off, ComputeSunOnly refreshes just part of the Sun's results.
 */
#include "skymap/model/planets.h"

#include <cmath>
#include <cstdlib>

#include "state/colours.h"
#include "state/display_mode.h"
#include "state/theme.h"
#include "core/body_dispatcher.h"
#include "core/celvo_astro.h"
#include "core/galilean.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/transforms.h"
#include "core/window_globals.h"
#include "state/control_visibility.h"
#include "state/main_window_state.h"
#include "state/view_settings.h"
#include "skymap/model/stars.h"
#include "vcl/runtime/numtext.h"

long double SunRA = 0;
long double SunEclipticLon = 0;
long double SunEclipticLat = 0;
double PlanetDiameterArcsec = 0;
long double ElongationDeg = 0;

// Row order is the drawing order, and SunBody and SaturnBody pick their rows by index, so moving a
// row means changing them too. Saturn is recognised by the address of its row; a copied
// TPlanetBody would get no ring.
const std::array<TPlanetBody, PlanetBodyCount> PlanetBodies = {{
    {"Mars", BodyMars, 3, "Label230", 3400.0L, 6, 12, 0x0000FF, 4},
    {"Jupiter", BodyJupiter, 4, "Label231", 71400.0L, 9, 16, 0x80C0F0, 5},
    {"Saturn", BodySaturn, 5, "Label232", 60270.0L, 8, 16, 0x3060CF, 6},
    {"Uranus", BodyUranus, 6, "Label233", 26450.0L, 4, 11, 0x204070, 7},
    {"Neptune", BodyNeptune, 7, "Label234", 24300.0L, 3, 16, 0x000080, 8},
    {"Pluto", BodyPluto, 8, "Label235", 1151.0L, 2, 14, 0x008080, 9},
    {"Sun", 0, 9, "Label240", 696000.0L, 16, 16, 0x20EEEE, 10},
    {"Mercury", BodyMercury, 1, "Label228", 2420.0L, 4, 18, 0x008000, 1},
    {"Venus", BodyVenus, 2, "Label236", 6052.0L, 10, 16, 0x30AAAA, 2},
}};

const TPlanetBody& SunBody() { return PlanetBodies[6]; }
const TPlanetBody& SaturnBody() { return PlanetBodies[2]; }

const std::array<const char*, 10> PlanetMarkerLabels = {
    "Label228", "Label230", "Label231", "Label232", "Label233",
    "Label234", "Label235", "Label236", "Label240", "Label248"};

namespace skymap {
namespace {

const std::string NoName;

// Dispatcher 0 only marks the Sun; PlaceBody swaps in BodySunNumber when it asks for the position.
bool IsSun(const TPlanetBody& body) { return body.Dispatcher == 0; }

}  // namespace

const std::string& BodyName(int index) {
    if (index < 1 || index > 11) return NoName;
    return BodyNames[index];
}

bool ListingInfo() { return InfoMode == 1 || InfoMode == 2; }

std::string CatalogueTextInLanguage(const std::string& text) { return vcl::DecimalsInLanguage(text, UiLanguage == "english"); }

void AddInfo(const TPickPoint& pick, TMapPoint p, const std::string& text, const std::string& nearText) {
    if (InfoMode == 1) {
        InfoLines26.push_back(InfoCoordinate(p.X) + "  " + InfoCoordinate(p.Y) + "  " + CatalogueTextInLanguage(text));
    } else if (InfoMode == 2) {
        const int32_t dx = pick.X - p.X;
        const int32_t dy = pick.Y - p.Y;
        // The near zone is a square with its edge left out: with InfoBoxSize 20, an offset of 19
        // pixels counts and 20 does not.
        if (std::abs(dx) < InfoBoxSize && std::abs(dy) < InfoBoxSize) InfoLines3.push_back(CatalogueTextInLanguage(nearText));
    }
}

void AddInfo(const TPickPoint& pick, TMapPoint p, const std::string& text) { AddInfo(pick, p, text, text); }

// Two longitudes in 0..360 differ by less than a full turn, so the loops matter only for wider
// input, up to three turns either way. A planet at 350 with the Sun at 10 gives 340, folded to
// -20; the reverse, -340, gives 20.
long double FoldElongation(long double e) {
    for (int i = 0; i < 2; ++i)
        if (!(e > -360.0L)) e = e + 360.0L;
    for (int i = 0; i < 2; ++i)
        if (e >= 360.0L) e = e - 360.0L;
    long double folded = e;
    if (std::fabs(e) > 180.0L) {
        if (e > 0) folded = -(360.0L - e);
        else if (e < 0) folded = e + 360.0L;
    }
    return folded;
}

double RoundHundredths(long double x) { return static_cast<double>(vcl::Round(x * 100.0L) / 100.0L); }

long double ApparentHalfAngle(long double radiusKm, long double distanceAU) {
    return std::atan(radiusKm / (distanceAU * KmPerAU));
}

int32_t PlanetDiscRadius(const TPlanetBody& body, long double halfAngle, long double scale) {
    const long double s = IsSun(body) ? scale * 1.25L : scale;
    // The half-angle in degrees times s / 90 pixels per degree. The Sun at 1 AU spans about 0.267
    // degrees: at scale 10000 that gives 37 pixels, at scale 1000 only 4, which the minimum raises
    // to 16.
    int32_t r = static_cast<int32_t>(vcl::Round(halfAngle * s * 180.0L / (PiConst * 90.0L)));
    if (r < body.MinDiscRadius) r = body.MinDiscRadius;
    return r;
}

// A negative altitude also ends at the last colour, but the layer drops such a Sun before it is
// painted.
int32_t SunDayColour(long double altitude) {
    if (altitude >= 0 && altitude < 0.5) return 0x7070EF;
    if (altitude >= 0.5 && altitude < 1) return 0x9090EF;
    if (altitude >= 1 && altitude < 2) return 0x90A0EF;
    return 0x20EEEE;
}

bool InsideClipRect(TMapPoint p) {
    return MapClipRect.Top <= p.Y && p.Y <= MapClipRect.Top + MapClipRect.Height && MapClipRect.Left <= p.X &&
           p.X <= MapClipRect.Left + MapClipRect.Width;
}

// The ring is 1.8 disc radii wide each way and flattened by the sine of the tilt: r 10 at 30
// degrees gives 18 by 9. A negative tilt makes rb negative, so Y1 is then greater than Y2.
TRingRect SaturnRingRect(TMapPoint p, int32_t r, long double tiltDegrees) {
    const long double a = 1.8L * r;
    const long double b = 1.8L * r * std::sin(tiltDegrees * PiConst / 180.0L);
    const int32_t ra = static_cast<int32_t>(vcl::Round(a));
    const int32_t rb = static_cast<int32_t>(vcl::Round(b));
    return {p.X - ra, p.Y - rb, p.X + ra, p.Y + rb};
}

void PlaceBody(const TPlanetBody& body) { PlaceBody(DisplayedSkyContext(), DisplayedSkyPositions(), body); }

void PlaceBody(const sky::TSkyContext& sky, const sky::TPositionSource& positions, const TPlanetBody& body) {
    // The body's place seen from the site (light time, the site's place on the Earth), in
    // J2000 axes; the frame adds aberration, precession and nutation.
    const sky::TApparentPlace place = sky.PlaceOf(IsSun(body) ? sky::BodySunNumber : body.Dispatcher, positions);
    const sky::TRaDec radec = sky::RaDecFromVector(place.Astrometric);
    const long double ra = radec.RaHours;
    const long double dec = radec.DecDegrees;
    PlanetRA[body.Slot] = ra;
    PlanetDec[body.Slot] = dec;
    PlanetDistance[body.Slot] = place.Distance;
    DrawnObjectRA = ra;
    DrawnObjectDec = dec;
    if (&body == &SaturnBody()) {
        // Geocentric ecliptic longitude and latitude of J2000 for the ring's tilt.
        const sky::TVec3& g = place.GeocentricDirection;
        const long double e = J2000Obliquity;
        // Turns the equatorial direction about the x axis by the obliquity into ecliptic axes; x
        // is common to both. The direction (0, 1, 0) comes out at longitude 90 and latitude minus
        // the obliquity.
        const long double y = g[1] * std::cos(e) + g[2] * std::sin(e), z = -g[1] * std::sin(e) + g[2] * std::cos(e);
        SaturnRingInput.Longitude = std::atan2(y, static_cast<long double>(g[0])) * 180.0L / PiConst;
        SaturnRingInput.Latitude = std::atan2(z, std::hypot(static_cast<long double>(g[0]), y)) * 180.0L / PiConst;
    }
    if (IsSun(body)) {
        SunRA = ra;
        SunDec = static_cast<double>(dec);
    }
    ObjectRA = ra;
    ObjectDec = dec;
    const sky::THorizontal h = sky.Frame.Horizontal(place.Astrometric, true);
    ObjectAltitude = h.Altitude;
    ObjectAzimuth = h.Azimuth;
    if (IsSun(body)) {
        DrawnSunAltitude = ObjectAltitude;
        DrawnSunAzimuth = ObjectAzimuth;
    }
}

void ComputeSunEclipticPlace() { ComputeSunEclipticPlace(DisplayedSkyContext(), DisplayedSkyPositions()); }

void ComputeSunEclipticPlace(const sky::TSkyContext& sky, const sky::TPositionSource& positions) {
    PlaceBody(sky, positions, SunBody());
    // EclipticOfObjectIn takes its place from ObjectRA and ObjectDec, so both are set just before
    // the call and the results are copied out straight after it.
    ObjectRA = SunRA;
    ObjectDec = SunDec;
    EclipticOfObjectIn(sky.Frame);
    SunEclipticLon = EclipticLongitude;
    SunEclipticLat = EclipticLatitude;
}

std::string PlanetInfoText(const TPlanetBody& body, long double distanceAU,
                           long double raHours, long double decDegrees, double diameter, double elongation) {
    TCelvoAstro& astro = *Astro();
    AngleToFormat = raHours;
    astro.Button6Click();
    // AngleText is shared by both conversions, so the right ascension must be copied before the
    // second Button6Click replaces it.
    const std::string alpha = "alpha =" + AngleText;
    AngleToFormat = decDegrees;
    astro.Button6Click();
    const std::string delta = "delta =" + AngleText;
    std::string text = " " + BodyName(body.NameIndex) + ":  " + DistanceText +
                       vcl::IntToStr(vcl::Round(distanceAU * KmPerAU)) + " km      " + alpha + "     " + delta +
                       "     diam. = " + vcl::FloatToStr(diameter);
    // The Sun's diameter is in arc minutes, hence the other unit mark, and it has no elongation to
    // show.
    if (IsSun(body)) return text + "`";
    return text + "\"" + "     elong. = " + vcl::FloatToStr(elongation) + "º";
}

// The layer only ever switches markers on, so without this call first, a body that has set would
// keep its marker.
void HidePlanetMarkers() {
    for (const char* label : PlanetMarkerLabels) controls::SetVisible(label, false);
}

std::vector<TBodyItem> ComputePlanetsLayer(const TPickPoint& pick) {
    return ComputePlanetsLayer(DisplayedSkyContext(), DisplayedSkyPositions(), pick);
}

std::vector<TBodyItem> ComputePlanetsLayer(const sky::TSkyContext& sky, const sky::TPositionSource& positions,
                                           const TPickPoint& pick) {
    std::vector<TBodyItem> items;
    const bool day = DisplayMode == 2;
    // Needed before the loop: Mars to Pluto come ahead of the Sun in PlanetBodies, and their
    // elongations subtract SunEclipticLon.
    ComputeSunEclipticPlace(sky, positions);

    for (const TPlanetBody& body : PlanetBodies) {
        const bool sun = IsSun(body);
        TBodyItem item;
        item.Body = &body;
        item.BrushColour = item.PenColour = sun ? ThemeDimColour : ThemeTextColour;
        if (day) item.BrushColour = item.PenColour = body.DayColour;
        item.FontColour = day ? ColourTable[24] : ThemeTextColour;

        PlaceBody(sky, positions, body);
        const long double ra = PlanetRA[body.Slot], dec = PlanetDec[body.Slot];
        const long double distance = PlanetDistance[body.Slot];
        const long double altitude = ObjectAltitude;
        if (sun && day) item.BrushColour = item.PenColour = SunDayColour(DrawnSunAltitude);
        // Decided before the clip test, so a body above the horizon but outside the map still gets
        // its marker.
        if (altitude > 0) controls::SetVisible(body.MarkerLabel, true);

        ProjectAltAz(altitude, ObjectAzimuth);
        TMapPoint p = ProjectedPoint;
        TurnIfUpsideDown(p);
        if (sun) {
            ObjectRA = ra;
            ObjectDec = dec;
            EclipticOfObjectIn(sky.Frame);
            SunEclipticLon = EclipticLongitude;
            SunEclipticLat = EclipticLatitude;
        }
        // Written as a negation so that an altitude that is not a number is dropped too. The slot
        // of a dropped body is already filled, but PlanetDiameterArcsec and ElongationDeg keep the
        // values of an earlier body.
        if (!(altitude >= 0) || !InsideClipRect(p)) continue;

        double elongation = 0;
        if (!sun) {
            ObjectRA = ra;
            ObjectDec = dec;
            EclipticOfObjectIn(sky.Frame);
            ElongationDeg = FoldElongation(EclipticLongitude - SunEclipticLon);
            elongation = RoundHundredths(ElongationDeg);
        }

        const long double a = ApparentHalfAngle(body.RadiusKm, distance);
        // Doubles the half-angle and converts it from radians: Jupiter at 5 AU gives 39.38 arc
        // seconds, the Sun at 1 AU 31.99 arc minutes.
        PlanetDiameterArcsec = RoundHundredths(sun ? a * 21600.0L / PiConst : a * 1296000.0L / PiConst);
        if (InfoMode == 1 || InfoMode == 2)
            AddInfo(pick, p,
                    PlanetInfoText(body, distance, ra, dec, PlanetDiameterArcsec, elongation));

        item.P = p;
        item.R = PlanetDiscRadius(body, a, MapScale);
        if (&body == &SaturnBody()) {
            item.Ring = true;
            item.RingRect = SaturnRingRect(p, item.R, SaturnRingTilt);
        }
        item.Name = BodyName(body.NameIndex);
        // The name stands 16 pixels above the top of the disc: Jupiter at (400, 300) with radius 9
        // has it at (384, 275).
        item.NameAt = {p.X - body.NameOffset, p.Y - item.R - 16};
        items.push_back(std::move(item));
    }
    return items;
}

void ComputeSunOnly() { ComputeSunOnly(DisplayedSkyContext(), DisplayedSkyPositions()); }

void ComputeSunOnly(const sky::TSkyContext& sky, const sky::TPositionSource& positions) {
    // Only slot 9, DrawnObjectRA/Dec and DrawnSunAltitude move; the Sun's other results stay.
    const long double ra = SunRA, eclLon = SunEclipticLon, eclLat = SunEclipticLat;
    const double dec = SunDec;
    const long double azimuth = DrawnSunAzimuth;
    PlaceBody(sky, positions, SunBody());
    ProjectAltAz(ObjectAltitude, ObjectAzimuth);
    // PlaceBody has overwritten SunRA, SunDec and DrawnSunAzimuth, so the saved values go back.
    // ObjectRA, ObjectDec, ObjectAltitude and ObjectAzimuth are not restored and stay at the Sun's
    // new place.
    SunRA = ra;
    SunDec = dec;
    SunEclipticLon = eclLon;
    SunEclipticLat = eclLat;
    DrawnSunAzimuth = azimuth;
}

}  // namespace skymap
