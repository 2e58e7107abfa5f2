// The samples of the night-visibility track of the centre object.
#pragma once
#include <cstdint>

// The samples of the night-visibility track of the centre object (records 1..count): local
// clock hour, azimuth (degrees from the south, west positive), altitude (degrees), Julian day.
struct TNightVisibilitySample {
    long double Hour = 0;
    long double Azimuth = 0;
    long double Altitude = 0;
    long double JD = 0;
};

constexpr int NightVisibilityCapacity = 72;
extern TNightVisibilitySample NightVisibilityTrack[NightVisibilityCapacity + 1];
extern int32_t NightVisibilityCount;
