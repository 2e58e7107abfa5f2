// Tracking a body and satellite-pass centring: the view follows the tracked body or turns
// onto a satellite event before the map is drawn.
#include "skymap/model/view_aim.h"
#include "skymap/skymap_part.h"

void TCelvoSkyMap::CentreTrackedBody() {
    skymap::CentreViewBeforeDrawing([this](bool comet) { return PlaceTrackedMinorBody(comet); });
}
