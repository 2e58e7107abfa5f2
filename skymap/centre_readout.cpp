// The centre readout, clock captions, the Sun and Moon altitude gauge and the closing
// status texts of the map.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::ShowCentreReadout() {}
void TCelvoSkyMap::ShowCentreInformation() {}
void TCelvoSkyMap::DrawAltitudeGauge() {}
void TCelvoSkyMap::DrawClosingTexts() {}
