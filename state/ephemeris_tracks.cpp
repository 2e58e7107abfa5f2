#include "state/ephemeris_tracks.h"

TEphemerisTrack EphemerisTrack[EphemerisTrackSlots + 1];
