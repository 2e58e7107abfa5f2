// The asteroid and comet position steps: thin adapters over the minor-body places of the
// core, for the displayed instant and site, writing the globals their callers read.
#include <cmath>

#include "core/body_dispatcher.h"
#include "core/horizontal.h"
#include "core/minor_body_places.h"
#include "objects/model/objects_commands.h"
#include "state/main_window_state.h"
#include "state/minor_bodies.h"
#include "state/text_catalogues.h"
#include "core/orbit_files.h"

namespace {

TMinorBodyPosition PositionOf(const sky::TMinorBodyPlace& p) { return {p.RaHours, p.DecDegrees, p.Magnitude}; }

}  // namespace

bool TCelvoObjectCommands::Button61Click() {
    const int32_t n = MinorBodyIndex;
    if (n < 1 || n > AsteroidCount || n >= static_cast<int32_t>(MinorBodyElements.size())) return false;
    const TMinorBodyElements& a = MinorBodyElements[static_cast<size_t>(n)];
    const sky::TMinorBodyPlace p = sky::AsteroidPlace(a, DisplayedObserver());
    if (p.Positioned) AsteroidPosition = PositionOf(p);
    CurrentAsteroidName = a.Name;
    return p.Positioned;
}

bool TCelvoObjectCommands::Button71Click() {
    CometPositioned = 0;
    const std::vector<TCometElements>& comets = CometElements();
    const int32_t n = MinorBodyIndex;
    if (n < 1 || n >= static_cast<int32_t>(comets.size())) return false;
    const TCometElements& c = comets[static_cast<size_t>(n)];
    CometParseErrors = c.Errors;
    MinorBodyNameText = c.Name;
    if (c.Errors > 0) return false;
    // The Earth of the displayed instant, and the Sun seen from it.
    const sky::TVec3 earth = sky::OrbitEclipticFromEquatorial(DisplayedEarthState().Position);
    EarthXYZ = {earth[0], earth[1], earth[2]};
    SunGeoVector = {std::atan2(-earth[1], -earth[0]), std::atan2(-earth[2], std::hypot(earth[0], earth[1])),
                    sky::Length(earth)};
    const sky::TMinorBodyPlace p = sky::CometPlace(c, DisplayedObserver());
    if (!p.Positioned) return false;
    BodyXYZ = {p.HeliocentricEcliptic[0], p.HeliocentricEcliptic[1], p.HeliocentricEcliptic[2]};
    CometPosition = PositionOf(p);
    CometPositioned = 1;
    return true;
}

skymap::TBodyPlace TCelvoObjectCommands::PlaceSelectedMinorBody(bool comet) {
    MinorBodyIndex = comet ? SelectedComet : SelectedAsteroid;
    if (comet) {
        if (!Button71Click()) return {};
        return {true, CometPosition.RA, CometPosition.Dec};
    }
    if (!Button61Click()) return {};
    return {true, AsteroidPosition.RA, AsteroidPosition.Dec};
}
