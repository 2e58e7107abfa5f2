// Overlays of the map: the distance line, sky-picture markers, the centre cross, the
// field-of-view circles and the camera frame.
// The first four are steps of the redraw that draw nothing yet.
#include "appearance/model/camera_frame.h"
#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_sun_altitude.h"
#include "core/window_globals.h"
#include "skymap/grids.h"
#include "skymap/model/view.h"
#include "skymap/skymap_part.h"
#include "state/colours.h"
#include "state/globals.h"
#include "state/theme.h"

void TCelvoSkyMap::DrawDistanceLine() {}
void TCelvoSkyMap::DrawPictureMarkers() {}
void TCelvoSkyMap::DrawCentreCross() {}
void TCelvoSkyMap::DrawFovCircles() {}

// The camera chip's field around the map centre: eight points of its outline placed like any
// object and joined by eight straight lines.
void TCelvoSkyMap::DrawCameraFrame() {
    if (!appearance::FrameShown(NightVisObjMode, CentreDec)) return;
    const auto outline = appearance::FrameOutline(CcdFrame, CentreRA, CentreDec);
    TMapPoint points[8];
    for (size_t i = 0; i < outline.size(); ++i) {
        ObjectRA = DrawnObjectRA = outline[i].RA;
        ObjectDec = DrawnObjectDec = outline[i].Dec;
        Astro()->Button8Click();
        skymap::ProjectAltAz(ObjectAltitude, ObjectAzimuth);
        points[i] = ProjectedPoint;
        skymap::TurnIfUpsideDown(points[i]);
    }
    vcl::TCanvas& canvas = MapCanvas();
    skymap::UseColour(canvas, DisplayMode == 2 ? ColourTable[44] : ThemeDimColour, 2);
    canvas.MoveTo(points[7].X, points[7].Y);
    for (const TMapPoint& p : points) canvas.LineTo(p.X, p.Y);
}
