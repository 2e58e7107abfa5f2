// Satellite events: the flare and pass markers picked from the user date list.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawSatelliteEvents() {}
