// Date captions and the footer status line of the map.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawDateCaptionsAndFooter() {}
