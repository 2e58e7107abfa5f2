// The centre readout, clock captions, the Sun and Moon altitude gauge and the closing
// status texts of the map.
// The clock and date captions and the view centre's coordinates are written at every
// redraw; the readout labels of the map, the gauge and the closing texts draw nothing yet.
#include "skymap/model/captions.h"
#include "skymap/skymap_part.h"

void TCelvoSkyMap::ShowCentreReadout() { skymap::ShowInstantCaptions(); }
void TCelvoSkyMap::ShowCentreInformation() { skymap::ShowCentreCaptions(); }
void TCelvoSkyMap::DrawAltitudeGauge() {}
void TCelvoSkyMap::DrawClosingTexts() {}
