// The ecliptic and the radiants of meteor showers.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawEcliptic() {}
void TCelvoSkyMap::DrawMeteorShowers() {}
