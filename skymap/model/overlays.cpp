/*
 * Turns a centre point, a map scale and a few sizes into the pixel segments, radii and sky points
 * of the overlays. Each function works from its arguments alone and keeps no state between calls.
 * CameraFrameDrawn is the gate for CameraFramePoints, which divides by the cosine of the
 * declination and checks nothing itself.
 */
#include "skymap/model/overlays.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vcl/runtime/numtext.h"

namespace skymap {

namespace {
int32_t Round32(long double x) { return static_cast<int32_t>(vcl::Round(x)); }
}  // namespace

std::array<TOverlaySegment, 4> GapCross(int32_t cx, int32_t cy) {
    return {{{{cx - 25, cy}, {cx - 11, cy}},
             {{cx + 11, cy}, {cx + 25, cy}},
             {{cx, cy - 25}, {cx, cy - 11}},
             {{cx, cy + 11}, {cx, cy + 25}}}};
}

// A half-side b under 15 makes the corner ticks run past the centre.
std::array<TOverlaySegment, 8> InfoBox(int32_t cx, int32_t cy, int32_t b) {
    return {{{{cx - b, cy - b}, {cx - b, cy + b}},
             {{cx + b, cy - b}, {cx + b, cy + b}},
             {{cx - b - 1, cy - b}, {cx + b, cy - b}},
             {{cx - b, cy + b}, {cx + b, cy + b}},
             {{cx - b, cy - b}, {cx - b + 15, cy - b + 15}},
             {{cx + b, cy - b}, {cx + b - 15, cy - b + 15}},
             {{cx + b, cy + b}, {cx + b - 15, cy + b - 15}},
             {{cx - b, cy + b}, {cx - b + 15, cy + b - 15}}}};
}

int32_t FovCircleRadius(int32_t diameterArcmin, long double scale) {
    // A scale of 900 gives 10 pixels per degree, so a circle of 120 arc minutes gets a radius of
    // 10.
    const long double pixelsPerDegree = scale / 90.0L;
    return Round32(std::fabs(diameterArcmin / 60.0L) * pixelsPerDegree * 0.5L);
}

bool CameraFrameDrawn(int32_t nightVisObjMode, long double centreDec) {
    return nightVisObjMode != 1 && std::fabs(centreDec) < 85.0L;
}

std::array<TSkyPoint, 8> CameraFramePoints(long double centreRA, long double centreDec, double frameWidth,
                                           double frameHeight, int32_t angle) {
    const long double w = angle == 0 ? frameWidth : frameHeight;
    const long double h = angle == 0 ? frameHeight : frameWidth;
    // Half of w arc minutes is w / 1800 hours, widened by the cosine because meridians close up
    // away from the equator: 60 arc minutes at declination 60 give 0.0667 hours.
    const long double hRA = w / 1800.0L / std::cos(centreDec * std::numbers::pi_v<long double> / 180.0L);
    const long double hDec = h / 120.0L;
    const long double ra = centreRA, dec = centreDec;
    std::array<TSkyPoint, 8> p = {{{ra - hRA, dec},
                                   {ra - hRA, dec + hDec},
                                   {ra, dec + hDec},
                                   {ra + hRA, dec + hDec},
                                   {ra + hRA, dec},
                                   {ra + hRA, dec - hDec},
                                   {ra, dec - hDec},
                                   {ra - hRA, dec - hDec}}};
    // A single turn is added or taken off: -0.1 becomes 23.9, while exactly 24 stays.
    for (TSkyPoint& s : p) {
        if (s.RaHours < 0) s.RaHours += 24;
        else if (s.RaHours > 24) s.RaHours -= 24;
    }
    return p;
}

int32_t PictureMarkerRadius(long double scale, long double halfHeight) {
    return std::max<int32_t>(16, Round32(scale * halfHeight * 1.25L / 180.0L));
}

TMapPoint DistanceTextPoint(int32_t cx, int32_t cy, long double x, long double y) {
    return {Round32((cx + x) / 2) + 10, Round32((cy + y) / 2) - 10};
}

}  // namespace skymap
