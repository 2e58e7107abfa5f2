#include "skymap/model/view.h"

#include <algorithm>
#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/time_globals.h"
#include "vcl/runtime/numtext.h"

int32_t MapCentreX = 0;
int32_t MapCentreY = 0;
long double ViewCentreRadius = 0;
TMapPoint ZenithPoint;
long double PixelsPerArcmin = 0;
int32_t MapWidth = 0;
int32_t MapHeight = 0;
long double ProjRadius = 0;
TMapPoint ProjectedPoint;
long double CentreHourAngle = 0;

namespace skymap {

void SetViewGeometry(int clientWidth, int clientHeight) {
    PixelsPerArcmin = MapScale / 5400.0L;
    ViewCentreRadius = (90.0L - ViewAltitude) * MapScale / 90.0L;
    MapCentreX = static_cast<int32_t>(vcl::Trunc(clientWidth / 2.0L));
    MapCentreY = static_cast<int32_t>(vcl::Trunc(clientHeight / 2.0L));
    ZenithPoint.X = MapCentreX;
    ZenithPoint.Y = static_cast<int32_t>(vcl::Round(clientHeight / 2.0L - ViewCentreRadius));
}

void ProjectAltAz(long double altitude, long double azimuth) {
    ProjRadius = static_cast<long double>(vcl::Round((90.0L - altitude) / 90.0L * MapScale));
    const long double d = (ViewAzimuth - azimuth) * PiConst / 180.0L;
    ProjectedPoint.X = static_cast<int32_t>(vcl::Round(std::cos(d) * ProjRadius) + MapCentreX);
    ProjectedPoint.Y = static_cast<int32_t>(vcl::Round(std::sin(d) * ProjRadius) + ZenithPoint.Y);
}

TMapPoint TurnedPoint(TMapPoint p) {
    return {2 * MapCentreX - p.X, 2 * MapCentreY - p.Y};
}

long double BringIntoViewRange(long double v) {
    if (v < -360.0L) v = v + 360.0L;
    if (v > 360.0L) v = v - 360.0L;
    if (v > 270.0L) v = v - 360.0L;
    if (v <= -90.0L) v = v + 360.0L;
    return v;
}

void NudgeExactViewAzimuth() {
    if (ViewAzimuth == 0.0L) ViewAzimuth = 0.0001L;
    else if (ViewAzimuth == 90.0L) ViewAzimuth = 90.0001L;
    else if (ViewAzimuth == 270.0L) ViewAzimuth = 270.0001L;
    else if (ViewAzimuth == -90.0L) ViewAzimuth = -90.0001L;
}

void AimViewAt(long double altitude, long double azimuth) {
    ViewAltitude = altitude;
    ViewAzimuth = BringIntoViewRange(azimuth + 90.0L);
}

double ViewStep(int clientHeight) {
    return static_cast<double>(clientHeight * 90.0L / (MapScale * 15.0L));
}

void RecomputeViewCentre(const TPoleGuard& guard) {
    const long double h = ViewAltitude * PiConst / 180.0L;
    const long double A = (ViewAzimuth - 90.0L) * PiConst / 180.0L;  // from the south
    const long double phi = ObserverLatitude * PiConst / 180.0L;

    long double s = std::sin(h) * std::sin(phi) - std::cos(h) * std::cos(A) * std::cos(phi);
    if (guard.NudgeZeroSine && s == 0.0L) s = 0.0001L;
    // Rounding may carry the sine or the cosine a hair past 1; the arc functions take the
    // nearest value in their domain.
    CentreDecRad = std::asin(std::clamp(s, -1.0L, 1.0L));
    if (std::fabs(CentreDecRad - PiConst / 2.0L) < guard.Near) CentreDecRad = PiConst / 2.0L - guard.Back;
    // The south celestial pole, which southern sites can face exactly, gets the mirror of
    // the north guard: there the hour angle has no value either.
    if (std::fabs(CentreDecRad + PiConst / 2.0L) < guard.Near) CentreDecRad = -PiConst / 2.0L + guard.Back;
    const long double c = (std::sin(h) * std::cos(phi) + std::cos(h) * std::cos(A) * std::sin(phi)) /
                          std::cos(CentreDecRad);
    CentreHourAngle = std::acos(std::clamp(c, -1.0L, 1.0L));

    Astro()->Button9Click();  // MidnightJD and SiderealTime0h for CurrentJD
    CentreDec = CentreDecRad * 180.0L / PiConst;
    const long double t = (CurrentJD - DeltaT / 86400.0L - MidnightJD) * 24.0L * SiderealRate;
    if (ViewAzimuth - 90.0L < 0.0L) CentreHourAngle = 2.0L * PiConst - CentreHourAngle;
    CentreRA = ObserverLongitudeCopy / 15.0L + SiderealTime0h + t - CentreHourAngle * 12.0L / PiConst;
    for (int i = 0; i < 3; ++i)
        if (CentreRA < 0.0L) CentreRA = CentreRA + 24.0L;
    for (int i = 0; i < 4; ++i)
        if (CentreRA > 24.0L) CentreRA = CentreRA - 24.0L;
}

namespace {

// One step of a view value up (direction 1) or down (-1): whole degrees for steps above
// one degree, else exact.
long double Stepped(long double value, double step, int direction) {
    const long double v = direction > 0 ? value + step : value - step;
    if (step > 1.0) return static_cast<long double>(vcl::Round(v));
    return v;
}

void BaseAltitudeAndScale() {
    ViewAltitude = static_cast<long double>(BaseViewAltitude);
    MapScale = static_cast<long double>(BaseViewScale);
}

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

void FaceCompassPoint(long double viewAzimuth) {
    ViewAzimuth = viewAzimuth;
    BaseAltitudeAndScale();
    CentreFromView(WidePoleGuard);
}

void FaceDiagonal(long double viewAzimuth) {
    ViewAzimuth = viewAzimuth;
    BaseAltitudeAndScale();
}

}  // namespace skymap
