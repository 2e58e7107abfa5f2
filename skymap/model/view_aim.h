// Where the view goes before the map is drawn: onto a satellite pass or flare picked from the
// user date list (once), and onto a tracked body at every redraw while tracking is on; and the
// satellite-event marker that finishes the pass centring later in the same redraw.
//
// Every aim goes through one routine (the body GoTo of the search panel uses it too): the
// place becomes the view's equatorial centre and the view points at its altitude and azimuth
// through the displayed sky frame.
#pragma once
#include <functional>

#include "skymap/model/view.h"

struct TSatelliteEvent;

namespace skymap {

// The view centre on a place (hours, degrees of J2000): CentreRA/CentreDec, then the view's
// altitude and azimuth from its apparent altitude and azimuth (ObjectAltitude/ObjectAzimuth
// are left holding them). A place below the horizon turns the view to the horizon in its
// direction instead (BelowHorizonTarget).
void AimViewAtPosition(long double raHours, long double decDegrees);
// The GoTo target below the horizon at the displayed instant: its altitude and azimuth for the
// notice and the mark, the notice ended once it has risen.
void FollowBelowHorizonTarget();

// A body's place for the displayed instant.
struct TBodyPlace {
    bool Known = false;
    long double RaHours = 0;
    long double DecDegrees = 0;
};
// Body `entry` of BodyNames (1, 2, 4..9 the planets, 10 the Sun, 11 the Moon): the planets'
// and the Sun's places go into their slot of PlanetRA/PlanetDec/PlanetDistance (the Sun also
// into SunEqRA/SunEqDec), the Moon is topocentric (MoonTopoPosition). Unknown otherwise.
TBodyPlace PlaceNamedBody(int entry);

// The pass centring of one event: when its centre-once flag is 1 the view takes its altitude
// and its azimuth from the north less 90 (brought into (-90, 270]); the view azimuth and
// CurrentJD are recorded in the event. The flag stays for the marker layer to clear.
void TurnViewOntoEvent(TSatelliteEvent& event);

// The asteroid (comet false) or comet (true) chosen for tracking, placed for the displayed
// instant by the minor-body procedures; Known false while they cannot place it.
using TMinorBodyPlacer = std::function<TBodyPlace(bool comet)>;

// The redraw's view step: the pass centring of IssPass, then of IridiumFlare, then, while
// TrackTarget is 1, the tracked body: "asteroida", "kometa", or a planet, the Sun or the Moon
// named in either language (a tracked body stays tracked across the language switch). A
// name that matches nothing leaves the view as it is.
void CentreViewBeforeDrawing(const TMinorBodyPlacer& minorBody);

// --- the satellite-event layer ---------------------------------------------------------
// Whether an event is drawn in this redraw: its show flag is 1, the night-visibility mode is
// off and CurrentJD lies less than one minute from the instant of its centring.
bool SatelliteEventShown(const TSatelliteEvent& event);
bool SatelliteEventShown(const TSatelliteEvent& event, long double jdUT);  // at another instant
// Where its disc goes: the event's altitude and azimuth on the map (turned with the map).
struct TSatelliteMark {
    bool AboveHorizon = false;  // disc and label are drawn only then
    TMapPoint P;
};
TSatelliteMark SatelliteEventMark(const TSatelliteEvent& event, const TProjection& projection);
// In the redraw that turned the view: CentreRA/CentreDec become the sky point at the event's
// altitude and recorded view azimuth, through the displayed sky frame; the flag is cleared.
void FixCentreOnEvent(TSatelliteEvent& event);

}  // namespace skymap
