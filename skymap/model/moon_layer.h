// The Moon on the sky map and the eclipse status line, without the canvas.
//
// The eclipse status comes from the eclipse tables loaded at start: a partial solar eclipse
// within 0.4 day, a central solar eclipse within 0.4 day of its window or inside it, and the
// partial and total phases of a lunar eclipse (which also tint the Moon in day mode).
//
// The Moon is placed from its topocentric J2000 position, drawn as a dark disc a quarter
// larger than true (at least 16 pixels in radius) and its lit part painted over it as a
// polygon: half of the limb joined to the terminator, an ellipse of semi-axis
// cos(elongation) x r. The figure is turned so that its bright limb faces the Sun: the
// position angle of the bright limb, from the Sun's and the Moon's places, is carried onto
// the map through the map's own projection, so the lit side is right in both hemispheres
// and wherever the view looks.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "skymap/model/planets.h"
#include "skymap/model/view.h"

extern std::string EclipseStatusText;  // written on the map by the status texts
extern std::string EclipseTypeWord;    // Polish word of the current solar eclipse type, kept
extern int32_t MoonLitColour;          // lit part of the Moon in day mode
struct TMoonTopoRadians {
    long double RA = 0;   // radians
    long double Dec = 0;  // radians
};
extern TMoonTopoRadians MoonTopoRadians;
extern long double MoonDistanceKm;     // 6371 / tan(parallax)
extern long double TargetEclipticLon;  // the Moon's ecliptic longitude, degrees
extern long double TargetEclipticLat;

namespace skymap {

// The colours of the Moon's disc (the dark part) after the eclipse step.
struct TMoonColours {
    int32_t Disc = 0;  // brush and pen of the disc
    int32_t Font = 0;  // the name
};

// Rebuilds EclipseStatusText (and EclipseTypeWord, MoonLitColour) for CurrentJD and gives
// the disc colours; theme text colour for night mode.
TMoonColours UpdateEclipseStatus();
TMoonColours UpdateEclipseStatus(long double jdUT);  // for another instant (UT)

// Position angle of the Moon's bright limb, degrees from the north through the east in
// [0, 360), from the Sun's and the Moon's right ascensions (hours) and declinations
// (degrees), both of one frame.
long double BrightLimbPositionAngle(long double sunRA, long double sunDec, long double moonRA,
                                    long double moonDec);

// The direction on the map (pixels, y down) in which a position angle at (raHours,
// decDegrees) points, through the map's projection of this redraw; not normalised.
struct TMapDirection {
    long double X = 0, Y = 0;
};
TMapDirection MapDirectionOfPositionAngle(long double raHours, long double decDegrees,
                                          long double positionAngle);
TMapDirection MapDirectionOfPositionAngle(const sky::TSkyFrame& frame, long double raHours, long double decDegrees,
                                          long double positionAngle);  // through a frame

// The phase figure of a Moon at (x0, y0) with disc radius r and elongation e (degrees),
// its bright limb towards the map direction (litX, litY): the 629 points of the polygon
// (the limb, then the terminator). A zero direction puts the bright limb upwards.
std::vector<TMapPoint> MoonPhasePolygon(int32_t x0, int32_t y0, int32_t r, long double elongation,
                                        long double litX, long double litY);
// Whether the phase figure is drawn: |elongation| at least 8 degrees and the map not turned.
bool MoonPhaseDrawn(long double elongation, int32_t upsideDown);
// The disc radius: Round(scale x diameter' x 0.625 / 5400), at least 16.
int32_t MoonDiscRadius(long double scale, long double diameterArcmin);

// What the canvas paints.
struct TMoonItem {
    bool Drawn = false;  // above the horizon and on the map
    TMapPoint P;
    int32_t R = 0;
    int32_t DiscColour = 0;
    int32_t FontColour = 0;
    std::string Name;  // empty in neither language
    TMapPoint NameAt;
    std::vector<TMapPoint> Phase;  // empty when no figure is drawn
    int32_t PhaseColour = 0;
};

// The Moon's topocentric place and altitude at a sky's instant and site (MoonTopoPosition,
// DrawnMoonAltitude), whether or not the Moon is drawn: the altitude gauge and the sky
// colours read them every redraw.
void PlaceMoonFor(const sky::TSkyContext& sky);

// The Moon step after the planets: computes the Moon, its marker, its results and
// information lines, and returns what to paint.
TMoonItem ComputeMoonLayer(const TMoonColours& colours, const TPickPoint& pick);
TMoonItem ComputeMoonLayer(const sky::TSkyContext& sky, const TMoonColours& colours,
                           const TPickPoint& pick);  // for a context

}  // namespace skymap
