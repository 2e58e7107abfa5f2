#include "state/ephemeris_tracks.h"

TEphemerisTrack& TEphemerisTrackSlots::operator[](std::size_t slot) const {
    static TEphemerisTrack tracks[EphemerisTrackSlots + 1];
    return tracks[slot];
}
