// The sky map's view and its projection.
//
// The map is a zenithal equidistant projection of the observer's sky centred on the zenith:
// MapScale pixels stand for 90 degrees of zenith distance, so the horizon is a circle of
// radius MapScale about the zenith. The whole projection is shifted so that the view
// centre (ViewAltitude, ViewAzimuth - 90) falls on the middle of the window; west is to the
// right and east to the left when the view looks south. A 180-degree turn about the window
// centre gives the upside-down map.
//
// The view itself (ViewAltitude, ViewAzimuth, CentreRA, CentreDec, CentreDecRad) is in
// core/window_globals.h, the scale and the base view in shell/model/shell_globals.h; this
// header adds the per-redraw geometry, the projection and the navigation steps.
#pragma once
#include <cstdint>

#include "core/sky_frame.h"
#include "state/tracking.h"
#include "core/view_centre.h"

// A pixel position on the map.
struct TMapPoint {
    int32_t X = 0;
    int32_t Y = 0;
    friend bool operator==(const TMapPoint&, const TMapPoint&) = default;
};

// Per-redraw geometry, set at the start of every redraw from the client size and the view.
extern int32_t MapCentreX;             // Trunc(ClientWidth / 2): origin of the projection
extern int32_t MapCentreY;             // Trunc(ClientHeight / 2): centre of the 180-degree turn
extern long double ViewCentreRadius;   // pixels from the zenith to the view centre
extern TMapPoint ZenithPoint;          // the zenith on the map
extern long double PixelsPerArcmin;    // MapScale / 5400
extern int32_t MapWidth;               // the bitmap's size: the bounds of the on-map tests
extern int32_t MapHeight;

// Results of the last projection.
extern long double ProjRadius;         // pixels from the zenith, a whole number
extern TMapPoint ProjectedPoint;


namespace skymap {

// The projection of one view, both ways: an apparent altitude and azimuth to its pixel and a
// pixel back to its altitude and azimuth. Every layer places its points through it, and the
// mouse reads the sky under the pointer through it, so the two always agree.
struct TProjection {
    long double Scale = 1;        // pixels for 90 degrees of zenith distance
    int32_t CentreX = 0;          // the zenith's column and the centre of the turn
    int32_t CentreY = 0;          // the centre of the turn
    int32_t ZenithY = 0;          // the zenith's row, before the turn
    long double ViewAzimuth = 0;  // the view's azimuth + 90 degrees
    bool UpsideDown = false;

    // The projection of the view in force (MapScale, the redraw geometry, the turn).
    static TProjection Current();
    // The projection a redraw would set up for a view (scale, altitude, azimuth + 90 as
    // ViewAzimuth counts it, turn) on a client area of the given size.
    static TProjection Of(int clientWidth, int clientHeight, long double scale, long double viewAltitude,
                          long double viewAzimuth, bool upsideDown);

    // The pixel of an apparent altitude and azimuth (degrees, azimuth from the south, west
    // positive), with and without the turn of an upside-down map.
    TMapPoint ToMap(long double altitude, long double azimuth) const;
    TMapPoint ToMapUnturned(long double altitude, long double azimuth) const;
    // The apparent altitude and azimuth shown at a pixel (the turn undone).
    sky::THorizontal ToSky(double x, double y) const;
};

// A catalogue (J2000) unit vector placed on the map through the displayed sky frame and the
// projection: its pixel (turned) and its apparent altitude and azimuth.
struct TPlacedPoint {
    TMapPoint P;
    long double Altitude = 0;
    long double Azimuth = 0;
};
TPlacedPoint PlaceOnMap(const sky::TSkyFrame& frame, const TProjection& projection, const sky::TVec3& place);

// The geometry of one redraw: PixelsPerArcmin, ViewCentreRadius, MapCentreX/Y and the
// zenith. (MapWidth and MapHeight are set when the redraw creates its bitmap.)
void SetViewGeometry(int clientWidth, int clientHeight);

// Projects an apparent altitude and azimuth (degrees, azimuth from the south, west
// positive) into ProjRadius and ProjectedPoint. No point is rejected here.
void ProjectAltAz(long double altitude, long double azimuth);

// The point turned by 180 degrees about the window centre, and the same applied in place
// when the map is upside down.
TMapPoint TurnedPoint(TMapPoint p);
void TurnIfUpsideDown(TMapPoint& p);

// An azimuth-based view value brought into (-90, 270] by the four fixed tests.
long double BringIntoViewRange(long double v);
// Keeps the view azimuth off exactly 0, 90, 270 and -90 (done at the start of every redraw).
void NudgeExactViewAzimuth();
// Points the view at an altitude and azimuth (the object's, after "WysAzy").
void AimViewAt(long double altitude, long double azimuth);

// The GoTo target below the horizon (state/tracking.h), as the sky map names it.
using ::BelowHorizonCentre;
using ::BelowHorizonTarget;
using ::BelowHorizonTargetInView;
using ::TAskedCentre;
using ::TBelowHorizonTarget;

// The step of the turn and raise commands: the fifteenth part of the angle that the window
// height spans (degrees).
double ViewStep(int clientHeight);

using sky::FinePoleGuard;
using sky::RecomputeViewCentre;
using sky::StepPoleGuard;
using sky::TPoleGuard;
using sky::WidePoleGuard;

// The view changes of the navigation commands, without their redraw. Each but the
// diagonal presets recomputes the centre and stops the tracking of a body.
void TurnViewLeft(int clientHeight);          // "<<<"
void TurnViewRight(int clientHeight);         // ">>>"
void RaiseView(int clientHeight);             // up
void LowerView(int clientHeight);             // down
void ShowBaseView();                          // "BAZA": base altitude and scale, azimuth kept
void FaceCompassPoint(long double viewAzimuth);  // "S" 90.001, "N" 270, "W" 180, "E" 0
void FaceDiagonal(long double viewAzimuth);      // the diagonal presets: centre left as it was

}  // namespace skymap
