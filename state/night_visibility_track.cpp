#include "state/night_visibility_track.h"

TNightVisibilitySample NightVisibilityTrack[NightVisibilityCapacity + 1];
int32_t NightVisibilityCount = 0;
