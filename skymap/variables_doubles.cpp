// Variable and double stars, galaxy clusters.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawGalaxyClusters() {}
void TCelvoSkyMap::DrawVariableStars() {}
void TCelvoSkyMap::DrawDoubleStars() {}
