// The tracked target and the chosen body, a GoTo target below the horizon, and the map centre
// the chart generator keeps.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

extern int32_t SelectedBody;

// The tracking state: while TrackTarget is 1 every redraw re-centres on the body named by
// TrackTargetName; TargetTitle is the display name of the last GoTo target (a press on the
// map clears it); SelectedBody is the body last chosen (0 Sun, 1 Mercury .. 9 Pluto, 10 Moon).
extern int32_t TrackTarget;

extern std::string TrackTargetName;
extern std::string TargetTitle;

// A GoTo target below the horizon: the view turns to the horizon in its direction (altitude
// 0, so the sky above shows as usual), and while the view stays there the notice panel and a
// mark under the centre say where the target is and how deep.
struct TBelowHorizonTarget {
    int32_t Active = 0;
    long double Altitude = 0, Azimuth = 0;  // the target's (degrees; azimuth from the south)
    long double ViewAzimuth = 0;            // the view the GoTo set
    long double RaHours = 0, DecDegrees = 0;  // the target's place
};
extern TBelowHorizonTarget BelowHorizonTarget;
// Whether the view still looks where the GoTo put it; a view turned or raised since ends it.
bool BelowHorizonTargetInView();
// The centre the user asked for while such a target is in view: the target's place (hours,
// degrees), which the rise and set scan and the altitude chart take for the map centre in
// place of the point on the horizon the view looks at. None otherwise.
struct TAskedCentre {
    long double RaHours = 0, DecDegrees = 0;
};
std::optional<TAskedCentre> BelowHorizonCentre();

// The map centre and the centre cross's field that the chart generator's openers keep while
// the generator is open (each chart sets them to its own); the generator centres on it.
struct TSavedCentre {
    long double RA = 0;   // hours
    long double Dec = 0;  // degrees
    long double CrossFieldHours = 0;
};

extern TSavedCentre SavedCentre;
