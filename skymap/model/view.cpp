/*
 * Keeps the map's view and converts between altitude and azimuth and pixels. The navigation
 * commands change the view globals and recompute the centre; SetViewGeometry then derives the
 * pixel geometry from them, and TProjection::Current copies both into a value that places points
 * and reads them back. After a view change the geometry must be set again before Current is used,
 * or the new azimuth and scale would be combined with the old zenith row.
 */
#include "skymap/model/view.h"

#include <algorithm>
#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "series/extended_trig.h"
#include "vcl/runtime/numtext.h"
#include "state/tracking.h"
#include "state/view_settings.h"
#include "core/window_globals.h"

int32_t MapCentreX = 0;
int32_t MapCentreY = 0;
long double ViewCentreRadius = 0;
TMapPoint ZenithPoint;
long double PixelsPerArcmin = 0;
int32_t MapWidth = 0;
int32_t MapHeight = 0;
long double ProjRadius = 0;
TMapPoint ProjectedPoint;

namespace skymap {

namespace {
// The window's middle, the origin of the projection and the centre of the turn.
int32_t MiddleOf(int clientSize) { return static_cast<int32_t>(vcl::Trunc(clientSize / 2.0L)); }
// The pixels from the zenith to the view centre, and the zenith's row with the view centre on
// the window's middle row.
long double CentreRadius(long double scale, long double viewAltitude) { return (90.0L - viewAltitude) * scale / 90.0L; }
// The row can lie outside the window: with height 800, scale 1200 and view altitude 30 the centre
// radius is 800 and the zenith falls on row -400.
int32_t ZenithRow(int clientHeight, long double centreRadius) {
    return static_cast<int32_t>(vcl::Round(clientHeight / 2.0L - centreRadius));
}
}  // namespace

void SetViewGeometry(int clientWidth, int clientHeight) {
    // 5400 is the 90 degrees of MapScale in arc minutes.
    PixelsPerArcmin = MapScale / 5400.0L;
    ViewCentreRadius = CentreRadius(MapScale, ViewAltitude);
    MapCentreX = MiddleOf(clientWidth);
    MapCentreY = MiddleOf(clientHeight);
    ZenithPoint.X = MapCentreX;
    ZenithPoint.Y = ZenithRow(clientHeight, ViewCentreRadius);
}

// Uses the same helpers as SetViewGeometry, so it gives the same pixels, but it neither reads nor
// changes the globals.
TProjection TProjection::Of(int clientWidth, int clientHeight, long double scale, long double viewAltitude,
                            long double viewAzimuth, bool upsideDown) {
    TProjection p;
    p.Scale = scale;
    p.CentreX = MiddleOf(clientWidth);
    p.CentreY = MiddleOf(clientHeight);
    p.ZenithY = ZenithRow(clientHeight, CentreRadius(scale, viewAltitude));
    p.ViewAzimuth = viewAzimuth;
    p.UpsideDown = upsideDown;
    return p;
}

TProjection TProjection::Current() {
    TProjection p;
    p.Scale = MapScale;
    p.CentreX = MapCentreX;
    p.CentreY = MapCentreY;
    p.ZenithY = ZenithPoint.Y;
    // The :: is needed because the member of the same name hides the global.
    p.ViewAzimuth = ::ViewAzimuth;
    p.UpsideDown = UpsideDownMap == 1;
    return p;
}

// ViewAzimuth already holds the extra 90 degrees. Looking south it is 90, so azimuth 0 gives an
// angle of 90 and lands straight below the zenith, while azimuth 90 gives 0 and lands to its
// right. The radius is rounded before the trigonometry, so equal altitudes share one whole-pixel
// radius.
TMapPoint TProjection::ToMapUnturned(long double altitude, long double azimuth) const {
    const long double r = static_cast<long double>(vcl::Round((90.0L - altitude) / 90.0L * Scale));
    const TExtendedSinCos d = ExtendedSinCos((ViewAzimuth - azimuth) * PiConst / 180.0L);
    return {static_cast<int32_t>(vcl::Round(d.Cos * r) + CentreX),
            static_cast<int32_t>(vcl::Round(d.Sin * r) + ZenithY)};
}

TMapPoint TProjection::ToMap(long double altitude, long double azimuth) const {
    const TMapPoint p = ToMapUnturned(altitude, azimuth);
    return UpsideDown ? TMapPoint{2 * CentreX - p.X, 2 * CentreY - p.Y} : p;
}

// The turn is undone first because the zenith's row is stored unturned. At the zenith itself
// atan2(0, 0) is 0, so the azimuth returned there is just the view's value.
sky::THorizontal TProjection::ToSky(double x, double y) const {
    if (UpsideDown) {
        x = 2.0 * CentreX - x;
        y = 2.0 * CentreY - y;
    }
    const double dx = x - CentreX, dy = y - ZenithY;
    sky::THorizontal h;
    h.Altitude = 90.0 - std::hypot(dx, dy) * 90.0 / static_cast<double>(Scale);
    double az = static_cast<double>(ViewAzimuth) - std::atan2(dy, dx) / sky::DegreesToRadians;
    // fmod leaves a value between -360 and 360, so one correction each way is enough to reach
    // (-180, 180]: 270 becomes -90.
    az = std::fmod(az, 360.0);
    if (az > 180.0) az -= 360.0;
    if (az <= -180.0) az += 360.0;
    h.Azimuth = az;
    return h;
}

// Points below the horizon get a pixel too; callers must test the returned altitude.
TPlacedPoint PlaceOnMap(const sky::TSkyFrame& frame, const TProjection& projection, const sky::TVec3& place) {
    const sky::THorizontal h = frame.Horizontal(place, true);
    return {projection.ToMap(h.Altitude, h.Azimuth), h.Altitude, h.Azimuth};
}

// ProjectedPoint is left unturned, so TurnIfUpsideDown must follow for an upside-down map.
void ProjectAltAz(long double altitude, long double azimuth) {
    ProjectedPoint = TProjection::Current().ToMapUnturned(altitude, azimuth);
    ProjRadius = static_cast<long double>(vcl::Round((90.0L - altitude) / 90.0L * MapScale));
}

void TurnIfUpsideDown(TMapPoint& p) {
    if (UpsideDownMap == 1) p = TurnedPoint(p);
}

TMapPoint TurnedPoint(TMapPoint p) {
    return {2 * MapCentreX - p.X, 2 * MapCentreY - p.Y};
}

// Each test shifts by one revolution at most, so the range is reached only for inputs above -810
// and up to 990. The order matters: 400 drops to 40 at the second test, and 630 drops to 270,
// which the third leaves alone.
long double BringIntoViewRange(long double v) {
    if (v < -360.0L) v = v + 360.0L;
    if (v > 360.0L) v = v - 360.0L;
    if (v > 270.0L) v = v - 360.0L;
    if (v <= -90.0L) v = v + 360.0L;
    return v;
}

// FaceCompassPoint stores its argument unchanged, so exact values such as 0 and 270 do arrive
// here.
void NudgeExactViewAzimuth() {
    if (ViewAzimuth == 0.0L) ViewAzimuth = 0.0001L;
    else if (ViewAzimuth == 90.0L) ViewAzimuth = 90.0001L;
    else if (ViewAzimuth == 270.0L) ViewAzimuth = 270.0001L;
    else if (ViewAzimuth == -90.0L) ViewAzimuth = -90.0001L;
}

// Sets the view only: the centre is not recomputed, tracking is not touched and the altitude is
// not limited.
void AimViewAt(long double altitude, long double azimuth) {
    ViewAltitude = altitude;
    ViewAzimuth = BringIntoViewRange(azimuth + 90.0L);
}

// With height 900 and MapScale 1350 the step is 4 degrees; a larger scale makes it smaller.
double ViewStep(int clientHeight) {
    return static_cast<double>(clientHeight * 90.0L / (MapScale * 15.0L));
}


namespace {

// One step of a view value up (direction 1) or down (-1): whole degrees for steps above
// one degree, else exact.
long double Stepped(long double value, double step, int direction) {
    // Rounding keeps large steps on whole degrees, 45.3 plus 4 giving 49, but would swallow steps
    // below half a degree when zoomed in.
    const long double v = direction > 0 ? value + step : value - step;
    if (step > 1.0) return static_cast<long double>(vcl::Round(v));
    return v;
}

void BaseAltitudeAndScale() {
    ViewAltitude = static_cast<long double>(BaseViewAltitude);
    MapScale = static_cast<long double>(BaseViewScale);
}

// Tracking has to end here, or the redraw would centre the followed body again and undo the
// command.
void CentreFromView(const TPoleGuard& guard) {
    RecomputeViewCentre(guard);
    TrackTarget = 0;
}

}  // namespace

void TurnViewLeft(int clientHeight) {
    ViewAzimuth = BringIntoViewRange(Stepped(ViewAzimuth, ViewStep(clientHeight), -1));
    CentreFromView(FinePoleGuard);
}

void TurnViewRight(int clientHeight) {
    ViewAzimuth = BringIntoViewRange(Stepped(ViewAzimuth, ViewStep(clientHeight), 1));
    CentreFromView(WidePoleGuard);
}

void RaiseView(int clientHeight) {
    ViewAltitude = Stepped(ViewAltitude, ViewStep(clientHeight), 1);
    // Stops just short of the zenith, where a direction has no definite azimuth.
    if (ViewAltitude >= 90.0L) ViewAltitude = 89.9998L;
    CentreFromView(StepPoleGuard);
}

void LowerView(int clientHeight) {
    ViewAltitude = Stepped(ViewAltitude, ViewStep(clientHeight), -1);
    if (ViewAltitude <= 0.0L) ViewAltitude = 0.0001L;
    CentreFromView(StepPoleGuard);
}

void ShowBaseView() {
    BaseAltitudeAndScale();
    CentreFromView(WidePoleGuard);
}

// The value already includes the 90 degrees and is not brought into range, so the caller must pass
// one that fits.
void FaceCompassPoint(long double viewAzimuth) {
    ViewAzimuth = viewAzimuth;
    BaseAltitudeAndScale();
    CentreFromView(WidePoleGuard);
}

// The tracking stays (a body followed is centred again by the redraw); the centre is the point
// the view now looks at, so a scan of the centre takes that point.
void FaceDiagonal(long double viewAzimuth) {
    ViewAzimuth = viewAzimuth;
    BaseAltitudeAndScale();
    RecomputeViewCentre(WidePoleGuard);
}

}  // namespace skymap
