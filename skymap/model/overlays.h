// The small overlays of the map that relate it to the eyepiece, the camera and the sky
// pictures: the centre cross or information box, the field-of-view circles, the camera
// frame, the distance line and the picture markers. Plain geometry here; the canvas draws it.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "skymap/model/view.h"

namespace skymap {

struct TOverlaySegment {
    TMapPoint From, To;
    friend bool operator==(const TOverlaySegment&, const TOverlaySegment&) = default;
};

// The gap cross about (cx, cy): four arms from 11 to 25 pixels, the centre left free.
std::array<TOverlaySegment, 4> GapCross(int32_t cx, int32_t cy);
// The information box of half-side b about (cx, cy): four sides, then the four 15-pixel
// corner ticks pointing inwards.
std::array<TOverlaySegment, 8> InfoBox(int32_t cx, int32_t cy, int32_t b);

// The radius (pixels) of a field-of-view circle of diameter d arc minutes (a negative d
// counts as its size) at a map scale.
int32_t FovCircleRadius(int32_t diameterArcmin, long double scale);

// The camera frame is drawn only with the night-visibility mode off and while the view
// centre's declination lies within 85 degrees of the equator (its width in right ascension
// grows without bound towards either pole).
bool CameraFrameDrawn(int32_t nightVisObjMode, long double centreDec);
// The frame's eight sky points (hours, degrees) about the centre, in drawing order, for a
// frame of width by height arc minutes turned by angle (0 or 90 degrees): the corners and the
// middles of the sides, each right ascension brought into 0..24 hours.
struct TSkyPoint {
    long double RaHours = 0, DecDegrees = 0;
};
std::array<TSkyPoint, 8> CameraFramePoints(long double centreRA, long double centreDec, double frameWidth,
                                           double frameHeight, int32_t angle);

// The radius of a sky-picture marker: the picture's half-height (degrees) at the map scale
// enlarged by a quarter, at least 16 pixels.
int32_t PictureMarkerRadius(long double scale, long double halfHeight);

// Where the distance line's text goes for the centre (cx, cy) and the clicked point.
TMapPoint DistanceTextPoint(int32_t cx, int32_t cy, long double x, long double y);

}  // namespace skymap
