// Tracking a body and satellite-pass centring: the view follows the tracked body or
// centres a satellite event before the map is drawn.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::CentreTrackedBody() {}
