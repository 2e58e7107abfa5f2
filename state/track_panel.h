// The switches of the main window's ephemeris panel, as the map's and the chart's track
// layers read them.
#pragma once
#include <cstdint>

#include "state/ephemeris_tracks.h"

struct TTrackPanel {
    bool InUse[EphemerisTrackSlots + 1] = {};  // CheckBox51 .. CheckBox55
    bool Marks = false;      // CheckBox24 "Znaczniki czasu"
    bool Labels = false;     // CheckBox25 "Opis znaczników"
    bool Line = false;       // CheckBox26 "Linia łącząca"
    bool Magnitude = false;  // CheckBox27 "Jasność komety/asteroidy"
    int32_t Format = 0;      // 20 "YYYY MM  DD  hh:mm", 21 "25 VII  02:15", 22 "25 VII", 0 none
    static TTrackPanel FromControls();
};
