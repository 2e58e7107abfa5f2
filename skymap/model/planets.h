// The Sun, the eight planets and Pluto on the sky map, without the canvas.
//
// Every redraw computes each body for the displayed instant from the planetary series:
// heliocentric Earth and body (VsopHeliocentric), their difference as geocentric ecliptic
// longitude, latitude and distance (Wsp), right ascension and declination of J2000
// (ElEq2000) and altitude and azimuth with refraction ("WysAzy"). The Julian day is used as
// it stands (no delta T, light time, aberration, nutation or precession), so the bodies are
// placed to a fraction of a degree, which is what a map of this scale needs.
//
// The layer keeps its positions in the per-redraw arrays PlanetRA, PlanetDec and
// PlanetDistance (core/moon_sun_altitude.h), shows a marker beside each body above the
// horizon in the GoTo panel, and gives for each body on the map its disc, its name, Saturn's
// ring and the object-information lines. The canvas side (skymap/planets.cpp) only paints
// what ComputePlanetsLayer returns.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sky_context.h"
#include "skymap/model/redraw_state.h"
#include "skymap/model/view.h"

// --- per-redraw results read by other parts of the program ----------------------------
extern long double SunRA;            // hours, copy of PlanetRA[9]
extern long double SunEclipticLon;   // degrees 0..360, for the elongations
extern long double SunEclipticLat;   // degrees
extern double PlanetDiameterArcsec;  // body last handled: arc seconds (the Sun, the Moon: arc minutes)
extern long double ElongationDeg;    // elongation of the planet last handled, degrees -180..180

// One astronomical unit in kilometres.
constexpr long double KmPerAU = 149597870.691L;

// A body of the layer, in drawing order.
struct TPlanetBody {
    const char* Name;         // for messages and tests
    int32_t Dispatcher;       // body number of VsopHeliocentric, 0 for the Sun (the origin)
    int32_t Slot;             // slot of PlanetRA/PlanetDec/PlanetDistance
    const char* MarkerLabel;  // the "*" beside its picture in the GoTo panel
    long double RadiusKm;
    int32_t MinDiscRadius;    // pixels
    int32_t NameOffset;       // pixels left of the centre where the name starts
    int32_t DayColour;        // 0x00BBGGRR
    int32_t NameIndex;        // entry of the body-name list (1 Mercury .. 10 Sun, 11 Moon)
};

constexpr int PlanetBodyCount = 9;
// Mars, Jupiter, Saturn, Uranus, Neptune, Pluto, Sun, Mercury, Venus.
extern const std::array<TPlanetBody, PlanetBodyCount> PlanetBodies;
const TPlanetBody& SunBody();
const TPlanetBody& SaturnBody();

// The ten marker labels of the GoTo panel (planets, the Sun and the Moon's Label248).
extern const std::array<const char*, 10> PlanetMarkerLabels;

namespace skymap {

// The display name of body 1 .. 11 as the language switch last set it (BodyNames); empty
// for any other number.
const std::string& BodyName(int index);

// The object-information lines an object adds: with InfoMode 1, X4 + "  " + Y4 + "  " + its
// text to the all-objects list (InfoLines26); with InfoMode 2, when its offsets from the pick
// point are both below InfoBoxSize in size, its text (`nearText` where it differs) to the
// near-pick list (InfoLines3).
// Whether this redraw lists objects in an information memo at all (InfoMode 1 or 2), so that
// a layer builds the texts AddInfo takes only when they can be used.
bool ListingInfo();
// A catalogue's text as the information lists and the map's labels show it: the file's
// text, its numbers written with the decimal sign of the language (a point in English).
std::string CatalogueTextInLanguage(const std::string& text);
void AddInfo(const TPickPoint& pick, TMapPoint p, const std::string& text);
void AddInfo(const TPickPoint& pick, TMapPoint p, const std::string& text, const std::string& nearText);

// Elongation of a longitude difference e (degrees) folded into [-180, 180]: positive east
// of the Sun. 200 gives -160, -200 gives 160, 180 and -180 stay.
long double FoldElongation(long double e);
// Round(x * 100) / 100.
double RoundHundredths(long double x);

// Half of the apparent diameter (radians) of a body of radius km at distance AU.
long double ApparentHalfAngle(long double radiusKm, long double distanceAU);
// Disc radius in pixels: the true half-angle on the map (the Sun drawn a quarter larger),
// never below the body's minimum.
int32_t PlanetDiscRadius(const TPlanetBody& body, long double halfAngle, long double scale);
// The Sun's day-mode colour near the horizon: 0x7070EF below 0.5 degrees, 0x9090EF below 1,
// 0x90A0EF below 2, otherwise 0x20EEEE.
int32_t SunDayColour(long double altitude);
// Inside MapClipRect, edges included.
bool InsideClipRect(TMapPoint p);

// Saturn's ring about a disc of radius r at p for a ring tilt (degrees).
struct TRingRect {
    int32_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    friend bool operator==(const TRingRect&, const TRingRect&) = default;
};
TRingRect SaturnRingRect(TMapPoint p, int32_t r, long double tiltDegrees);

// The body's place for CurrentJD: steps of the series, Wsp and ElEq2000 into its slot of
// PlanetRA/PlanetDec/PlanetDistance and DrawnObjectRA/Dec (Saturn: SaturnRingInput; the Sun:
// SunRA, SunDec), then "WysAzy" into ObjectAltitude/ObjectAzimuth (the Sun: also
// DrawnSunAltitude, DrawnSunAzimuth).
void PlaceBody(const TPlanetBody& body);
// The same for the instant and site of a context, the bodies from the positions of a source.
void PlaceBody(const sky::TSkyContext& sky, const sky::TPositionSource& positions, const TPlanetBody& body);
// The Sun's ecliptic longitude and latitude (SunEclipticLon/Lat) for CurrentJD.
void ComputeSunEclipticPlace();
void ComputeSunEclipticPlace(const sky::TSkyContext& sky, const sky::TPositionSource& positions);  // for a context

// The information texts of a body (the short line; the long one puts X4 and Y4 before it).
std::string PlanetInfoText(const TPlanetBody& body, long double distanceAU,
                           long double raHours, long double decDegrees, double diameter, double elongation);

// What the canvas paints for one body.
struct TBodyItem {
    const TPlanetBody* Body = nullptr;
    TMapPoint P;
    int32_t R = 0;
    int32_t BrushColour = 0;
    int32_t PenColour = 0;
    int32_t FontColour = 0;
    bool Ring = false;
    TRingRect RingRect;
    std::string Name;
    TMapPoint NameAt;
};

// Hides the ten GoTo markers (every redraw, before the planet gate).
void HidePlanetMarkers();
// The whole layer with the planets on (ShowPlanets 1, NightVisObjMode 0): computes all nine
// bodies in order, writes the results and the markers, and returns the bodies to paint.
std::vector<TBodyItem> ComputePlanetsLayer(const TPickPoint& pick);
std::vector<TBodyItem> ComputePlanetsLayer(const sky::TSkyContext& sky, const sky::TPositionSource& positions,
                                           const TPickPoint& pick);  // for a context
// The planets off: only the Sun's slot and DrawnSunAltitude are brought up to date.
void ComputeSunOnly();
void ComputeSunOnly(const sky::TSkyContext& sky, const sky::TPositionSource& positions);  // for a context

}  // namespace skymap
