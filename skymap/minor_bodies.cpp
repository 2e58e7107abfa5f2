// Ephemeris tracks, asteroids, comets and the night-visibility track.
// Each is one step of the redraw; it draws nothing yet.
#include "skymap/skymap_part.h"

void TCelvoSkyMap::DrawEphemerisTracks() {}
void TCelvoSkyMap::DrawAsteroids() {}
void TCelvoSkyMap::DrawComets() {}
void TCelvoSkyMap::DrawNightVisibilityTrack() {}
