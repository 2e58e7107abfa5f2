// Pulsars and carbon stars.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawPulsars() {}
void TCelvoSkyMap::DrawCarbonStars() {}
