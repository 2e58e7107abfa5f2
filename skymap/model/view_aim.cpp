/*
 * Turns the view towards a place, a tracked body or a satellite event before the map is drawn, and
 * settles the equatorial centre for an event during the drawing. Results pass through globals:
 * AimViewAtPosition has Astro() leave the place's altitude and azimuth in ObjectAltitude and
 * ObjectAzimuth, and steers by those. Event centring takes two steps, TurnViewOntoEvent and then
 * FixCentreOnEvent, which needs the azimuth recorded by the first and clears the flag that both
 * test.
 */
#include "skymap/model/view_aim.h"

#include <cmath>

#include "core/celvo_astro.h"
#include "core/horizontal.h"
#include "core/moon_report.h"
#include "core/moon_sun_altitude.h"
#include "core/time_globals.h"
#include "core/window_globals.h"
#include "skymap/model/planets.h"
#include "skymap/model/redraw_state.h"
#include "vcl/runtime/numtext.h"
#include "state/main_window_state.h"
#include "state/satellite_events.h"
#include "state/tracking.h"

namespace skymap {

void AimViewAtPosition(long double raHours, long double decDegrees) {
    ObjectRA = raHours;
    ObjectDec = decDegrees;
    CentreRA = raHours;
    CentreDec = decDegrees;
    Astro()->Button8Click();
    // An earlier target is dropped on every aim, so its notice cannot outlast a jump to a place
    // above the horizon.
    BelowHorizonTarget = {};
    if (ObjectAltitude < 0) {
        // Below the horizon the view would show nothing but the ground: it looks at the
        // horizon in the target's direction instead, and the redraw says where the target is.
        AimViewAt(0.0L, ObjectAzimuth);
        // Filled in after AimViewAt, so ViewAzimuth here is the azimuth the view was turned to.
        BelowHorizonTarget = {1, ObjectAltitude, ObjectAzimuth, ViewAzimuth, raHours, decDegrees};
        return;
    }
    AimViewAt(ObjectAltitude, ObjectAzimuth);
}

void FollowBelowHorizonTarget() {
    if (BelowHorizonTarget.Active != 1) return;
    // Worked out again from the stored RA and Dec, because altitude and azimuth change with the
    // displayed instant.
    const TObjectAltAz now =
        ObjectAltAz(DisplayedSkyContext().Frame, BelowHorizonTarget.RaHours, BelowHorizonTarget.DecDegrees);
    BelowHorizonTarget.Altitude = now.Altitude;
    BelowHorizonTarget.Azimuth = now.Azimuth;
    // Risen since: it shows over the horizon the view looks at, and the notice ends.
    if (now.Altitude >= 0) BelowHorizonTarget.Active = 0;
}

TBodyPlace PlaceNamedBody(int entry) {
    if (entry == 11) {
        Astro()->Button51Click();
        return {true, MoonTopoPosition.RA, MoonTopoPosition.Dec};
    }
    for (const TPlanetBody& body : PlanetBodies) {
        if (body.NameIndex != entry) continue;
        PlaceBody(body);
        if (body.Slot == SunSlot) {
            SunEqRA = PlanetRA[SunSlot];
            SunEqDec = PlanetDec[SunSlot];
        }
        return {true, PlanetRA[body.Slot], PlanetDec[body.Slot]};
    }
    return {};
}

void TurnViewOntoEvent(TSatelliteEvent& event) {
    if (event.CentreOnce != 1) return;
    ViewAltitude = event.Altitude;
    // An event at azimuth 120 gives 30; one due north gives -90, just outside the range, and
    // becomes 270.
    ViewAzimuth = BringIntoViewRange(event.Azimuth - 90.0L);
    event.CentredViewAzimuth = ViewAzimuth;
    event.CentredJD = CurrentJD;
}

// Later steps override earlier ones: a flare wins over a pass when both flags are set, and a
// tracked body wins over both.
void CentreViewBeforeDrawing(const TMinorBodyPlacer& minorBody) {
    TurnViewOntoEvent(IssPass);
    TurnViewOntoEvent(IridiumFlare);
    if (TrackTarget != 1) return;
    TBodyPlace place;
    if (TrackTargetName == "asteroida" || TrackTargetName == "kometa") {
        // An empty placer leaves the place unknown, and the view then stays put.
        if (minorBody) place = minorBody(TrackTargetName == "kometa");
    } else {
        place = PlaceNamedBody(BodyEntryOfName(TrackTargetName));
    }
    if (place.Known) AimViewAtPosition(place.RaHours, place.DecDegrees);
}

bool SatelliteEventShown(const TSatelliteEvent& event) { return SatelliteEventShown(event, CurrentJD); }

bool SatelliteEventShown(const TSatelliteEvent& event, long double jdUT) {
    return event.Show == 1 && NightVisObjMode != 1 && event.WithinAMinute(jdUT);
}

TSatelliteMark SatelliteEventMark(const TSatelliteEvent& event, const TProjection& projection) {
    ObjectAltitude = event.Altitude;
    // Overwrites the shared ObjectAltitude and ObjectAzimuth, so values left there by an earlier
    // aim are gone afterwards.
    ObjectAzimuth = event.Azimuth - 180.0L;  // the map counts azimuths from the south
    return {event.Altitude > 0, projection.ToMap(ObjectAltitude, ObjectAzimuth)};
}

void FixCentreOnEvent(TSatelliteEvent& event) {
    if (event.CentreOnce == 1) {
        // Taking off another 90 gives the azimuth from the south: an event at 120 was recorded as
        // 30 and becomes -60, the same as 120 - 180 in SatelliteEventMark.
        const sky::TRaDec place =
            sky::RaDecFromVector(CataloguePlaceAt(event.Altitude, event.CentredViewAzimuth - 90.0L));
        CentreRA = place.RaHours;
        CentreDec = place.DecDegrees;
        event.CentredRA = place.RaHours;
        event.CentredDec = place.DecDegrees;
    }
    event.CentreOnce = 0;
}

}  // namespace skymap
