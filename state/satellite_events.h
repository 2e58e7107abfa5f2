// Satellite events picked from the user date list, shown on the map.
#pragma once
#include <cstdint>
#include <string>

// A satellite event picked from the user date list: the marker and its label.
struct TSatelliteEvent {
    int32_t Show = 0;
    int32_t CentreOnce = 0;
    double Altitude = 0;
    double Azimuth = 0;  // degrees from the north
    std::string Label;
    // Written when the view is turned onto the event: the view azimuth it got and the
    // displayed instant of that redraw; the marker shows within a minute of that instant.
    long double CentredViewAzimuth = 0;
    long double CentredJD = 0;
    // The event's place (hours, degrees J2000), worked out by that redraw from its altitude
    // and azimuth; the printed chart marks it there.
    long double CentredRA = 0;
    long double CentredDec = 0;
    // True when `jd` lies less than a minute from CentredJD, compared to the millisecond so
    // that exactly one minute away is one minute whatever the rounding of the two days.
    bool WithinAMinute(long double jd) const;
};

extern TSatelliteEvent IridiumFlare;
extern TSatelliteEvent IssPass;
