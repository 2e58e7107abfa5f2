// Overlays of the map: the distance line, sky-picture markers, the centre cross, the
// field-of-view circles and the camera frame.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawDistanceLine() {}
void TCelvoSkyMap::DrawPictureMarkers() {}
void TCelvoSkyMap::DrawCentreCross() {}
void TCelvoSkyMap::DrawFovCircles() {}
void TCelvoSkyMap::DrawCameraFrame() {}
